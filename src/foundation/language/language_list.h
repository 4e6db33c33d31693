#pragma once

#include <QList>
#include <QString>

namespace Common::Language {

enum class Language { English, Gujarati, Hindi, Marathi };

struct LangValuePair {
    Language language;
    QString value;
};

struct LanguageElement {
    QString key;
    QList<LangValuePair> values;
};

struct LangFontPair {
    Language language;
    QString fontName;
};

}  // namespace Common::Language

/// The text table. Its asset is the folder assets/data/LangList: fonts.json, and one file of texts per area, each an
/// object of `"key": {"gu": "…", "hi": "…", "mr": "…"}`. The key is the English text, unless there is an "en".
struct LanguageList {
    static LanguageList Load(const QString& folder = ":/data/LangList");

    QList<Common::Language::LangValuePair> fonts;
    QList<Common::Language::LanguageElement> list;
};
