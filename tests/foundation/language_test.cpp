/*
 * Checks how a text is chosen for a key and a language, first against a small table and then for
 * completeness of the table that ships with the program. The first test swaps the table that
 * LanguageManager shares with everyone, so it must put the shipped one back at its end.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFontDatabase>
#include <QJsonDocument>

#include "foundation/language/language_manager.h"
#include "platform/preferences.h"

namespace {

using Common::Language::LanguageManager;
using enum Common::Language::Language;

TEST(Language, FallsBackToTheDefaultAndAddsTheFont) {
    Preferences::Open();
    const LanguageList shipped = std::exchange(
        LanguageManager::LanguageList(),
        {.fonts = {{Hindi, "H"}, {Marathi, "M"}},
         .list = {{"hi", {{English, "Hello"}, {Hindi, "नमस्ते"}, {Gujarati, "કેમ છો"}}}, {"hi", {{Marathi, "late"}}}}});
    EXPECT_EQ(LanguageManager::Convert("hi"), "Hello");

    // Hindi and Marathi have a font, so their texts start with its tag; Gujarati has none. The
    // Marathi text sits in a second "hi" entry that is not reached, so the default is used, still
    // with the tag. An unknown key, which includes one in other case, or an unknown language gives
    // the bare default.
    const std::tuple<int, const char*, const char*> cases[] = {
        {2, "hi", "<font=H>नमस्ते"}, {1, "hi", "કેમ છો"},   {3, "hi", "<font=M>default"},
        {2, "Hi", "default"},      {9, "hi", "default"},
    };
    for (const auto& [language, key, expected] : cases) {
        LanguageManager::SetLanguage(language);
        EXPECT_EQ(LanguageManager::GetString(key, "default").toStdString(), expected);
    }
    LanguageManager::LanguageList() = shipped;
}

TEST(Language, TheShippedTableIsWholeAndItsFontsAreInstalled) {
    for (QDirIterator files(":/data/LangList"); files.hasNext();) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && QJsonDocument::fromJson(file.readAll()).isObject())
            << files.fileName().toStdString();
    }
    const LanguageList table = LanguageList::Load();
    ASSERT_EQ(table.fonts.size(), 3);
    for (const auto& font : table.fonts) EXPECT_TRUE(QFontDatabase::hasFamily(font.value));
    ASSERT_FALSE(table.list.isEmpty());
    for (const auto& [key, values] : table.list) {
        const auto translated = [](const auto& pair) { return pair.language != English && !pair.value.isEmpty(); };
        // English is left out and an empty text does not count, so a key needs all three
        // translations.
        EXPECT_EQ(std::ranges::count_if(values, translated), 3) << key.toStdString();
    }
}

}  // namespace
