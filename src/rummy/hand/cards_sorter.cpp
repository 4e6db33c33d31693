/*
 * Keeps the local hand on screen and turns clicks and drags into new groupings. The views
 * themselves are the state: CreateCardGroups reads the groups off them, ToSeparatedString makes
 * the text, and Commit rebuilds the board from that text and sends it. A drag runs from
 * OnCardBeginDrag through OnGroupMatched to an end or a cancel, with the dragged view, its origin
 * and the matched group held in three pointers that EndDrag clears.
 */
#include "rummy/hand/cards_sorter.h"

#include "engine/log.h"
#include "engine/world.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/format.h"
#include "network/network_entity_service.h"
#include "rummy/hand/card_group_view.h"
#include "rummy/hand/card_view.h"
#include "rummy/hand/live_views.h"
#include "rummy/hand/table_cards.h"
#include "rummy/look/hand_layout.h"
#include "rummy/online/rummy_context_extensions.h"

namespace Rummy {
namespace {

CardViewList Selection() { return Table().hasSelectedCards() ? Table().selectedCards().Value : CardViewList(); }

}  // namespace

void CardsSorter::UpdateUI(const QString& cardGroupString, bool isClickable) {
    EndDrag();
    ClearSelectedCards(Table());
    RemoveChildren(item());
    // The dragged card lies in the parent, where RemoveChildren does not reach it. Cards in flight
    // lie there too and are spared, as they remove themselves on arrival.
    for (const CardView* view : LiveViews<CardView>(item()->parentItem())) {
        if (!view->IsFlying()) Remove(view->item());
    }

    const auto cutCard = GetCutCard(Table());
    const auto groups = Table().cards().value->GetGroups(cardGroupString);
    if (!cutCard || !groups) return;

    for (int number = 1; const CardList& cards : *groups) {
        auto* group = Instantiate<CardGroupView>(Table().rummyConfigs().value->cardGroupView, item());
        group->item()->setObjectName(Format("Group {0}", number++));
        group->AddCards(cards, *cutCard, isClickable);
    }
    UpdateLabel(*groups);
    RefreshUI();
}

void CardsSorter::UpdateLabel(const CardGroups& groups) {
    if (const auto cutCard = GetCutCard(Table())) LabelGroups(item(), groups, *cutCard, true);
}

// Arranges at once instead of waiting for the next polish, so that positions read right afterwards
// are current.
void CardsSorter::RefreshUI() { qobject_cast<HandLayout*>(item())->Arrange(); }

void CardsSorter::OnGroupClick() {
    const CardViewList selection = Selection();
    if (selection.isEmpty()) return;
    // The selected cards leave their groups and form a new last one: with B and then C tapped in
    // A,B|C,D, the result is A|D|B,C.
    Commit(CommandType::CardGroupUpdate, CreateCardGroups(selection) << selection);
}

void CardsSorter::OnDiscardClick() { PutDown(CommandType::DiscardCard); }

// While the game state is Declaring, the whole hand goes out as arranged; otherwise a show needs
// exactly one selected card to put down.
void CardsSorter::OnDeclareClick() {
    IsGameState(Table(), u"Declaring") ? Commit(CommandType::Declare, CreateCardGroups())
                                       : PutDown(CommandType::Declare);
}

void CardsSorter::OnConfirmClick() { Commit(CommandType::Declare, CreateCardGroups(), {{"confirm", true}}); }

void CardsSorter::OnDropClick() { NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::Drop); }

void CardsSorter::Commit(CommandType command, const QList<CardViewList>& groups, SFSObject parameters) {
    // Read before the rebuild, which removes the views that the groups point to.
    const QString text = ToSeparatedString(groups);
    UpdateUI(text, true);
    NetworkEntityService::Singleton().CreateObjectMessageEntity(command, parameters.Put("cards", text));
}

void CardsSorter::PutDown(CommandType command) {
    const CardViewList selection = Selection();
    if (selection.size() != 1) return;
    const QList<CardViewList> groups = CreateCardGroups(selection);

    CardView* view = selection.first();
    // Moved out of the layout and marked as flying before Commit, or the rebuild would remove the
    // card instead of letting it finish its flight.
    SetParent(view->item(), item()->parentItem(), true);
    view->SetUnselect();
    view->FlyTo(WorldPosition(Table().refs().Value.discardPile->item()));
    Commit(command, groups, {{"card", view->Card.StringCard()}});
}

std::optional<QPointF> CardsSorter::CardPositionToTake() const {
    const QList<CardViewList> groups = CreateCardGroups();
    if (groups.isEmpty()) return std::nullopt;
    return WorldPosition(groups.last().last()->item());
}

QList<CardViewList> CardsSorter::CreateCardGroups(const CardViewList& excluded) const {
    QList<CardViewList> groups;
    for (const CardGroupView* group : LiveViews<CardGroupView>(item())) {
        CardViewList views = group->GetCardsViews();
        // The dragged view lies outside its group, so it is added back at the end: with B in hand,
        // A,B,C reads A,C,B.
        if (_selectedCard && group == _fromGroup) views.append(_selectedCard);
        views.removeIf([&](const auto& view) { return excluded.contains(view); });
        if (!views.isEmpty()) groups.append(views);
    }
    return groups;
}

QString CardsSorter::ToSeparatedString(const QList<CardViewList>& groups) {
    QStringList groupTexts;
    for (const CardViewList& group : groups) {
        QStringList cardTexts;
        for (const CardView* view : group) cardTexts.append(view->Card.StringCard());
        groupTexts.append(cardTexts.join(','));
    }
    return groupTexts.join('|');
}

// The card starts out matched with its own group, so wherever it is dropped it has a group to go to.
void CardsSorter::OnCardBeginDrag(CardView* view) {
    for (CardGroupView* group : LiveViews<CardGroupView>(item())) {
        if (!group->GetCardsViews().contains(view)) continue;
        // Only one card can be in hand. The cancel also clears the matched group, which lets
        // OnGroupMatched take this card's group as the origin.
        if (_selectedCard) OnCardCancelDrag(_selectedCard);
        _selectedCard = view;
        SetParent(view->item(), item()->parentItem(), true);
        OnGroupMatched(group);
    }
}

void CardsSorter::OnCardDrag(CardView* view) {
    if (view != _selectedCard) return;
    for (CardGroupView* group : LiveViews<CardGroupView>(item())) group->OnCardDrag(view);
}

void CardsSorter::OnGroupMatched(CardGroupView* group) {
    if (group == _matchedGroup) return;
    if (_matchedGroup) {
        Log::Info("Matched " + group->item()->objectName());
        _matchedGroup->SetDummyActive(false, _fromGroup);
    } else {
        // The first match of a drag is the origin and stays so: starting in group 1 and moving
        // over group 2 gives from 1, matched 2.
        _fromGroup = group;
    }
    _matchedGroup = group;
    group->SetDummyActive(true, _fromGroup);
    RefreshUI();
}

void CardsSorter::OnCardEndDrag(CardView* view) {
    // A rebuild during the drag has already cleared _selectedCard, and the drop is then ignored.
    if (view != _selectedCard) return;
    if (CheckIsDiscard(view)) {
        // PutDown works on the table's selection, so the dropped card is put there first.
        SetSelectedCard(Table(), view);
        OnDiscardClick();
    } else if (CheckIsShow(view)) {
        SetSelectedCard(Table(), view);
        OnDeclareClick();
    } else if (_matchedGroup != _fromGroup) {
        MoveToMatchedGroup(view);
    } else {
        OnCardCancelDrag(view);
    }
}

// The card goes to the end of its group. A new order is sent without a rebuild, since another card may be in hand.
void CardsSorter::OnCardCancelDrag(CardView* view) {
    if (view != _selectedCard) return;
    const bool reordered = _fromGroup->SetBack(view);
    _matchedGroup->SetDummyActive(false, nullptr);
    _fromGroup->SetDummyActive(false, nullptr);
    // Has to precede CreateCardGroups, which would otherwise append the returned card a second
    // time.
    EndDrag();
    RefreshUI();
    if (!reordered) return;
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::CardGroupUpdate,
                                                                {{"cards", ToSeparatedString(CreateCardGroups())}});
}

void CardsSorter::MoveToMatchedGroup(CardView* view) {
    const Card cutCard = GetCutCard(Table()).value_or(Card());
    _fromGroup->RemoveCard(view->Card, cutCard);
    _matchedGroup->AddCard(view->Card, cutCard);
    // With the drag still open, CreateCardGroups would count the dragged view in its old group as
    // well as the new one.
    EndDrag();
    Commit(CommandType::CardGroupUpdate, CreateCardGroups());
}

void CardsSorter::EndDrag() {
    _fromGroup = _matchedGroup = nullptr;
    _selectedCard = nullptr;
}

bool CardsSorter::CheckIsDiscard(const CardView* view) const {
    return IsMyTurnAndCardRequested(Table()) && Table().refs().Value.discardPile->RectOverlaps(view);
}

bool CardsSorter::CheckIsShow(const CardView* view) const {
    return IsMyTurnAndCardRequested(Table()) && Extensions::RectOverlaps(Table().refs().Value.showSpot, view->item());
}

}  // namespace Rummy
