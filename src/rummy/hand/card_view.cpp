/*
 * Shows one face-up card and turns taps and drags into changes of the hand. A tap toggles the card
 * in the table's shared selection, while drags are handed on to CardsSorter, which decides where
 * the card ends up. Bind has to come first, as it supplies the card that the sorter later reads
 * back.
 */
#include "rummy/hand/card_view.h"

#include "engine/scene_objects.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "rummy/cards/card_utils.h"
#include "rummy/hand/cards_sorter.h"
#include "rummy/online/rummy_context_extensions.h"

namespace Rummy {

void CardView::Bind(const ::Card& card, const std::optional<::Card>& jokerCard, bool clickable) {
    _clickable = clickable;
    _button->setEnabled(clickable);
    jokerIcon->setVisible(jokerCard && CardUtils::HasWildMark(card, *jokerCard));
    Card = card;
    SetSprite(_cardImage, card.image);
}

void CardView::UpdateUI() { SetColor(_cardImage, _selected ? QColor::fromRgbF(0.5, 0.5, 0.5) : QColor(Qt::white)); }

void CardView::SetUnselect() {
    _selected = false;
    UpdateUI();
}

void CardView::FlyTo(QPointF target) {
    _flying = true;
    _button->setEnabled(false);
    Fly(item(), target);
}

void CardView::OnClick() {
    if (!_clickable) return;
    _selected = !_selected;
    UpdateSelection();
    UpdateUI();
}

void CardView::OnBeginDrag() {
    // A tap that arrives during the drag would otherwise toggle the selection, so OnClick ignores
    // it until the drag ends.
    _clickable = false;
    CardsSorter::Instance->OnCardBeginDrag(this);
}

void CardView::OnDrag(QPointF pointer) {
    SetWorldPosition(item(), ToWorld(_button, pointer));
    CardsSorter::Instance->OnCardDrag(this);
}

void CardView::OnEndDrag() {
    _clickable = true;
    CardsSorter::Instance->OnCardEndDrag(this);
}

void CardView::OnCancelDrag() {
    _clickable = true;
    if (CardsSorter::Instance) CardsSorter::Instance->OnCardCancelDrag(this);
}

void CardView::OnDestroy() {
    // Cleared first, so that UpdateSelection takes the card out instead of adding it again.
    _selected = false;
    if (Table().hasSelectedCards()) UpdateSelection();
}

void CardView::UpdateSelection() {
    CardViewList selection = Table().hasSelectedCards() ? Table().selectedCards().Value : CardViewList();
    // Removing first keeps the card from being listed twice; appending puts it last, so the
    // selection is in tap order.
    selection.removeAll(this);
    if (_selected) selection.append(this);
    Table().ReplaceSelectedCards(selection);
}

void Fly(QQuickItem* card, QPointF target) {
    Tween::Move(card, target, 0.5).OnComplete([card] { Destroy(card); });
}

}  // namespace Rummy
