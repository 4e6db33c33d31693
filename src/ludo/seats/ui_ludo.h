#pragma once

#include "engine/scene_component.h"
#include "state/contexts.h"
#include "state/game_data.h"

/// Shows the panels that belong to the kind of game.
class UILudo : public SceneComponent, public ILudoAnyGameStateListener, public ILudoAnyRoomBootListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> hideOfflinePanels MEMBER hideOfflinePanels REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> showOfflinePanels MEMBER showOfflinePanels REQUIRED)
    Q_PROPERTY(bool offline READ offline CONSTANT)
    Q_PROPERTY(bool robot READ robot CONSTANT)
    Q_PROPERTY(bool privateRoom READ privateRoom CONSTANT)
    /// Whether the player's entry fee is in a pot that leaving now would give up.
    Q_PROPERTY(bool stakeAtRisk READ stakeAtRisk NOTIFY stakeAtRiskChanged)

public:
    void OnAnyGameState(LudoEntity*, const QString& value) override;
    void OnAnyRoomBoot(LudoEntity*, int value) override;

    static bool offline() { return GameData::Offline; }
    static bool robot() { return GameData::Robot; }
    static bool privateRoom() { return GameData::PrivateRoom; }
    bool stakeAtRisk() const { return _stakeAtRisk; }

    QList<QQuickItem*> hideOfflinePanels;
    QList<QQuickItem*> showOfflinePanels;

Q_SIGNALS:
    void showPrivateRoomPanel();
    void hidePrivateRoomPanel();
    void escapeClick();
    void stakeAtRiskChanged();

protected:
    void Start() override;

private:
    void WeighTheStake();

    QString _gameState;
    int _boot = 0;
    bool _stakeAtRisk = false;
};

/// Declared inside a label: shows the table's stake.
class RoomBootTextBinder : public SceneComponent, public ILudoAnyRoomBootListener {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnAnyRoomBoot(LudoEntity*, int value) override;

protected:
    void Start() override;

private:
    QQuickItem* _amountText = nullptr;
};

/// Declared inside a label: shows the table's clock as minutes and seconds.
class TimeTextBinder : public SceneComponent, public ILudoAnyTimeListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textFormat MEMBER textFormat)

public:
    void OnAnyTime(LudoEntity*, int value) override;

    QString textFormat = QStringLiteral("{0}");

protected:
    void Start() override;

private:
    QQuickItem* _amountText = nullptr;
};
