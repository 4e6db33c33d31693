/*
 * Works the settings page by its buttons and checks the effect in the stored preferences, the
 * audio and vibration state, the server's account and the addresses the device was asked to open.
 * Each test begins signed in with the page already open. Some restart the game in the same process
 * to tell what was really stored from what was merely still in memory. Preferences are mostly read
 * with a default of -1, so a value never written cannot pass for a stored 0.
 */
#include "platform/settings.h"
#include "engine/audio_source.h"
#include "foundation/profile/game_defaults.h"
#include "lobby/dashboard.h"
#include "network/account_presence.h"
#include "platform/preferences.h"
#include "support/driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the page before each test and gathers the reads that several tests share.
class SettingsPage : public Driver {
protected:
    void SetUp() override {
        SignInAsGuest();
        Tap("settings");
    }

    // Starts again and expects the dashboard without another sign-in. Static values such as the
    // master volume live on in the process, so a test that wants to see them restored must change
    // them first.
    void Restart() {
        Start();
        WaitForScene("Dashboard");
    }

    double MusicVolume() const { return Component<DashboardController>()->musicAudioSource->volume(); }

    // Takes the list of opened addresses and leaves it empty, so each call returns just what its
    // own tap opened and an address opened twice shows as two entries.
    QStringList OpenedBy(const QString& button) {
        Tap(button);
        return std::exchange(device->openedUrls, {});
    }
};

TEST_F(SettingsPage, BothPanelsWorkTheSameSoundSwitches) {
    // The label names what a tap will do, so "Music Off" is there while music plays and gives way
    // to its opposite afterwards.
    Tap("Music Off");
    Tap("Sound Effects Off");
    EXPECT_EQ(Preferences::GetInt("pref::is::music::on", -1), 0);
    EXPECT_EQ(Preferences::GetInt("pref::is::sound::effects::on", -1), 0);
    EXPECT_EQ(MusicVolume(), 0);

    sounds.clear();
    Tap("shareTab");
    // Sound effects are off by now, so even the tab's own tap must stay silent.
    EXPECT_THAT(sounds, IsEmpty());
    // On this panel grey marks the choice in force. After "musicOn" is tapped it turns grey
    // itself, while "soundOff" is still grey from the other panel's switch.
    const QVariant grey = Item("musicOff")->property("color");
    EXPECT_NE(Item("musicOn")->property("color"), grey);
    Tap("musicOn");
    EXPECT_EQ(Item("musicOn")->property("color"), grey);
    EXPECT_EQ(Item("soundOff")->property("color"), grey);
    EXPECT_EQ(MusicVolume(), 0.5);

    Tap("gameTab");
    EXPECT_TRUE(Sees("Music Off"));
    Tap("Sound Effects On");
    EXPECT_EQ(Preferences::GetInt("pref::is::sound::effects::on"), 1);
}

TEST_F(SettingsPage, TheLanguageChangesAtOnceAndIsKept) {
    Tap("language");
    Tap("हिन्दी");
    EXPECT_EQ(Preferences::GetInt("Language"), 2);
    EXPECT_TRUE(Sees("संगीत"));
    // The restart shows that the language comes from the stored number 2 and not from the running
    // page.
    Restart();
    Tap("settings");
    EXPECT_EQ(TextOf("language"), "हिन्दी");
}

TEST_F(SettingsPage, NothingChosenCountsAsOnAndEveryChoiceHolds) {
    // Returns sound, vibration and notification in that order; the expected lists below rely on
    // it.
    const auto switches = [this] {
        QList<bool> on;
        for (auto name : {"soundToggle", "vibrationToggle", "notificationToggle"}) {
            on << Item(name)->property("checked").toBool();
        }
        return on;
    };
    Tap("deviceTab");
    EXPECT_EQ(AudioSource::MasterVolume(), 1);
    EXPECT_THAT(switches(), ElementsAre(true, true, true));
    EXPECT_TRUE(GameDefaults::_vibration);
    EXPECT_TRUE(Sees("This device"));

    Tap("All sound");
    Tap("Vibration");
    EXPECT_EQ(AudioSource::MasterVolume(), 0);
    EXPECT_FALSE(GameDefaults::_vibration);
    EXPECT_TRUE(Sees("All sound is off"));
    // This key is stored the other way round: 1 means all sound is off and 0 means it is on.
    EXPECT_EQ(Preferences::GetInt("SoundStateMusic", -1), 1);

    // Puts both statics back to "on", so that finding them off after the restart proves they were
    // read from the preferences.
    AudioSource::SetMasterVolume(1);
    GameDefaults::_vibration = true;
    Restart();
    EXPECT_EQ(AudioSource::MasterVolume(), 0);
    EXPECT_FALSE(GameDefaults::_vibration);
    Tap("settings");
    Tap("deviceTab");
    EXPECT_THAT(switches(), ElementsAre(false, false, true));
    Tap("All sound");
    EXPECT_EQ(AudioSource::MasterVolume(), 1);
    EXPECT_EQ(Preferences::GetInt("SoundStateMusic", -1), 0);
}

TEST_F(SettingsPage, TheNotificationChoiceReachesTheBackEnd) {
    // Starts from a known "on", which makes the first tap switch to off and the second back to on,
    // in the order of the loop.
    server->store.accounts.SetWantsPush(OwnAccount().id, true);
    Tap("deviceTab");
    for (const bool on : {false, true}) {
        Tap("Notifications");
        Wait(0.1);
        EXPECT_EQ(OwnAccount().wantsPush, on);
        // The preference is inverted against the account: wanting notifications is stored as 0,
        // refusing them as 1.
        EXPECT_EQ(Preferences::GetInt("_notification", -1), on ? 0 : 1);
    }
}

TEST_F(SettingsPage, OnlyAFinishedShareIsReported) {
    // Waits briefly before counting, so that a request sent just after the tap is not missed.
    const auto reports = [this] {
        Wait(0.2);
        return log.filter("Extension Request: control.app_share").size();
    };
    Tap("shareTab");
    Tap("WhatsApp");
    EXPECT_TRUE(Sees("WhatsApp not installed!"));
    EXPECT_FALSE(Sees("shareSheet"));

    // WhatsApp is shared to only when the device lists it as installed; before this line the tap
    // ended in a message and no sheet.
    Settings::Set("device.installedApps", QJsonArray{"com.whatsapp"});
    for (const char* button : {"Facebook", "WhatsApp"}) {
        // Cleared once per button, so the later count of 1 covers both the closed sheet and the
        // finished share.
        log.clear();
        Tap(button);
        Tap("shareSheet > close");
        EXPECT_EQ(reports(), 0) << button;
        Tap(button);
        Tap("Copy");
        EXPECT_EQ(reports(), 1) << button;
        // Empties the clipboard while reading it, so the second button cannot pass on the text the
        // first one copied.
        EXPECT_TRUE(std::exchange(device->clipboard, {}).contains(Settings::Text("links.playStore")));
    }
}

TEST_F(SettingsPage, EachLinkButtonOpensItsAddressOnce) {
    const struct {
        const char *tab, *button, *setting;
    } links[] = {{"helpTab", "Telegram", "links.telegram"},        {"shareTab", "Rate us", "links.playStore"},
                 {"shareTab", "Write to us", "links.mailTo"},      {"shareTab", "Our website", "links.web"},
                 {"helpTab", "Facebook", "links.facebook"},        {"helpTab", "Instagram", "links.instagram"},
                 {"helpTab", "Twitter", "links.twitter"},          {"helpTab", "About us", "links.about"},
                 {"helpTab", "Terms & Conditions", "links.terms"}, {"helpTab", "Privacy Policy", "links.privacy"},
                 {"helpTab", "Refunds & Returns", "links.refunds"}};
    for (const auto& [tab, button, setting] : links) {
        Tap(tab);
        // The list must hold exactly this address, so a button that opens nothing, or opens its
        // link twice, fails.
        EXPECT_THAT(OpenedBy(button), ElementsAre(Settings::Text(setting)));
    }
}

TEST_F(SettingsPage, SupportContactsFollowTheVersionReply) {
    Tap("helpTab");
    EXPECT_EQ(TextOf("supportNumber"), "+910000000000");
    EXPECT_THAT(OpenedBy("E-mail"), ElementsAre("mailto:" + GameDefaults::contactemail));
    EXPECT_THAT(OpenedBy("Rummy guide"), ElementsAre(server->Url("/rummy-guide")));

    // The number contains characters with a meaning in a query. They must arrive escaped, "+" as
    // %2B and "&" as %26, or "text=x" would become a parameter of its own.
    GameDefaults::SetWHATSUPNO("+91 5&text=x");
    GameDefaults::SetTOLLFREENO("1800123");
    // Read without changing tabs: the open panel has to follow the setters by itself.
    EXPECT_EQ(TextOf("tollFreeNumber"), "1800123");
    EXPECT_THAT(OpenedBy("Call free"), ElementsAre("tel://1800123"));
    EXPECT_THAT(OpenedBy("Chat"), ElementsAre("https://zerinth.example/chat/send?phone=%2B91%205%26text%3Dx"
                                              "&text=I%20want%20to%20know%20about%20your%20services&source=&data=%23"));

    GameDefaults::game_settings.rummy_guide_link.clear();
    // The link is changed directly in the settings data, so the test leaves the tab and returns
    // before it looks at the button again.
    Tap("gameTab");
    Tap("helpTab");
    // An empty link keeps the button but makes its tap do nothing; it is the status of 2, set
    // next, that hides it.
    EXPECT_THAT(OpenedBy("Rummy guide"), IsEmpty());
    GameDefaults::game_settings.rummy_guide_status = 2;
    Tap("gameTab");
    Tap("helpTab");
    EXPECT_FALSE(Sees("Rummy guide"));
}

TEST_F(SettingsPage, LogoutReturnsToSignInAndKeepsThePreferences) {
    Tap("Music Off");
    Tap("Logout");
    WaitToSee("choice > " + QString(GuestLogoutWarning));
    Tap("choice > Log out");
    WaitForScene("Login");
    // Stays a while on the sign-in scene to show that the game does not sign the guest in again by
    // itself.
    Wait(2);
    EXPECT_TRUE(CanTap("guest"));
    EXPECT_EQ(Preferences::GetInt("pref::is::music::on", -1), 0);
}

}  // namespace
