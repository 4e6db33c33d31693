/*
 * Checks what is known and stored about a player: payloads added up in ProfileData, the texts for
 * sharing, and the scrambled entries of PlayerPrefsX. ProfileData is static, so its values last
 * from one Bind to the next until Clear. The scrambled entries lie in Preferences as ordinary
 * strings, which lets the tests read, edit and move them behind the back of PlayerPrefsX. The fake
 * device supplies the identifier that the entries depend on.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/profile/game_constants.h"
#include "foundation/profile/game_defaults.h"
#include "foundation/profile/player_prefs_x.h"
#include "foundation/profile/profile_data.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "protocol/sfs_object.h"
#include "support/fake_device.h"

namespace {

using Vesk::PlayerPrefsX;

TEST(ProfileData, AddsUpWithoutOverflowAndKeepsWhatAPayloadLacks) {
    ProfileData::Bind({{"numeric_id", 42},
                       {"displayName", "Asha"},
                       {"referral_code", "R1"},
                       {"otp_verified", true},
                       {"mainWallet", INT_MAX},
                       {"winWallet", INT_MAX},
                       {"extraWallet", 2},
                       {"total_match", INT_MAX},
                       {"rummy_total_match", 3},
                       {"total_win", 4},
                       {"rummy_total_win", 1}});
    // Values of the wrong type are ignored like missing ones. The total of wins is worked out
    // again from the kept 4 and the new 2, which gives 6.
    ProfileData::Bind({{"mainWallet", "lots"}, {"displayName", 7}, {"rummy_total_win", 2}});

    EXPECT_EQ(ProfileData::USERID, "42");
    EXPECT_EQ(ProfileData::DisplayName, "Asha");
    EXPECT_EQ(ProfileData::ReferralCode, "R1");
    EXPECT_TRUE(ProfileData::OtpVerified);
    // Twice INT_MAX plus 2 is 4294967296, which needs a sum in 64 bits.
    EXPECT_EQ(ProfileData::TotalWalletAmount, 1LL << 32);
    EXPECT_EQ(ProfileData::TotalMatch, INT_MAX + 3LL);
    EXPECT_EQ(ProfileData::WinMatch, 6);

    ProfileData::Clear();
    EXPECT_FALSE(ProfileData::Initialized);
    // An empty payload adds up whatever parts are still held, so the zeros prove that Clear
    // emptied the parts and not just the totals.
    ProfileData::Bind({});
    EXPECT_EQ(ProfileData::USERID + ProfileData::Name + ProfileData::ReferralCode, "");
    EXPECT_EQ(ProfileData::TotalWalletAmount + ProfileData::TotalMatch + ProfileData::WinMatch, 0);
}

TEST(GameConstants, ShareTextsCarryTheirArguments) {
    Settings::Set("links.playStore", "https://store.example/z");
    GameConstants constants = GameConstants::Load();
    // The link was taken over by Load, so the settings can go back before the text is built.
    Settings::RestoreDefaults();
    EXPECT_TRUE(constants.AppShareText().endsWith("https://store.example/z"));
    constants.codeShareFormat = "{0}|{1}|{2}|{3}|{4}";
    EXPECT_EQ(constants.CodeShareText("a", "b", "c", "d", "e"), "a|b|c|d|e");
}

class ScrambledStore : public testing::Test {
protected:
    ScrambledStore() { Preferences::Open(); }

    static std::pair<bool, QString> Read(const QString& key) {
        // Starts with a value that no test expects, so a refusal must really empty the output and
        // not just leave it alone.
        QString text = "stale";
        const bool readable = PlayerPrefsX::GetString(key, text);
        return {readable, text};
    }

    const std::shared_ptr<FakeDevice> device = FakeDevice::Install();
    const std::pair<bool, QString> refused{false, ""};
};

TEST_F(ScrambledStore, ReadsBackWhatItHides) {
    // An empty identifier must work as well as a named one.
    for (const char* identifier : {"first-device", ""}) {
        device->facts.uniqueIdentifier = identifier;
        // Every printable character, so that some scramble to zero.
        QString value = "secret नमस्ते";
        for (char c = ' '; c <= '~'; ++c) value += QString(12, c);
        GameDefaults::SetPUSHID(value);
        // Setting an empty value must leave the stored one in place.
        GameDefaults::SetPUSHID("");
        EXPECT_EQ(GameDefaults::PUSHID(), value);
        EXPECT_FALSE(PlayerPrefsX::DecodeFrom64(Preferences::GetString("pushid")).contains("secret"));
    }
    // A key without an entry counts as readable and empty, unlike a refused one.
    EXPECT_EQ(Read("auth_key"), std::pair(true, QString()));
}

TEST_F(ScrambledStore, RefusesEditedRenamedAndForeignEntries) {
    PlayerPrefsX::SetString("key", "a token");
    const QString stored = Preferences::GetString("key");
    const QString decoded = PlayerPrefsX::DecodeFrom64(stored);
    QStringList forgeries{"not base64!", PlayerPrefsX::EncodeTo64("SHORT")};
    // Flips the lowest bit of one character at a time, so a change at any position, however small,
    // has to be noticed.
    for (int i = 0; i < decoded.size(); ++i) {
        QString edited = decoded;
        edited[i].unicode() ^= 1;
        forgeries << PlayerPrefsX::EncodeTo64(edited);
    }
    for (const QString& forgery : forgeries) {
        Preferences::SetString("key", forgery);
        EXPECT_EQ(Read("key"), refused) << forgery.toStdString();
    }

    // The untouched entry is refused under another key, so it is bound to its name.
    Preferences::SetString("yek", stored);
    EXPECT_EQ(Read("yek"), refused);
    // Puts the valid entry back first, so that the changed identifier is the only reason left for
    // a refusal.
    Preferences::SetString("key", stored);
    device->facts.uniqueIdentifier = "second-device";
    EXPECT_EQ(Read("key"), refused);
}

TEST_F(ScrambledStore, KeepsNumbers) {
    PlayerPrefsX::SetInt("whole", 42);
    PlayerPrefsX::SetFloat("fraction", 0.1f);
    Preferences::SetString("tampered", "AAAA");
    const auto read = [](const char* key) {
        int number = 7;
        const bool readable = PlayerPrefsX::GetInt(key, number);
        return std::pair(readable, number);
    };
    EXPECT_EQ(read("whole"), std::pair(true, 42));
    EXPECT_EQ(read("missing"), std::pair(true, 0));
    // A refused entry gives -1, which differs both from the 0 of a missing one and from the 7 that
    // the variable held.
    EXPECT_EQ(read("tampered"), std::pair(false, -1));
    // This entry is intact but holds a fraction, so reading it as a whole number throws instead of
    // returning false.
    EXPECT_THROW(read("fraction"), std::invalid_argument);
    float fraction = 0;
    EXPECT_TRUE(PlayerPrefsX::GetFloat("fraction", fraction));
    // Compared exactly: the stored form must not lose digits of the float.
    EXPECT_EQ(fraction, 0.1f);
}

}  // namespace
