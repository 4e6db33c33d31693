/*
 * Carries out the settings panels' switches, links and sharing. A switch stores its choice first
 * and then redraws from the stored state, so the panel shows what was kept and not merely what was
 * pressed. The panels built on AudioSwitches store 1 for on, while SettingDialogNew stores 0 for
 * on, so their values must not be mixed. Shares are reported to the lobby only from the callback
 * that tells how they ended.
 */
#include "lobby/settings/setting_panels.h"

#include "engine/widgets.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/profile/game_constants.h"
#include "foundation/profile/game_defaults.h"
#include "lobby/home/profile_dialogs.h"
#include "lobby/lobby_screen.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/rest_client.h"

using Common::Language::LanguageManager;

void AudioSwitches::SetMusic(bool on) {
    // Pressing the switch for the current state neither stores anything nor touches the music.
    if (on == IsMusicOn()) return;
    Preferences::SetInt(PrefIsMusicOn, on);
    // The argument is turned round because the call asks whether to pause: switching music on
    // passes false.
    AudioService::PauseMusic(!on);
    Refresh();
}

void AudioSwitches::SetSoundEffects(bool on) {
    if (on == IsSoundEffectOn()) return;
    Preferences::SetInt(PrefIsSoundEffectsOn, on);
    Refresh();
}

void AudioSwitches::Refresh() {
    // Redraw sets the items that the subclass owns, and the signal then updates QML bound to the
    // two properties.
    Redraw();
    Q_EMIT changed();
}

void Preference::Redraw() {
    const auto wear = [this](QQuickItem* image, bool grey) {
        // The null value takes the grey off again; without it, an image would stay grey after its
        // switch had changed.
        image->setProperty("material", grey ? QVariant(grayScaleMaterial) : QVariant::fromValue(nullptr));
    };
    wear(gameSoundOnImage, IsSoundEffectOn());
    wear(gameSoundOffImage, !IsSoundEffectOn());
    wear(gameMusicOnImage, IsMusicOn());
    wear(gameMusicOffImage, !IsMusicOn());
}

void Preference::OnRateUsButtonClick() { Platform::device->OpenUrl(GameConstants::Instance()->playStoreUrl); }
void Preference::OnSupportButtonClick() { Platform::device->OpenUrl(GameConstants::Instance()->mailTo); }
void Preference::OnWebButtonClick() { Platform::device->OpenUrl(GameConstants::Instance()->webUrl); }

void Preference::OnFacebookShareButtonClick() {
    const GameConstants& constants = *GameConstants::Instance();
    Platform::facebook->ShareLink(this, constants.gameName, constants.AppShareText(), [](bool cancelled) {
        // A cancelled share sends nothing.
        if (!cancelled) SendToLobby(CommandType::AppShare, {{"type", "facebook"}});
    });
}

void Preference::OnWhatsappShareButtonClick() {
    const QString whatsApp = "com.whatsapp";
    // Checked first because the request names this app as its target; without it the player sees a
    // message and no share is tried.
    if (!Platform::shareSheet->IsAppInstalled(whatsApp)) return Toast::ShowError("WhatsApp not installed!");
    const GameConstants& constants = *GameConstants::Instance();
    const ShareRequest request{.text = constants.AppShareText(), .title = constants.gameName, .target = whatsApp};
    Platform::shareSheet->Share(this, request, [](bool shared) {
        if (shared) SendToLobby(CommandType::AppShare, {{"type", "whatsapp"}});
    });
}

void SettingDialog::Redraw() {
    SetText(musicText, IsMusicOn() ? "Music Off" : "Music On");
    SetText(soundEffectsText, IsSoundEffectOn() ? "Sound Effects Off" : "Sound Effects On");
    // The dropdown's index is the language number itself, and OnLanguageValueChanged passes it
    // back unchanged, so the entries have to keep the order of those numbers.
    languageSelectionDropdown->setProperty("currentIndex", LanguageManager::GetLanguage());
}

void SettingDialog::OnLanguageValueChanged(int value) { LanguageManager::SetLanguage(value); }
void SettingDialog::OnLogoutClick() { ProfileDialog::OnLogoutClick(); }

// A missing key reads as 0 and so counts as on; a stored 1 is off.
bool SettingDialogNew::IsStoredOn(const char* key) { return Preferences::GetInt(key, 0) == 0; }

// Uses no toggles, so it can run before any panel exists. UpdateSetting repeats both steps, and a
// new choice that has to take effect at startup belongs in both.
void SettingDialogNew::ApplyStoredChoices() {
    AudioSource::SetMasterVolume(IsSoundEffectOn() ? 1 : 0);
    GameDefaults::_vibration = IsVibrateEffectOn();
}

void SettingDialogNew::UpdateSetting() {
    AudioSource::SetMasterVolume(IsSoundEffectOn() ? 1 : 0);
    SetOn(soundToggle, IsSoundEffectOn());
    SetOn(vibrationToggle, IsVibrateEffectOn());
    SetOn(notificationToggle, IsNotificationEffectOn());
    GameDefaults::_vibration = IsVibrateEffectOn();
}

// The toggle already has its new position when this runs: switched on it stores 0, switched off 1.
// UpdateSetting then applies the choice and sets all three toggles from storage.
void SettingDialogNew::Store(const char* key, const QQuickItem* toggle) {
    Preferences::SetInt(key, IsOn(toggle) ? 0 : 1);
    UpdateSetting();
}

void SettingDialogNew::OnToggleNotification() {
    Store(PrefIsNotificationEffectsOn, notificationToggle);
    // Sent after Store, so the server is told the position that was just saved.
    PushStatusUpdate(IsOn(notificationToggle));
}

void SettingDialogNew::PushStatusUpdate(bool isOn) {
    RestClient::Post(this, "profile_update",
                     {{"token", GameDefaults::AUTH_KEY()}, {"push_status", isOn ? "True" : "False"}}, {});
}
