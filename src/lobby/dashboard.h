#pragma once

#include "engine/audio_source.h"
#include "lobby/lobby_screen.h"
#include "state/base_entity_controller.h"

class DashboardController : public Common::BaseEntityController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* musicAudioSource MEMBER musicAudioSource REQUIRED)
    Q_PROPERTY(AudioSource* soundEffectAudioSource MEMBER soundEffectAudioSource REQUIRED)

public:
    AudioSource* musicAudioSource = nullptr;
    AudioSource* soundEffectAudioSource = nullptr;

protected:
    void Awake() override;
    void Start() override;
};

/// The root of the lobby's screens. It keeps the profile fresh.
class DashboardUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* noInternetPanel MEMBER noInternetPanel REQUIRED)
    Q_PROPERTY(QQuickItem* coinsTarget MEMBER coinsTarget REQUIRED)

public:
    Q_INVOKABLE void PlayButtonClick();
    Q_INVOKABLE void OnExitYesClick();
    Q_INVOKABLE void StartLudo();
    Q_INVOKABLE void ProfileClick() { Q_EMIT profileClick(); }
    Q_INVOKABLE void LinkFacebookClick();
    Q_INVOKABLE void LinkAppleClick();

    static inline QPointer<DashboardUI> Instance;
    QQuickItem* noInternetPanel = nullptr;
    /// Where coin flights end.
    QQuickItem* coinsTarget = nullptr;

Q_SIGNALS:
    void escapeClick();
    void profileClick();

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;
};

class UIMainMenu : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnShareButtonClick();
};

/// Tells a player who comes back what became of a game that went on without them, once: the server sends
/// "table_notice" on joining the lobby.
class TableNotice : public LobbyListener {
    Q_OBJECT
    QML_ELEMENT

public:
    TableNotice() : LobbyListener("table_notice") {}

protected:
    void OnResponse(const SFSObject& value) override;
};

/// Asks the server for a "sync_profile", which redraws every profile label.
void RequestProfile();
