#pragma once

#include <QEasingCurve>

#include "engine/frame_clock.h"

#include "lobby/lobby_screen.h"

/// The popup for coins that the server has already paid; claiming them only shows them arrive.
class AcceptCoinsDialog : public LobbyListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LazyPanel* panel MEMBER panel REQUIRED)

public:
    AcceptCoinsDialog() : LobbyListener("show_collect") {}

    void ShowDialog();
    Q_INVOKABLE void OnClaimButtonClick();

    LazyPanel* panel = nullptr;
    /// Found in the panel by these names, once it is made.
    QQuickItem* coinsText = nullptr;
    QQuickItem* collectButton = nullptr;

protected:
    void OnResponse(const SFSObject& value) override;
};

/// Sector `i` of the wheel lies `i` × 45 degrees clockwise from the pointer, and the wheel turns anticlockwise.
class SpinWheelController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* wheel MEMBER wheel REQUIRED)
    Q_PROPERTY(QList<int> wheelRewards MEMBER wheelRewards REQUIRED)
    Q_PROPERTY(QQuickItem* startSpinButton MEMBER startSpinButton REQUIRED)

public:
    Q_INVOKABLE void OnSpinButtonClick();
    void OnReward(int coins);

    QQuickItem* wheel = nullptr;
    QEasingCurve ease = QEasingCurve::OutQuint;
    double spinDuration = 3;
    int numberOfRotations = 5;
    QList<int> wheelRewards;
    QQuickItem* startSpinButton = nullptr;

Q_SIGNALS:
    void ticked();
    void spinComplete(int coins);
};

/// What became of a claimed prize. Only the claim's own answer tells, and a claim that stays unanswered is given up.
class SpinOutcome : public SceneComponent, public IAnySFSObjectVarListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* coinsSource MEMBER coinsSource REQUIRED)
    Q_PROPERTY(QQuickItem* coinsTarget MEMBER coinsTarget REQUIRED)
    Q_PROPERTY(QString prize MEMBER _prize NOTIFY changed)
    Q_PROPERTY(QString refusalTitle MEMBER _refusalTitle NOTIFY changed)
    Q_PROPERTY(QString refusal MEMBER _refusal NOTIFY changed)
    /// -1 until the server has said.
    Q_PROPERTY(int spinsLeft MEMBER _spinsLeft NOTIFY changed)
    Q_PROPERTY(bool canSpin READ CanSpin NOTIFY changed)

public:
    static constexpr double AnswerSeconds = 10;

    Q_INVOKABLE void Await(int coins);
    Q_INVOKABLE void Clear() { Show({}, {}, {}); }
    void OnAnySFSObjectVar(NetworkEntity* entity, const QString& name, const SFSObject& value) override;
    bool CanSpin() const { return !_claim && _spinsLeft != 0; }

    QQuickItem* coinsSource = nullptr;
    QQuickItem* coinsTarget = nullptr;

Q_SIGNALS:
    void changed();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Answered(const SFSObject& answer);
    void GiveUp();
    void NoteSpinsLeft(const SFSObject& value);
    void Show(const QString& prize, const QString& refusalTitle, const QString& refusal);
    void Celebrate(int coins);

    std::optional<int> _claim;
    TimedCall _giveUp;
    int _spinsLeft = -1;
    QString _prize;
    QString _refusalTitle;
    QString _refusal;
};
