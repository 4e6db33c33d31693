#pragma once

#include <QUrl>

#include "engine/scene_component.h"
#include "ludo/seats/ludo_player_view_holder.h"

/// Turns the board's picture so that the own colour lies at the own seat, and colours the seats to match.
class ColorSelector : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bordRectTransform MEMBER bordRectTransform REQUIRED)
    Q_PROPERTY(QUrl blueIndicator MEMBER blueIndicator REQUIRED)
    Q_PROPERTY(QUrl greenIndicator MEMBER greenIndicator REQUIRED)
    Q_PROPERTY(QUrl yellowIndicator MEMBER yellowIndicator REQUIRED)
    Q_PROPERTY(QUrl redIndicator MEMBER redIndicator REQUIRED)
    Q_PROPERTY(LudoPlayerViewHolder* player1 MEMBER player1 REQUIRED)
    Q_PROPERTY(LudoPlayerViewHolder* player2 MEMBER player2 REQUIRED)
    Q_PROPERTY(LudoPlayerViewHolder* player3 MEMBER player3 REQUIRED)
    Q_PROPERTY(LudoPlayerViewHolder* player4 MEMBER player4 REQUIRED)

public:
    /// Throws std::out_of_range for anything but the four colours.
    void SetColor(Ludo::Data::Color color);

    static inline QPointer<ColorSelector> Instance;
    QQuickItem* bordRectTransform = nullptr;
    QUrl blueIndicator;
    QUrl greenIndicator;
    QUrl yellowIndicator;
    QUrl redIndicator;
    LudoPlayerViewHolder* player1 = nullptr;
    LudoPlayerViewHolder* player2 = nullptr;
    LudoPlayerViewHolder* player3 = nullptr;
    LudoPlayerViewHolder* player4 = nullptr;

protected:
    void Awake() override { Instance = this; }
};
