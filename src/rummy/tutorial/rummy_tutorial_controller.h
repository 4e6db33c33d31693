#pragma once

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QStringList>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "rummy/cards/cards.h"
#include "rummy/tutorial/tutorial_script.h"

class TutorialCardView;

/// A seat of the tutorial's table.
class userDetail : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserDetail)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QQuickItem* obj MEMBER obj REQUIRED)
    Q_PROPERTY(QQuickItem* nameTxt MEMBER nameTxt REQUIRED)
    Q_PROPERTY(QQuickItem* chipsTxt MEMBER chipsTxt REQUIRED)

public:
    QString userName;
    QQuickItem* obj = nullptr;
    QQuickItem* nameTxt = nullptr;
    QQuickItem* chipsTxt = nullptr;
};

/// A dialog with a Next button.
class yellowDialogMessages : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(YellowDialogMessage)
    Q_PROPERTY(QString titleString MEMBER TitleString REQUIRED)
    Q_PROPERTY(QString detailString MEMBER DetailString REQUIRED)

public:
    QString TitleString;
    QString DetailString;
};

/// Plays the tutorial's script. A tap counts only once the step has asked for it, and only once.
class RummyTutorialController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentTutorialStep MEMBER currentTutorialStep NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ StepCount CONSTANT)
    Q_PROPERTY(QQmlListProperty<userDetail> playerPlace READ PlayerPlaces CONSTANT)
    Q_PROPERTY(QList<int> otherPlayersIndex MEMBER otherPlayersIndex REQUIRED)
    Q_PROPERTY(QStringList stepInfoMessage MEMBER stepInfoMessage REQUIRED)
    Q_PROPERTY(QQmlListProperty<yellowDialogMessages> lstOfYellowDialogMessage READ DialogMessages CONSTANT)
    Q_PROPERTY(QString initialOwnCard MEMBER initialOwnCard REQUIRED)
    Q_PROPERTY(QString jokerCardStr MEMBER jokerCardStr REQUIRED)
    Q_PROPERTY(QQuickItem* infoPanel MEMBER infoPanel REQUIRED)
    Q_PROPERTY(QQuickItem* infoText MEMBER infoText REQUIRED)
    Q_PROPERTY(QQuickItem* discardPileObj MEMBER DiscardPileObj REQUIRED)
    Q_PROPERTY(QQuickItem* cardImage MEMBER cardImage REQUIRED)
    Q_PROPERTY(QQuickItem* jokerCardImage MEMBER jokerCardImage REQUIRED)
    Q_PROPERTY(QQuickItem* jokerIcon MEMBER jokerIcon REQUIRED)
    Q_PROPERTY(QQuickItem* backCard MEMBER backCard REQUIRED)
    Q_PROPERTY(QQmlComponent* backCardPrefab MEMBER backCardPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* spawnArea MEMBER spawnArea REQUIRED)
    Q_PROPERTY(QQuickItem* handObj MEMBER HandObj REQUIRED)
    Q_PROPERTY(QQuickItem* btnDrop MEMBER btnDrop REQUIRED)
    Q_PROPERTY(QQuickItem* btnDiscard MEMBER btnDiscard REQUIRED)
    Q_PROPERTY(QQuickItem* btnDeclare MEMBER btnDeclare REQUIRED)
    Q_PROPERTY(QQuickItem* btnGroup MEMBER btnGroup REQUIRED)
    Q_PROPERTY(QQuickItem* btnConfirm MEMBER btnConfirm REQUIRED)
    Q_PROPERTY(QQuickItem* yellowDialog MEMBER YellowDialog REQUIRED)
    Q_PROPERTY(QQuickItem* yellowDialogTitle MEMBER YellowDialogTitle REQUIRED)
    Q_PROPERTY(QQuickItem* yellowDialogMessageText MEMBER YellowDialogMessageText REQUIRED)
    Q_PROPERTY(QQuickItem* gameCompleteDialog MEMBER GameCompleteDialog REQUIRED)
    Q_PROPERTY(double waitTime_1 MEMBER WaitTime_1)
    Q_PROPERTY(double waitTime_5 MEMBER WaitTime_5)
    Q_PROPERTY(double waitTime_point2 MEMBER WaitTime_point2)

public:
    static inline QPointer<RummyTutorialController> Instance;

    Q_INVOKABLE void OnCardClick();
    /// For the open pile and for the Discard button.
    Q_INVOKABLE void OnDiscardPileClick();
    Q_INVOKABLE void OnCloseCardClick();
    Q_INVOKABLE void OnGroupClick();
    Q_INVOKABLE void OnDeclareClick();
    Q_INVOKABLE void OnConformClick();
    Q_INVOKABLE void OnDropClick() {}
    Q_INVOKABLE void OnNextButtonClick();
    Q_INVOKABLE void OnBackToLobbyClick();

    QList<userDetail*> playerPlace;
    /// The first of these seats draws and discards.
    QList<int> otherPlayersIndex;
    QStringList stepInfoMessage;
    QList<yellowDialogMessages*> lstOfYellowDialogMessage;
    QString initialOwnCard;
    QString jokerCardStr;
    QQuickItem* infoPanel = nullptr;
    QQuickItem* infoText = nullptr;
    QQuickItem* DiscardPileObj = nullptr;
    QQuickItem* cardImage = nullptr;
    QQuickItem* jokerCardImage = nullptr;
    QQuickItem* jokerIcon = nullptr;
    QQuickItem* backCard = nullptr;
    QQmlComponent* backCardPrefab = nullptr;
    /// Holds the flying cards, above the rest of the table.
    QQuickItem* spawnArea = nullptr;
    QQuickItem* HandObj = nullptr;
    QQuickItem* btnDrop = nullptr;
    QQuickItem* btnDiscard = nullptr;
    QQuickItem* btnDeclare = nullptr;
    QQuickItem* btnGroup = nullptr;
    QQuickItem* btnConfirm = nullptr;
    QQuickItem* YellowDialog = nullptr;
    QQuickItem* YellowDialogTitle = nullptr;
    QQuickItem* YellowDialogMessageText = nullptr;
    QQuickItem* GameCompleteDialog = nullptr;
    double WaitTime_1 = 1;
    double WaitTime_5 = 5;
    double WaitTime_point2 = 0.2;

    int currentTutorialStep = 0;
    Card jokerCard;
    Card currentDiscardPile;
    int cardClickCount = 0;
    int yellowDialogCount = 0;

Q_SIGNALS:
    void stepChanged();

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    QQmlListProperty<userDetail> PlayerPlaces() { return {this, &playerPlace}; }
    QQmlListProperty<yellowDialogMessages> DialogMessages() { return {this, &lstOfYellowDialogMessage}; }

    static int StepCount();
    const TutorialStep& Step() const;
    void stepChange();

    Routine Deal();
    Routine AskForOpenCard();
    Routine AskForGroup();
    Routine Explain();
    Routine AskForDiscard();
    Routine PlayOpponent();
    Routine AskForClosedCard();
    void AskForCard(const QString& card);

    // What a tap on the marked card does.
    Routine step3SubProcess() { return SelectForGroup(TutorialMelds::PureSequence); }
    Routine step5SubProcess() { return SelectForGroup(TutorialMelds::WildSequence); }
    void step7SubProcess() { SelectForButton("Discard"); }
    Routine step11SubProcess() { return SelectForGroup(TutorialMelds::Kings); }
    void step13SubProcess() { SelectForButton("Discard"); }
    Routine step16SubProcess() { return SelectForGroup(TutorialMelds::Tens); }
    void step18SubProcess() { SelectForButton("Declare"); }
    Routine SelectForGroup(QString meld);
    void SelectForButton(const QString& button);

    void onDiscardCardForStep7() { PutDown("HEARTS_CARD_2"); }
    void onDiscardCardForStep13() { PutDown("HEARTS_CARD_5"); }
    void onDiscardCardForStep18() { PutDown("CLUBS_CARD_2"); }
    void PutDown(const QString& pictureName);

    void moveCardtoMyCards(const Card& card);
    void moveCloseCardToMyCars();
    void moveCardtoCenter(const TutorialCardView& face);
    void otherUserCardMoveToPlayer();
    void otherUserCardMoveToPile(QQuickItem* parentObj, const QString& cardString);
    QQuickItem* NewFace(const Card& card);
    void Fly(QQuickItem* card, const QQuickItem* from, QPointF to, std::function<void()> onLanding);
    QQuickItem* OpponentSeat() const;

    void ShowInfoPanel();
    void HideInfoPanel();
    void ShowNextButton(bool isShow);
    void ShowButton(const QStringList& buttonNameString);
    void HandAnimationShow(QQuickItem* parentObj, bool isShow, bool isButtonHighlight);
    void HideHandAnimation();
    void SetCardSelected(const QString& cardsString);
    void DiscardPileSet(const QString& cardString);
    void JokerCardSet(const QString& cardString);
    void ownCardDistribute();
    void ShowHand(const QString& cards, const QString& labels);

    Routine _stepRoutine;
    Routine _tapRoutine;
    QPointer<QQuickItem> _pointedAt;
    QPointF _pointerOffset;
    bool _asking = false;
    bool _flying = false;
};
