/*
 * Declares the settings panels in two families that keep their choices differently. Preference and
 * SettingDialog share AudioSwitches, which changes music and effects through the keys of
 * AudioService and calls the subclass's Redraw after each change. SettingDialogNew stands apart,
 * with its own keys and a master volume in place of separate music and effects switches. Both
 * families read their state from storage when asked and hold no copy of it, so there is no second
 * value to keep in step.
 */
#pragma once

#include <QColor>

#include "engine/scene_component.h"
#include "foundation/audio/audio_service.h"

/// What the two panels with music and effects switches share.
class AudioSwitches : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isMusicOn READ IsMusicOn NOTIFY changed)
    Q_PROPERTY(bool isSoundEffectOn READ IsSoundEffectOn NOTIFY changed)

public:
    // Taken from AudioService so that the panels write the same keys as it defines.
    static constexpr auto PrefIsSoundEffectsOn = AudioService::PrefIsSoundEffectsOn;
    static constexpr auto PrefIsMusicOn = AudioService::PrefIsMusicOn;

    static bool IsMusicOn() { return AudioService::IsMusicOn(); }
    static bool IsSoundEffectOn() { return AudioService::IsSoundEffectOn(); }

Q_SIGNALS:
    void changed();

protected:
    // Refreshes at each showing, because the other panel may have changed a switch while this one
    // was hidden.
    void OnEnable() override { Refresh(); }
    // For subclasses, whose buttons either name a state or turn the current one round. A call with
    // the current state does nothing.
    void SetMusic(bool on);
    void SetSoundEffects(bool on);
    // Sets the subclass's items from the current state. It runs at every enable and after every
    // change, so it must not depend on what was drawn before.
    virtual void Redraw() = 0;

private:
    void Refresh();
};

/// Sound switches, outward links and sharing. The image of a switch's current state is the grey one.
class Preference : public AudioSwitches {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor grayScaleMaterial MEMBER grayScaleMaterial REQUIRED)
    Q_PROPERTY(QQuickItem* gameSoundOnImage MEMBER gameSoundOnImage REQUIRED)
    Q_PROPERTY(QQuickItem* gameSoundOffImage MEMBER gameSoundOffImage REQUIRED)
    Q_PROPERTY(QQuickItem* gameMusicOnImage MEMBER gameMusicOnImage REQUIRED)
    Q_PROPERTY(QQuickItem* gameMusicOffImage MEMBER gameMusicOffImage REQUIRED)

public:
    // There is one button for each state, so these pass a fixed value; pressing the one already in
    // force changes nothing.
    Q_INVOKABLE void OnGameSoundOnButtonClick() { SetSoundEffects(true); }
    Q_INVOKABLE void OnGameSoundOffButtonClick() { SetSoundEffects(false); }
    Q_INVOKABLE void OnGameMusicOnButtonClick() { SetMusic(true); }
    Q_INVOKABLE void OnGameMusicOffButtonClick() { SetMusic(false); }
    Q_INVOKABLE void OnRateUsButtonClick();
    Q_INVOKABLE void OnSupportButtonClick();
    Q_INVOKABLE void OnWebButtonClick();
    Q_INVOKABLE void OnFacebookShareButtonClick();
    Q_INVOKABLE void OnWhatsappShareButtonClick();

    // These lead nowhere, so the panel has no buttons for them.
    Q_INVOKABLE void OnMoreGameButtonClick() {}
    Q_INVOKABLE void OnKidsModeButtonClick() {}
    Q_INVOKABLE void OnAboutGameButtonClick() {}
    Q_INVOKABLE void OnHowToPlayButtonClick() {}

    // A colour, despite its name; Redraw puts it in the "material" property of the image to be
    // greyed.
    QColor grayScaleMaterial;
    QQuickItem* gameSoundOnImage = nullptr;
    QQuickItem* gameSoundOffImage = nullptr;
    QQuickItem* gameMusicOnImage = nullptr;
    QQuickItem* gameMusicOffImage = nullptr;

protected:
    void Redraw() override;
};

/// Sound switches, language and logout. A switch's label names what pressing it does.
class SettingDialog : public AudioSwitches {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* soundEffectsText MEMBER soundEffectsText REQUIRED)
    Q_PROPERTY(QQuickItem* musicText MEMBER musicText REQUIRED)
    Q_PROPERTY(QQuickItem* languageSelectionDropdown MEMBER languageSelectionDropdown REQUIRED)

public:
    // A single button serves both states, so the new one is the opposite of what is in force at
    // the press.
    Q_INVOKABLE void OnMusicClick() { SetMusic(!IsMusicOn()); }
    Q_INVOKABLE void OnSoundEffectClick() { SetSoundEffects(!IsSoundEffectOn()); }
    // `value` is the index chosen in the dropdown, used directly as the language number.
    Q_INVOKABLE void OnLanguageValueChanged(int value);
    Q_INVOKABLE void OnLogoutClick();

    QQuickItem* soundEffectsText = nullptr;
    QQuickItem* musicText = nullptr;
    QQuickItem* languageSelectionDropdown = nullptr;

protected:
    void Redraw() override;
};

/// The main sound switch, vibration and notifications. Its keys hold 0 for on, and 1 for off; until the player chooses,
/// each counts as on.
class SettingDialogNew : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* soundToggle MEMBER soundToggle REQUIRED)
    Q_PROPERTY(QQuickItem* vibrationToggle MEMBER vibrationToggle REQUIRED)
    Q_PROPERTY(QQuickItem* notificationToggle MEMBER notificationToggle REQUIRED)

public:
    // Not the constant of the same name in AudioSwitches: this one goes with the reversed values,
    // 0 for on. Changing the text of any of these keys would lose the players' stored choices, and
    // each would count as on again.
    static constexpr auto PrefIsSoundEffectsOn = "SoundStateMusic";
    static constexpr auto PrefIsVibrationEffectsOn = "_vibration";
    static constexpr auto PrefIsNotificationEffectsOn = "_notification";

    // Static, so the choices can be read without a panel.
    static bool IsSoundEffectOn() { return IsStoredOn(PrefIsSoundEffectsOn); }
    static bool IsVibrateEffectOn() { return IsStoredOn(PrefIsVibrationEffectsOn); }
    static bool IsNotificationEffectOn() { return IsStoredOn(PrefIsNotificationEffectsOn); }
    /// For the start of the app.
    static void ApplyStoredChoices();

    // Brings the volume, the vibration flag and the toggles in line with storage. It needs the
    // toggles, unlike ApplyStoredChoices.
    void UpdateSetting();
    // The toggle is read after it has moved, so these handlers must be called on its change and
    // not before it.
    Q_INVOKABLE void OnToggleSound() { Store(PrefIsSoundEffectsOn, soundToggle); }
    Q_INVOKABLE void OnToggleVibration() { Store(PrefIsVibrationEffectsOn, vibrationToggle); }
    // Besides storing the choice, this one also tells the server.
    Q_INVOKABLE void OnToggleNotification();
    void PushStatusUpdate(bool isOn);

    // The panel that woke last. A QPointer turns null when its object is destroyed, so check it
    // before use.
    static inline QPointer<SettingDialogNew> Instance;
    QQuickItem* soundToggle = nullptr;
    QQuickItem* vibrationToggle = nullptr;
    QQuickItem* notificationToggle = nullptr;

protected:
    void Awake() override { Instance = this; }
    void Start() override { UpdateSetting(); }

private:
    static bool IsStoredOn(const char* key);
    // Saves the position of `toggle` under `key` and applies all the choices again; the two have
    // to belong to the same setting.
    void Store(const char* key, const QQuickItem* toggle);
};
