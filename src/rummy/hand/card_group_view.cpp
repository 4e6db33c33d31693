/*
 * Shows one group of a hand as a row of card views with a label that names its meld. The card list
 * is the source: adding or removing a card changes the list and rebuilds the views. Dragging works
 * the other way, as SetBack reads the list from the views again. LabelGroups works out the lives
 * over the whole hand and passes them to each group, because a label can depend on the other
 * groups.
 */
#include "rummy/hand/card_group_view.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/helpers/extensions.h"
#include "rummy/cards/card_utils.h"
#include "rummy/hand/card_view.h"
#include "rummy/hand/cards_sorter.h"
#include "rummy/hand/live_views.h"
#include "rummy/online/rummy_context_extensions.h"

namespace {

const Rummy::RummyConfigs& Configs() { return *Rummy::Table().rummyConfigs().value; }

}  // namespace

void CardGroupLabelView::SetPureSequence() { Show(Configs().ColorValid(), "Pure Seq"); }

void CardGroupLabelView::SetSequence(bool hasPureSequence) {
    // A sequence with wild cards counts only once the hand has a pure one.
    hasPureSequence ? Show(Configs().ColorValid(), "Sequence") : Show(Configs().ColorAlert(), "1st Life Needed");
}

void CardGroupLabelView::SetSet(bool hasFirstLife, bool hasSecondLife) {
    // A set counts only after both lives; until then the label names the life that is missing.
    if (hasSecondLife) return Show(Configs().ColorValid(), "Set");
    Show(Configs().ColorAlert(), hasFirstLife ? "2nd Life Needed" : "1st Life Needed");
}

void CardGroupLabelView::SetValid() { Show(Configs().ColorValid(), {}); }

void CardGroupLabelView::SetInvalid(bool showMessage) { Show(Configs().ColorInvalid(), showMessage ? "Invalid" : ""); }

void CardGroupLabelView::Show(const QColor& color, const QString& text) {
    SetColor(imageBackground, color);
    // With label texts switched off the colour still tells the state.
    SetText(textDescription, _showLabelText ? text : QString());
}

namespace Rummy {

// Takes the list by value, so that callers can pass _cards itself.
void CardGroupView::AddCards(CardList cards, const Card& jokerCard, bool clickable) {
    _cards = std::move(cards);
    // A group without cards removes its own item, so nothing may be built in it afterwards.
    if (_cards.isEmpty()) return Remove(item());

    RemoveChildren(cardsContent);
    const QVariantMap size{{"width", cardWidth}, {"height", cardHeight}};
    // The rebuild has just cleared the old placeholder, so a new one is made, hidden until a drag
    // needs it.
    _dummyCard = Instantiate(Configs().dummyCard, cardsContent, size);
    _dummyCard->setVisible(false);
    for (const Card& card : std::as_const(_cards)) {
        Instantiate<CardView>(Configs().card, cardsContent, size)->Bind(card, jokerCard, clickable);
    }
    Resize(_cards.size());
}

void CardGroupView::AddCard(const Card& card, const Card& jokerCard) {
    AddCards(_cards + CardList{card}, jokerCard, true);
}

void CardGroupView::RemoveCard(const Card& card, const Card& jokerCard) {
    // Takes out one match only, so an equal card from a second deck stays.
    _cards.removeOne(card);
    AddCards(_cards, jokerCard, true);
}

CardViewList CardGroupView::GetCardsViews() const { return LiveViews<CardView>(cardsContent); }

void CardGroupView::UpdateLabel(const Card& jokerCard, bool showLabelText, bool hasFirstLife, bool hasSecondLife) {
    using namespace CardUtils;
    labelObject->SetEnableText(showLabelText);
    // The strictest meld is tested first, since a pure sequence would pass IsSequence as well.
    if (IsPureSequence(_cards)) return labelObject->SetPureSequence();
    if (IsSequence(_cards, jokerCard)) return labelObject->SetSequence(hasFirstLife);
    if (IsSet(_cards, jokerCard)) return labelObject->SetSet(hasFirstLife, hasSecondLife);
    // Three jokers already pass as a sequence, so this catches one or two.
    if (AllJokers(_cards, jokerCard)) return labelObject->SetValid();
    // One or two cards get the invalid colour without the word.
    labelObject->SetInvalid(IsPreValid(_cards));
}

void CardGroupView::OnCardDrag(const CardView* view) {
    const QRectF bounds = WorldRect(item());
    const double x = WorldPosition(view->item()).x();
    // A card held between two groups can overlap both; its x position picks the one it belongs to.
    if (bounds.left() <= x && x <= bounds.right() && Extensions::RectOverlaps(view->item(), item())) {
        CardsSorter::Instance->OnGroupMatched(this);
    }
}

void CardGroupView::SetDummyActive(bool isActive, const CardGroupView* fromView) {
    _dummyCard->setVisible(isActive);
    // The dragged card is still in _cards, so its own group subtracts it. With 4 cards, an active
    // placeholder makes room for 5 when the card comes from elsewhere and for 4 when it is the
    // group's own; without the placeholder its own group shrinks to 3.
    Resize(_cards.size() + isActive - (fromView == this));
}

bool CardGroupView::SetBack(CardView* view) {
    // The view is put back first, so that the list read from the views below includes it.
    SetParent(view->item(), cardsContent);
    CardList shown;
    for (const CardView* card : GetCardsViews()) shown.append(card->Card);
    // Stores the new list and compares it with the old one, so the result is true when the cards
    // or their order changed.
    return std::exchange(_cards, shown) != shown;
}

void CardGroupView::Resize(qsizetype cardCount) {
    item()->setImplicitWidth(cardCount * cardWidth);
    item()->setImplicitHeight(cardHeight);
}

void LabelGroups(const QQuickItem* row, const CardGroups& groups, const Card& jokerCard, bool showLabelText) {
    const auto [hasFirstLife, hasSecondLife] = CardUtils::GetLives(groups, jokerCard);
    for (CardGroupView* group : LiveViews<CardGroupView>(row)) {
        group->UpdateLabel(jokerCard, showLabelText, hasFirstLife, hasSecondLife);
    }
}

}  // namespace Rummy
