/*
 * Looks up texts in the chosen language, which is kept as a number in the preferences. The table
 * is loaded on first use and then shared by all lookups.
 */
#include "foundation/language/language_manager.h"

#include <algorithm>

#include "platform/preferences.h"

namespace Common::Language {
namespace {

constexpr auto LanguagePreference = "Language";

// Points into the list, so it is valid only while the list is unchanged; null means that the
// language has no entry.
const QString* ValueFor(const QList<LangValuePair>& pairs, Language language) {
    const auto found = std::ranges::find(pairs, language, &LangValuePair::language);
    return found == pairs.end() ? nullptr : &found->value;
}

}  // namespace

LanguageList& LanguageManager::LanguageList() {
    if (!_languageList) _languageList = ::LanguageList::Load();
    return *_languageList;
}

QString LanguageManager::GetString(const QString& key, const QString& defaultValue) {
    const auto& [fonts, list] = std::as_const(LanguageList());
    const auto element = std::ranges::find(list, key, &LanguageElement::key);
    if (element == list.end()) return defaultValue;

    const auto language = Language(GetLanguage());
    const QString* value = ValueFor(element->values, language);
    // A known key without this language gives the default, still with the language's font tag: for
    // Hindi, 2, "<font=F>Play".
    const QString& text = value ? *value : defaultValue;
    const QString* font = ValueFor(fonts, language);
    return font ? "<font=" + *font + ">" + text : text;
}

int LanguageManager::GetLanguage() { return Preferences::GetInt(LanguagePreference, 0); }

void LanguageManager::SetLanguage(int language) {
    // Stored before the event, so listeners that ask for a text get the new language.
    Preferences::SetInt(LanguagePreference, language);
    OnLanguageChanged.Raise();
}

}  // namespace Common::Language
