#pragma once

#include <optional>

#include "engine/event.h"
#include "foundation/language/language_list.h"

namespace Common::Language {

/// Texts in the player's language. A result may begin with a font tag, so it goes to a label with SetMarkup.
class LanguageManager {
public:
    static ::LanguageList& LanguageList();

    static QString GetString(const QString& key, const QString& defaultValue);
    /// For a text that is its own key.
    static QString Convert(const QString& value) { return GetString(value, value); }

    static int GetLanguage();
    static void SetLanguage(int language);
    static inline Event<> OnLanguageChanged;

private:
    static inline std::optional<::LanguageList> _languageList;
};

}  // namespace Common::Language
