#pragma once

#include <QQmlComponent>

#include "engine/audio_source.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "state/base_entity_controller.h"
#include "table/table_views.h"

namespace Ludo {

enum class ButtonType { BackToLobby, ChangeTable };

/// Runs the table that `GameData` asks for.
class LudoController : public Common::BaseEntityController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<LudoPlayerViewHolder*> slots MEMBER slots REQUIRED)
    Q_PROPERTY(QQuickItem* potAmount MEMBER potAmount REQUIRED)
    Q_PROPERTY(QColor timeoutIndicatorNormal MEMBER _timeoutIndicatorNormal REQUIRED)
    Q_PROPERTY(QColor timeoutIndicatorHighlight MEMBER _timeoutIndicatorHighlight REQUIRED)
    Q_PROPERTY(AudioSource* musicAudioSource MEMBER _musicAudioSource REQUIRED)
    Q_PROPERTY(AudioSource* soundEffectAudioSource MEMBER _soundEffectAudioSource REQUIRED)
    Q_PROPERTY(QQuickItem* waitingForPlayerPanel MEMBER _waitingForPlayerPanel REQUIRED)
    Q_PROPERTY(QQuickItem* noInternetPanel MEMBER _noInternetPanel REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> privateWaitingPlayers MEMBER _privateWaitingPlayers REQUIRED)
    Q_PROPERTY(QQuickItem* startPrivateGameButton MEMBER _startPrivateGameButton)
    Q_PROPERTY(CountDownView* countDownView MEMBER _countDownView REQUIRED)

public:
    /// The own seat, and then the others against the direction of play: a player sits in the entry
    /// (own slot - slot) mod 4, and must be drawn (slot - own slot) mod 4 seats further along the track.
    QList<LudoPlayerViewHolder*> slots;
    QQuickItem* potAmount = nullptr;

protected:
    void Start() override;

private:
    Refs refs() const;
    Configs configs() const { return {nullptr, _timeoutIndicatorNormal, _timeoutIndicatorHighlight}; }

    QColor _timeoutIndicatorNormal;
    QColor _timeoutIndicatorHighlight;
    AudioSource* _musicAudioSource = nullptr;
    AudioSource* _soundEffectAudioSource = nullptr;
    QQuickItem* _waitingForPlayerPanel = nullptr;
    QQuickItem* _noInternetPanel = nullptr;
    QList<QQuickItem*> _privateWaitingPlayers;
    QQuickItem* _startPrivateGameButton = nullptr;
    CountDownView* _countDownView = nullptr;
};

/// What the table's buttons call.
class InputManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PlayButtonClickSound();
    Q_INVOKABLE void OnBackToLobbyClick();
    Q_INVOKABLE void OnChangeTable();
};

}  // namespace Ludo
