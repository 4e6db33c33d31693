#pragma once

#include <QStringList>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "foundation/audio/sounds.h"

/// Opens one of the four result panels, each after a delay that lets the last move play out.
class UIResultDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas REQUIRED)
    Q_PROPERTY(QQuickItem* winPanel MEMBER winPanel REQUIRED)
    Q_PROPERTY(QQuickItem* losePanel MEMBER losePanel REQUIRED)
    Q_PROPERTY(QQuickItem* robotWinPanel MEMBER robotWinPanel REQUIRED)
    Q_PROPERTY(QQuickItem* passAndPlayPanel MEMBER passAndPlayPanel REQUIRED)
    Q_PROPERTY(QQuickItem* passAndPlayPlayers MEMBER passAndPlayPlayers REQUIRED)
    Q_PROPERTY(QQuickItem* coinsEarnedText MEMBER coinsEarnedText REQUIRED)

public:
    Routine ShowWin(int coinsEarned);
    Routine ShowLose(double delay);
    Routine ShowRobotWin();
    void ShowRobotResult(bool isRobot) { isRobot ? ShowLose(2) : ShowRobotWin(); }
    /// The names in the order of their places.
    Routine ShowPassAndPlay(QStringList names);

    static inline QPointer<UIResultDialog> Instance;
    QQuickItem* canvas = nullptr;
    QQuickItem* winPanel = nullptr;
    QQuickItem* losePanel = nullptr;
    QQuickItem* robotWinPanel = nullptr;
    QQuickItem* passAndPlayPanel = nullptr;
    /// Its children are the ranking rows; in a row, child 1 is the place label and child 2 the name label.
    QQuickItem* passAndPlayPlayers = nullptr;
    QQuickItem* coinsEarnedText = nullptr;

Q_SIGNALS:
    void popupOpen();

protected:
    void Awake() override { Instance = this; }

private:
    void Open(QQuickItem* panel, std::optional<SoundType> sound);
};
