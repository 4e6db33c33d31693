/*
 * Plays a scripted card lesson, one step at a time. stepChange stops what the last step left
 * running, clears its prompts and starts what the new step's kind calls for. A step that wants a
 * tap shows its text, points the hand at a target and sets _asking, which most tap handlers test
 * before they act. The right tap or the landing of a flying card then leads to the next
 * stepChange. Step() means the current step, so its data has to be read before advancing.
 */
#include "rummy/tutorial/rummy_tutorial_controller.h"

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/profile/profile_data.h"
#include "rummy/tutorial/tutorial_card_sorter.h"

namespace {

using Kind = TutorialStep::Kind;

constexpr double FlightSeconds = 0.5;
constexpr QPointF PointerOffset(0, -20);
constexpr QPointF ButtonPointerOffset(-120, -20);

TutorialCardSorter& Sorter() { return *TutorialCardSorter::Instance; }

Card LookUp(const QString& cardString) { return Sorter().cardsConfig->GetCard(cardString).value_or(Card{}); }

void HighlightCard(QQuickItem* cardObj) { cardObj->setProperty("highlighted", true); }
void resetHighlightCard(QQuickItem* cardObj) { cardObj->setProperty("highlighted", false); }

// Card names are written with a space but faces are looked up with an underscore, so "SPADES ACE"
// becomes "SPADES_ACE". The parameter is a copy because replace changes the string in place.
QQuickItem* FaceOf(QString cardString) { return Sorter().getMyCardObject(cardString.replace(' ', '_')); }

}  // namespace

void RummyTutorialController::Start() {
    // stepChange counts up first, so the lesson opens at step 1.
    currentTutorialStep = 0;
    jokerCard = {.cardSuit = CardSuitEnum::HEARTS, .cardRank = CardRankEnum::CARD_7};
    stepChange();
}

int RummyTutorialController::StepCount() { return int(TutorialScript().size()); }

// Steps count from 1 and the script from 0, so this may be called only after the first stepChange
// and while the step is within StepCount.
const TutorialStep& RummyTutorialController::Step() const { return TutorialScript()[currentTutorialStep - 1]; }

void RummyTutorialController::stepChange() {
    // Whatever the last step had still to do would now point at the wrong thing.
    _stepRoutine.Stop();
    _tapRoutine.Stop();
    _asking = false;

    ++currentTutorialStep;
    cardClickCount = 0;
    Log::Info("StepChange ===> " + QString::number(currentTutorialStep));
    Q_EMIT stepChanged();

    HideInfoPanel();
    // With no names this hides the hand as well as the buttons.
    ShowButton({});
    Sorter().deSelectedAllCards();
    Sorter().SetCardEnable({});

    switch (Step().kind) {
        case Kind::Deal:
            _stepRoutine = Deal();
            break;
        case Kind::TakeOpenCard:
            _stepRoutine = AskForOpenCard();
            break;
        case Kind::Group:
            _stepRoutine = AskForGroup();
            break;
        case Kind::Explain:
            _stepRoutine = Explain();
            break;
        case Kind::Discard:
        // Shares the request for one card with Discard; the two part in moveCardtoCenter, when the
        // card lands.
        case Kind::Declare:
            _stepRoutine = AskForDiscard();
            break;
        case Kind::OpponentTurn:
            _stepRoutine = PlayOpponent();
            break;
        case Kind::DrawClosedCard:
            _stepRoutine = AskForClosedCard();
            break;
        // Asks nothing: the landing of the card moves the lesson on.
        case Kind::CardDrawn:
            moveCloseCardToMyCars();
            break;
    }
}

Routine RummyTutorialController::Deal() {
    cardImage->setEnabled(false);
    // Seat 0 belongs to the learner; another seat is shown only if otherPlayersIndex lists it.
    for (int seat = 0; seat < playerPlace.size(); ++seat) {
        const userDetail& place = *playerPlace[seat];
        const bool own = seat == 0;
        place.obj->setVisible(own || otherPlayersIndex.contains(seat));
        SetText(place.nameTxt, own ? ProfileData::DisplayName : place.userName);
        SetText(place.chipsTxt, own ? QString::number(ProfileData::TotalWalletAmount) : QString());
    }
    co_await Seconds(WaitTime_1);
    ownCardDistribute();
    DiscardPileSet("SPADES ACE");
    JokerCardSet(jokerCardStr);
    ShowInfoPanel();
    co_await Seconds(WaitTime_5);
    // Has to stay last, because it stops _stepRoutine, which is this routine.
    stepChange();
}

Routine RummyTutorialController::AskForOpenCard() {
    co_await Seconds(WaitTime_1);
    ShowInfoPanel();
    HandAnimationShow(DiscardPileObj, true, false);
    HighlightCard(cardImage);
    _asking = true;
}

Routine RummyTutorialController::AskForGroup() {
    // Filled when the step begins by taking the open card, which flies to the hand while the wait
    // below runs.
    if (!Step().taken.cards.isEmpty()) moveCardtoMyCards(currentDiscardPile);
    co_await Seconds(WaitTime_1);
    // After a long frame the card may still be in the air, and its landing rebuilds the hand.
    co_await Until([this] { return !_flying; });
    ShowInfoPanel();
    Sorter().SetCardHighlgit(Step().cards);
    AskForCard(Step().cards.section(',', 0, 0));
}

Routine RummyTutorialController::Explain() {
    co_await Seconds(Step().pauses * WaitTime_1);
    ShowInfoPanel();
    ShowNextButton(true);
    _asking = true;
}

Routine RummyTutorialController::AskForDiscard() {
    co_await Seconds(Step().pauses * WaitTime_1);
    ShowInfoPanel();
    Sorter().SetCardHighlgit(Step().cards);
    // The whole string is used as one name, so a step of this kind must list a single card.
    AskForCard(Step().cards);
}

Routine RummyTutorialController::PlayOpponent() {
    co_await Seconds(WaitTime_1);
    ShowInfoPanel();
    otherUserCardMoveToPlayer();
    // Has to outlast FlightSeconds, as both flights share the one _flying flag.
    co_await Seconds(WaitTime_5);
    otherUserCardMoveToPile(OpponentSeat(), Step().cards);
}

Routine RummyTutorialController::AskForClosedCard() {
    ShowInfoPanel();
    HandAnimationShow(backCard, true, false);
    // Taps count before the highlight appears. One made during the wait advances the step, which
    // stops this routine before it can light the pile again.
    _asking = true;
    co_await Seconds(WaitTime_1);
    HighlightCard(backCard);
}

void RummyTutorialController::AskForCard(const QString& card) {
    Sorter().SetCardEnable(card);
    HandAnimationShow(FaceOf(card), true, false);
    _asking = true;
}

// Takes the meld by value, since it is used again after the wait. With "A,B,C" and one tap
// counted, A is selected and B asked for; at three taps the count equals the size, so the Group
// button appears instead. The count must not exceed the number of cards, or first() is out of
// range.
Routine RummyTutorialController::SelectForGroup(QString meld) {
    const QStringList cards = meld.split(',');
    SetCardSelected(cards.first(cardClickCount).join(','));
    if (cardClickCount < cards.size()) {
        AskForCard(cards[cardClickCount]);
        co_return;
    }
    Sorter().SetCardEnable({});
    ShowButton({"Group"});
    co_await Seconds(WaitTime_point2);
    SetCardSelected(meld);
}

void RummyTutorialController::SelectForButton(const QString& button) {
    Sorter().SetCardEnable({});
    Sorter().SetCardHighlgit({});
    SetCardSelected(Step().cards);
    ShowButton({button});
}

void RummyTutorialController::OnCardClick() {
    // A step with three cards takes three taps and ignores a fourth; SkipEmptyParts makes a step
    // without cards take none.
    if (!_asking || cardClickCount >= Step().cards.split(',', Qt::SkipEmptyParts).size()) return;
    ++cardClickCount;
    // These numbers are tied to the order of TutorialScript, so a step inserted there shifts them.
    // Routines go into _tapRoutine so that stepChange can stop them.
    if (currentTutorialStep == 3) _tapRoutine = step3SubProcess();
    if (currentTutorialStep == 5) _tapRoutine = step5SubProcess();
    if (currentTutorialStep == 7) step7SubProcess();
    if (currentTutorialStep == 11) _tapRoutine = step11SubProcess();
    if (currentTutorialStep == 13) step13SubProcess();
    if (currentTutorialStep == 16) _tapRoutine = step16SubProcess();
    if (currentTutorialStep == 18) step18SubProcess();
}

// The open card may be taken as soon as the pile takes taps, before the step has pointed at it.
void RummyTutorialController::OnDiscardPileClick() {
    if (Step().kind == Kind::TakeOpenCard) {
        cardImage->setEnabled(false);
        resetHighlightCard(cardImage);
        return stepChange();
    }
    if (!_asking) return;
    if (currentTutorialStep == 7) onDiscardCardForStep7();
    if (currentTutorialStep == 13) onDiscardCardForStep13();
}

void RummyTutorialController::OnCloseCardClick() {
    if (!_asking || Step().kind != Kind::DrawClosedCard) return;
    resetHighlightCard(backCard);
    stepChange();
}

void RummyTutorialController::OnGroupClick() {
    if (!_asking || Step().kind != Kind::Group) return;
    // Comes before stepChange, after which Step() would give the next step's result.
    ShowHand(Step().result.cards, Step().result.labels);
    stepChange();
}

void RummyTutorialController::OnDeclareClick() {
    if (_asking && Step().kind == Kind::Declare) onDiscardCardForStep18();
}

void RummyTutorialController::OnConformClick() { GameCompleteDialog->setVisible(true); }

void RummyTutorialController::OnNextButtonClick() {
    if (_asking && Step().kind == Kind::Explain) stepChange();
}

void RummyTutorialController::OnBackToLobbyClick() { Scenes::Load("Dashboard"); }

void RummyTutorialController::moveCardtoMyCards(const Card& card) {
    // The callback reads Step() on landing, so the step must not change during the flight;
    // AskForGroup waits for the landing before it asks.
    Fly(NewFace(card), DiscardPileObj, Sorter().CardPositionToTake(),
        [this] { ShowHand(Step().taken.cards, Step().taken.labels); });
}

void RummyTutorialController::moveCloseCardToMyCars() {
    Fly(Instantiate(backCardPrefab, spawnArea), backCard, Sorter().CardPositionToTake(), [this] {
        ShowHand(Step().result.cards, Step().result.labels);
        stepChange();
    });
}

void RummyTutorialController::PutDown(const QString& pictureName) {
    const TutorialCardView* face = Sorter().getMyCardView(pictureName);
    // A name that is not in the hand leaves the step as it was, still asking.
    if (!face) return Log::Error("The hand has no " + pictureName);
    _asking = false;
    HideInfoPanel();
    ShowButton({});
    Sorter().SetCardEnable({});
    Sorter().SetCardHighlgit({});
    moveCardtoCenter(*face);
}

void RummyTutorialController::moveCardtoCenter(const TutorialCardView& face) {
    // Only made transparent, since its position is read next as the start of the copy's flight.
    face.item()->setOpacity(0);
    // The name is copied because the landing comes after this call has returned, when the
    // reference to the face may no longer hold.
    Fly(NewFace(face.Card), face.item(), WorldPosition(DiscardPileObj), [this, card = face.Card.StringCard()] {
        DiscardPileSet(card);
        // A declared card ends the lesson here, with no further stepChange.
        if (Step().kind == Kind::Declare) return GameCompleteDialog->setVisible(true);
        ShowHand(Step().result.cards, Step().result.labels);
        stepChange();
    });
}

void RummyTutorialController::otherUserCardMoveToPlayer() {
    Fly(Instantiate(backCardPrefab, spawnArea), backCard, WorldPosition(OpponentSeat()), [] {});
}

void RummyTutorialController::otherUserCardMoveToPile(QQuickItem* parentObj, const QString& cardString) {
    currentDiscardPile = LookUp(cardString);
    Fly(NewFace(currentDiscardPile), parentObj, WorldPosition(DiscardPileObj), [this, cardString] {
        DiscardPileSet(cardString);
        stepChange();
    });
}

QQuickItem* RummyTutorialController::NewFace(const Card& card) { return Sorter().MakeFace(card, spawnArea)->item(); }

void RummyTutorialController::Fly(QQuickItem* card, const QQuickItem* from, QPointF to,
                                  std::function<void()> onLanding) {
    _flying = true;
    SetWorldPosition(card, WorldPosition(from));
    Tween::Move(card, to, FlightSeconds).OwnedBy(this).OnComplete([=, this] {
        // Cleared before onLanding, which may call stepChange and start the next flight at once;
        // clearing it later would mark that new flight as landed.
        _flying = false;
        Destroy(card);
        onLanding();
    });
}

// Needs at least one entry in otherPlayersIndex, and the first must be a valid index into
// playerPlace.
QQuickItem* RummyTutorialController::OpponentSeat() const { return playerPlace[otherPlayersIndex.first()]->obj; }

void RummyTutorialController::ShowInfoPanel() {
    // value() gives an empty string past the end of the list, so a step without text shows no
    // panel.
    const QString text = stepInfoMessage.value(currentTutorialStep - 1);
    if (!Step().info || text.isEmpty()) return;
    SetText(infoText, text);
    infoPanel->setVisible(true);
}

void RummyTutorialController::HideInfoPanel() {
    ShowNextButton(false);
    infoPanel->setVisible(false);
}

void RummyTutorialController::ShowNextButton(bool isShow) {
    // Each showing uses up the next message and hiding uses none. With two messages, a third
    // showing keeps the second one's text.
    if (isShow && yellowDialogCount < lstOfYellowDialogMessage.size()) {
        const yellowDialogMessages& message = *lstOfYellowDialogMessage[yellowDialogCount++];
        SetText(YellowDialogTitle, message.TitleString);
        SetText(YellowDialogMessageText, message.DetailString);
    }
    YellowDialog->setVisible(isShow);
}

void RummyTutorialController::ShowButton(const QStringList& buttonNameString) {
    const std::pair<const char*, QQuickItem*> buttons[] = {{"Drop", btnDrop},
                                                           {"Discard", btnDiscard},
                                                           {"Declare", btnDeclare},
                                                           {"Group", btnGroup},
                                                           {"Confirm", btnConfirm}};
    QQuickItem* first = nullptr;
    for (const auto& [name, button] : buttons) {
        const bool shown = buttonNameString.contains(name);
        button->setVisible(shown);
        // The hand goes to the first shown button in the order of the table above, not of the
        // argument. If none is shown, first stays null and the hand is hidden.
        if (shown && !first) first = button;
    }
    HandAnimationShow(first, true, true);
}

void RummyTutorialController::HandAnimationShow(QQuickItem* parentObj, bool isShow, bool isButtonHighlight) {
    if (!parentObj) return HideHandAnimation();
    _pointedAt = parentObj;
    _pointerOffset = isButtonHighlight ? ButtonPointerOffset : PointerOffset;
    // The buttons lie at the screen's edge, with no room for a hand below them.
    SetAngle(HandObj, isButtonHighlight ? -120 : 0);
    HandObj->setVisible(isShow);
    // Places the hand at once instead of leaving it at its old spot until the next update.
    Update();
}

// The pointer follows its target from above: as its child, it would lie under the next card.
void RummyTutorialController::Update() {
    // The offset is in pixels and the position in world units, hence the division.
    if (_pointedAt) SetWorldPosition(HandObj, WorldPosition(_pointedAt) + _pointerOffset / PixelsPerUnit);
}

void RummyTutorialController::HideHandAnimation() {
    _pointedAt = nullptr;
    HandObj->setVisible(false);
}

void RummyTutorialController::SetCardSelected(const QString& cardsString) { Sorter().SetCardSelected(cardsString); }

void RummyTutorialController::DiscardPileSet(const QString& cardString) {
    // Remembered because a later Group step may fly this card to the hand.
    currentDiscardPile = LookUp(cardString);
    SetSprite(cardImage, currentDiscardPile.image);
    cardImage->setVisible(true);
    cardImage->setEnabled(true);
    jokerIcon->setVisible(false);
}

void RummyTutorialController::JokerCardSet(const QString& cardString) {
    SetSprite(jokerCardImage, LookUp(cardString).image);
    jokerCardImage->setVisible(true);
    jokerIcon->setVisible(false);
}

void RummyTutorialController::ownCardDistribute() { ShowHand(initialOwnCard, "-,-,-,-"); }

void RummyTutorialController::ShowHand(const QString& cards, const QString& labels) {
    // Rebuilds the hand, so the labels are set after it.
    Sorter().UpdateUI(cards);
    Sorter().setSequenceLabel(labels);
}
