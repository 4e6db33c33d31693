/*
 * Declares a seat at the Ludo table and the row of missed-turn dots that belongs to it. QML
 * supplies the items through the required properties, and the player systems then link a player
 * and fill the seat through the public methods. From then on the seat hears name, picture, reset
 * and game-over by itself through its listener interfaces, while the dots hear the timeout count
 * directly. The isSelf, isRobot and colorName properties share one changed signal, so code that
 * alters any of them has to emit it.
 */
#pragma once

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "foundation/kit/network_raw_image.h"
#include "ludo/board/dice_view.h"
#include "ludo/board/token_view.h"
#include "state/contexts.h"
#include "state/game_data.h"

/// The dots that count a player's missed turns.
class TimeoutIndicatorView : public SceneComponent, public ITimeoutsListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> indicatorImages MEMBER IndicatorImages REQUIRED)

public:
    // Changes only the colours, not the player's count, so a count that already exists must be
    // shown again afterwards.
    void SetDefault() { SetTimeouts(0); }
    void SetTimeouts(int timeouts);
    void OnTimeouts(LudoEntity*, int value) override { SetTimeouts(value); }

    QList<QQuickItem*> IndicatorImages;
};

/// One seat. Its item's place among its siblings is the seat's number on the board.
class LudoPlayerViewHolder : public SceneComponent,
                             public ILudoAnyResetGameListener,
                             public ILudoAnyGameOverListener,
                             public ILudoPlayerNameListener,
                             public ILudoPlayerProfilePicListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* userName MEMBER userName REQUIRED)
    Q_PROPERTY(QQuickItem* playerChips MEMBER playerChips REQUIRED)
    Q_PROPERTY(QQuickItem* playerOverlay MEMBER playerOverlay REQUIRED)
    Q_PROPERTY(QQuickItem* textTimer MEMBER textTimer REQUIRED)
    Q_PROPERTY(DiceView* diceView MEMBER diceView REQUIRED)
    Q_PROPERTY(TimeoutIndicatorView* timeoutIndicatorView MEMBER timeoutIndicatorView REQUIRED)
    Q_PROPERTY(QQuickItem* turnHighlightIndicator MEMBER turnHighlightIndicator REQUIRED)
    Q_PROPERTY(QList<TokenView*> tokenViews MEMBER tokenViews REQUIRED)
    Q_PROPERTY(NetworkRawImage* profilePicImage MEMBER profilePicImage REQUIRED)
    Q_PROPERTY(QQuickItem* messagePopup MEMBER messagePopup REQUIRED)
    Q_PROPERTY(QQuickItem* playerLeftIndicator MEMBER playerLeftIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(QString colorName READ colorName NOTIFY changed)
    Q_PROPERTY(bool isSelf MEMBER isSelf NOTIFY changed)
    Q_PROPERTY(bool isRobot MEMBER _isRobot NOTIFY changed)

public:
    // The sounds at 10 and 6 seconds left are fixed in CountDownTurn, so a start value below
    // either would silence it.
    static constexpr int TurnSeconds = 15;

    void Link(LudoEntity* entity);
    void SetColor(Ludo::Data::Color color);
    QString colorName() const;
    // Only stores the name. The tokens receive it at the next SetPlayer.
    void SetCharacterName(const QString& name) { _characterName = name; }
    void SetPlayerName(const QString& name);
    void SetPlayerChips(int chips);
    /// Fills or empties the seat.
    void SetPlayer(bool isActive);
    /// Puts the tokens back in the yard and ends the turn display.
    void Reset();
    // Calling this again during an online turn starts the count-down afresh from TurnSeconds.
    void StartProgress();
    // May be called when no turn is under way, as Reset and game-over do.
    void StopProgress();

    void OnPlayerName(LudoEntity*, const QString& name) override { SetPlayerName(name); }
    void OnPlayerProfilePic(LudoEntity*, const QString& url) override;
    void OnAnyGameOver(LudoEntity*) override { StopProgress(); }
    void OnAnyResetGame(LudoEntity*) override;

    QQuickItem* userName = nullptr;
    QQuickItem* playerChips = nullptr;
    QQuickItem* playerOverlay = nullptr;
    QQuickItem* textTimer = nullptr;
    DiceView* diceView = nullptr;
    TimeoutIndicatorView* timeoutIndicatorView = nullptr;
    QQuickItem* turnHighlightIndicator = nullptr;
    /// By token id.
    QList<TokenView*> tokenViews;
    NetworkRawImage* profilePicImage = nullptr;
    QQuickItem* messagePopup = nullptr;
    QQuickItem* playerLeftIndicator = nullptr;
    QQuickItem* canvasGroup = nullptr;
    // Empty until Link, and not cleared when the seat is emptied. PlayerLeaveSystem compares it
    // with the leaver's id to see whether somebody else has the seat by now.
    QString id;
    bool isSelf = false;

Q_SIGNALS:
    void changed();

protected:
    void Start() override;

private:
    Routine CountDownTurn();
    /// Whether the player seated here is on turn now.
    bool HasTheTurn() const;

    // QML learns of a new colour at once through changed, but the tokens only at the next
    // SetPlayer.
    Ludo::Data::Color _color = Ludo::Data::Color::Blue;
    QString _characterName;
    bool _isRobot = false;
    // Empty until the first online turn. It holds the latest count-down so that the next start or
    // stop can end it.
    std::optional<Routine> timerAlertCoroutine;
    LudoContext* _context = &Contexts::sharedInstance().ludo;
};
