/*
 * Declares the view of one seat, which AddPlayerSystem creates and Link binds to its player. The
 * QML items come in as required properties, the seat systems call the setters, and entity events
 * arrive through the listener overrides. What differs for the local player hangs on isSelf, so
 * Link has to run before StartProgress.
 */
#pragma once

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "state/contexts.h"

namespace Rummy {

/// One seated player.
class RummyPlayerView : public SceneComponent,
                        public IPlayerLastActionListener,
                        public IPlayerPackListener,
                        public IPlayerPointsListener,
                        public IDeclaredListener,
                        public IRummyAnyResetGameListener,
                        public IRummyAnyGameOverListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* userName MEMBER userName REQUIRED)
    Q_PROPERTY(QQuickItem* playerLastAction MEMBER playerLastAction REQUIRED)
    Q_PROPERTY(QQuickItem* playerChips MEMBER playerChips REQUIRED)
    Q_PROPERTY(QQuickItem* playerPoints MEMBER playerPoints REQUIRED)
    Q_PROPERTY(QQuickItem* playerOverlay MEMBER playerOverlay REQUIRED)
    Q_PROPERTY(QQuickItem* progress MEMBER progress REQUIRED)
    Q_PROPERTY(QQuickItem* crownImage MEMBER crownImage REQUIRED)
    Q_PROPERTY(QQuickItem* winningParticles MEMBER winningParticles REQUIRED)
    Q_PROPERTY(QQuickItem* dealerSymbol MEMBER dealerSymbol REQUIRED)
    Q_PROPERTY(bool isSelf MEMBER isSelf NOTIFY linked)

public:
    void Link(RummyEntity* entity);
    // Empty until Link has run; the reference points into the view and must not outlive it.
    const QString& GetId() const { return id; }

    void SetPlayer(bool isActive);
    void SetViewActive(bool isActive);
    void SetPlayerName(const QString& name);
    void SetPlayerChips(int chips);
    // Runs through SetPlayer(false) and on any game reset; name, chips and points keep their last
    // text.
    void Reset();

    /// Empties the ring over the turn time. The local player hears it tick through the second half.
    void StartProgress();
    void StopProgress();
    Routine StartTimerAlert(double turnTime);

    void OnPlayerLastAction(RummyEntity* entity, const QString& value) override;
    void OnPlayerPoints(RummyEntity* entity, int value) override;
    void OnPlayerPack(RummyEntity* entity) override;
    void OnDeclared(RummyEntity* entity) override;
    void OnAnyResetGame(RummyEntity*) override { Reset(); }
    // Leaves the crown as it is, unlike Reset.
    void OnAnyGameOver(RummyEntity*) override { StopProgress(); }

    QQuickItem* userName = nullptr;
    QQuickItem* playerLastAction = nullptr;
    QQuickItem* playerChips = nullptr;
    QQuickItem* playerPoints = nullptr;
    QQuickItem* playerOverlay = nullptr;
    QQuickItem* progress = nullptr;
    QQuickItem* crownImage = nullptr;
    QQuickItem* winningParticles = nullptr;
    // Switched from outside, by DealerSymbolHideShowSystem.
    QQuickItem* dealerSymbol = nullptr;

Q_SIGNALS:
    void linked();

protected:
    void Awake() override { canvasGroup = item(); }
    void Start() override;
    void OnDestroy() override;

private:
    // The view's own item, whose opacity both SetPlayer and SetViewActive write, so the later call
    // wins.
    QQuickItem* canvasGroup = nullptr;
    RummyEntityRef _restListener;
    RummyEntityRef _gameOverListener;
    QString id;
    // Kept so that StopProgress can cut the ticking short.
    Routine timerAlertCoroutine;
    bool isSelf = false;
};

/// The seat view of a player, if there is one.
RummyPlayerView* SeatOf(const RummyEntity* player);

}  // namespace Rummy
