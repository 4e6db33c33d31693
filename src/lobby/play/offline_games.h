#pragma once

#include "engine/scene_component.h"
#include "state/game_data.h"

/// Sets up a game of Ludo against the computer. Each visit begins with blue and two players.
class UIPlayWithRobot : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* blueToggle MEMBER blueToggle REQUIRED)
    Q_PROPERTY(QQuickItem* twoPlayerToggle MEMBER twoPlayerToggle REQUIRED)

public:
    Q_INVOKABLE void TwoPlayerToggle(bool isOn);
    Q_INVOKABLE void FourPlayerToggle(bool isOn);
    Q_INVOKABLE void OnPlayButtonClick();

    QQuickItem* blueToggle = nullptr;
    QQuickItem* twoPlayerToggle = nullptr;

Q_SIGNALS:
    void playClick();

protected:
    void OnEnable() override;

private:
    int _playerCount = 2;
};

/// Sets up a game of Ludo for several people on one device.
class UIPassAndPlay : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> playerNamesText MEMBER playerNamesText REQUIRED)
    Q_PROPERTY(QQuickItem* colorToggle MEMBER colorToggle REQUIRED)
    Q_PROPERTY(QQuickItem* twoPlayerToggle MEMBER twoPlayerToggle REQUIRED)
    Q_PROPERTY(QQuickItem* blueGreenToggle MEMBER blueGreenToggle REQUIRED)

public:
    Q_INVOKABLE void TwoPlayerToggle(bool isOn);
    Q_INVOKABLE void FourPlayerToggle(bool isOn);
    Q_INVOKABLE void BlueGreenToggle(bool isOn);
    Q_INVOKABLE void RedYellowToggle(bool isOn);
    Q_INVOKABLE void OnPlayButtonClick();

    /// The four name inputs, in the order of the players. Each is dimmed through its parent.
    QList<QQuickItem*> playerNamesText;
    QQuickItem* colorToggle = nullptr;
    QQuickItem* twoPlayerToggle = nullptr;
    QQuickItem* blueGreenToggle = nullptr;

Q_SIGNALS:
    void playClick();

protected:
    void Start() override;
    void OnEnable() override;

private:
    /// Gives the players the inputs from `firstInput` on.
    void Seat(Ludo::Data::Color color, int firstInput);

    int _playerCount = 2;
    Ludo::Data::Color _color = Ludo::Data::Color::Blue;
};
