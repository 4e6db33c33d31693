/*
 * Reads a folder of JSON files into one text table. The file named fonts fills the fonts, and
 * every other file adds its keys to the list.
 */
#include "foundation/language/language_list.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/log.h"

using namespace Common::Language;

namespace {

QList<LangValuePair> ReadValues(const QJsonObject& byCode) {
    using enum Language;
    static constexpr std::pair<const char*, Language> codes[] = {
        {"en", English}, {"gu", Gujarati}, {"hi", Hindi}, {"mr", Marathi}};
    QList<LangValuePair> values;
    for (const auto& [code, language] : codes) {
        // A missing code adds no pair, so a lookup can tell it from an empty text. A value that is
        // not a string becomes an empty one.
        if (byCode.contains(code)) values.append({language, byCode.value(code).toString()});
    }
    return values;
}

}  // namespace

LanguageList LanguageList::Load(const QString& folder) {
    LanguageList table;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        const QJsonDocument document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
        // An unreadable file is logged and then adds nothing, as its object is empty.
        if (!document.isObject()) Log::Error("Could not read " + entry.filePath());
        const QJsonObject content = document.object();
        if (entry.baseName() == "fonts") {
            table.fonts = ReadValues(content);
            continue;
        }
        // Duplicate keys are all kept; GetString takes the first, so a.json wins over b.json.
        for (const QString& key : content.keys()) table.list.append({key, ReadValues(content[key].toObject())});
    }
    return table;
}
