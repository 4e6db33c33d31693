/*
 * Writes settings and preferences files into a temporary folder, loads them and checks which
 * values result. Settings and preferences are shared by the whole process, so each test opens its
 * own file and TearDown undoes it. Opening preferences a second time stands for restarting the
 * app.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace {

using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    // This runs before the members are destroyed, so the preferences have moved away from the
    // folder when it is deleted.
    void TearDown() override {
        Settings::RestoreDefaults();
        Preferences::Open();
    }

    void Write(const QByteArray& content) {
        // Opening for writing empties the file first. It is closed when the function ends, so the
        // content is complete before anything loads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Must stay above path, which is initialized from it.
    QTemporaryDir folder;
    const QString path = folder.filePath("file.json");
};

TEST_F(Storage, ASettingsFileOverridesOnlyTheKeysItNames) {
    const QString zone = Settings::Text("server.zone");
    Write(R"({"server.port": 1234, "location.latitude": 12, "device.installedApps": ["a", "b"]})");

    // Load answers with its complaint, so an empty text means success.
    EXPECT_EQ(Settings::Load(path), "");
    EXPECT_EQ(Settings::Int("server.port"), 1234);
    // The file holds the whole number 12, which has to do for a setting that is a real number.
    EXPECT_EQ(FixedLocation().LastPosition().latitude, 12);
    EXPECT_EQ(Settings::Texts("device.installedApps"), QStringList({"a", "b"}));
    EXPECT_EQ(Settings::Text("server.zone"), zone);
}

TEST_F(Storage, ABadSettingsFileIsNamedWithItsKeyAndChangesNothing) {
    // Nothing has been written yet, so this is the complaint about a missing file.
    EXPECT_THAT(Settings::Load(path).toStdString(), HasSubstr(path.toStdString()));

    // Several cases put a good "server.port": 1 beside a bad entry. The check below that the port
    // is not 1 shows that a file is taken whole or not at all.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"server.port\": 1,\n\"server.host\" 2}", "line 3"},
        {"[]", "expected a JSON object"},
        {R"({"server.port": 1, "server.prot": 1})", "\"server.prot\" is not a setting"},
        {R"({"server.port": "1"})", "\"server.port\" must be a whole number"},
        {R"({"server.port": 1.5})", "\"server.port\" must be a whole number"},
        {R"({"server.port": 1, "server.zone": 1})", "\"server.zone\" must be a text"},
        {R"({"location.fixed": 1})", "\"location.fixed\" must be true or false"},
        {R"({"device.installedApps": [1]})", "\"device.installedApps\" must be a list of texts"},
    };
    for (const auto& [content, complaint] : cases) {
        Write(content);
        EXPECT_THAT(Settings::Load(path).toStdString(), HasSubstr(path.toStdString() + ": " + complaint));
        EXPECT_NE(Settings::Int("server.port"), 1);
    }
}

TEST_F(Storage, PreferencesSurviveARestartInAFileOnlyItsOwnerCanRead) {
    // Neither folder exists yet, so they have to be created on the way to the file.
    const QString nested = folder.filePath("new/folder/preferences.json");
    Preferences::Open(nested);
    Preferences::SetInt("pref::count", -3);
    Preferences::SetFloat("volume", 0.25f);
    // The line break and the equals sign would break a store that wrote plain name=value lines.
    Preferences::SetString("name", "आशा\n=");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    Preferences::Open(nested);
    EXPECT_EQ(Preferences::GetInt("pref::count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "आशा\n=");
    // A text asked for as a number gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(QFile::permissions(nested) & (QFile::ReadGroup | QFile::ReadOther));

    Preferences::DeleteAll();
    // Opening again shows that the deletion reached the file, not just the memory.
    Preferences::Open(nested);
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(Storage, DamagedPreferencesStartAsDefaultsAndAreKept) {
    Write("{\"name\": \"As");
    Preferences::Open(path);
    EXPECT_FALSE(Preferences::HasKey("name"));
    // Writing replaces the damaged file, so its content has to be set aside under the other name
    // by then.
    Preferences::SetInt("fresh", 1);

    QFile kept(path + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "{\"name\": \"As");
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

}  // namespace
