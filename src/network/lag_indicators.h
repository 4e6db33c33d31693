#pragma once

#include <QColor>

#include "engine/scene_component.h"
#include "state/contexts.h"

/// Hears the game server's lag reports and ends them.
class PingPong : public SceneComponent, public IAnyPingPongCommandListener {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnAnyPingPongCommand(NetworkEntity* entity, int value) override;

protected:
    void Start() override;
};

/// Turns the lag reports into signal bars and a warning. The thresholds are milliseconds.
class NetworkStrengthIndicator : public PingPong {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> strengthBars MEMBER strengthBars REQUIRED)
    Q_PROPERTY(int veryPoorLag MEMBER veryPoorLag REQUIRED)
    Q_PROPERTY(int poorLag MEMBER poorLag REQUIRED)
    Q_PROPERTY(int mediumLag MEMBER mediumLag REQUIRED)
    Q_PROPERTY(int bestLag MEMBER bestLag)
    Q_PROPERTY(int showToastAtLag MEMBER showToastAtLag REQUIRED)
    Q_PROPERTY(QColor disableColor MEMBER disableColor REQUIRED)

public:
    void OnAnyPingPongCommand(NetworkEntity* entity, int value) override;
    void SetIndicator(int lag);

    /// In the order in which they light.
    QList<QQuickItem*> strengthBars;
    int veryPoorLag = 0;
    int poorLag = 0;
    int mediumLag = 0;
    int bestLag = 0;
    int showToastAtLag = 0;
    QColor disableColor;
};
