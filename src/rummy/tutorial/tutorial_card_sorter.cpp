#include "rummy/tutorial/tutorial_card_sorter.h"

#include <QFileInfo>

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/helpers/extensions.h"
#include "rummy/cards/card_utils.h"
#include "rummy/hand/card_group_view.h"
#include "rummy/tutorial/rummy_tutorial_controller.h"

namespace {

const QString InvalidLabel = "Invalid";

QString LabelText(const QString& entry) {
    const std::pair<const char*, const char*> labels[] = {
        {"Pure", "Pure Seq"}, {"Sequence", "Sequence"}, {"Set", "Set"}};
    for (const auto& [word, text] : labels) {
        if (entry.contains(word)) return text;
    }
    return InvalidLabel;
}

}  // namespace

void TutorialCardView::Awake() {
    OnClick(_button, this, [this] {
        if (!_clickable) return;
        selected(!_selected);
        RummyTutorialController::Instance->OnCardClick();
    });
}

void TutorialCardView::Bind(const ::Card& card, bool isClickable) {
    Card = card;
    CardName = QFileInfo(card.image.path()).baseName();
    item()->setObjectName(CardName);
    SetSprite(_cardImage, card.image);
    jokerIcon->setVisible(Rummy::CardUtils::HasWildMark(card, RummyTutorialController::Instance->jokerCard));
    clickable(isClickable);
}

void TutorialCardView::selected(bool isSelected) {
    _selected = isSelected;
    UpdateUI();
}

void TutorialCardView::clickable(bool isClickable) {
    _clickable = isClickable;
    _button->setEnabled(isClickable);
}

void TutorialCardView::UpdateUI() { SetColor(_cardImage, _selected ? QColor::fromRgbF(0.5, 0.5, 0.5) : Qt::white); }

void TutorialCardSorter::UpdateUI(const QString& cardGroupString) {
    cardGroupViewLst.clear();
    myCardsList.clear();
    Extensions::Clear(item());

    const CardGroups groups = cardsConfig->GetGroups(cardGroupString).value_or(CardGroups());
    for (const CardList& cards : groups) {
        QQuickItem* group = Instantiate(cardGroupPrefab, item());
        group->setObjectName(QString("Group %1").arg(cardGroupViewLst.size() + 1));
        group->setImplicitWidth(cardWidth * cards.size());
        group->setImplicitHeight(cardHeight);
        for (const Card& card : cards) myCardsList.append(MakeFace(card, FindItem(group, "Cards")));
        cardGroupViewLst.append({group, group->property("labelBackground").value<QQuickItem*>(),
                                 group->property("labelText").value<QQuickItem*>()});
    }
    // Reaches only groups that are the table's own views; the others wait for setSequenceLabel.
    Rummy::LabelGroups(item(), groups, *cardsConfig->GetCard("Joker"), true);
}

void TutorialCardSorter::setSequenceLabel(const QString& cardGroupString) {
    const QStringList entries = cardGroupString.split(',');
    for (int i = 0; i < cardGroupViewLst.size(); ++i) {
        const QString text = cardGroupString.trimmed().isEmpty() ? QString() : LabelText(entries.value(i));
        SetText(cardGroupViewLst[i].textDescription, text);
        SetColor(cardGroupViewLst[i].imageBackground,
                 text == InvalidLabel ? rummyConfig->ColorInvalid() : rummyConfig->ColorValid());
    }
}

TutorialCardView* TutorialCardSorter::getMyCardView(const QString& cardString) const {
    const auto found = std::ranges::find(myCardsList, cardString, &TutorialCardView::CardName);
    return found == myCardsList.end() ? nullptr : *found;
}

QQuickItem* TutorialCardSorter::getMyCardObject(const QString& cardString) const {
    const TutorialCardView* view = getMyCardView(cardString);
    return view ? view->item() : nullptr;
}

QPointF TutorialCardSorter::CardPositionToTake() const { return WorldPosition(moveCardPlaceObj); }

TutorialCardView* TutorialCardSorter::MakeFace(const Card& card, QQuickItem* parent) const {
    auto* view = Instantiate<TutorialCardView>(defaultCard, parent);
    view->item()->setSize(QSizeF(cardWidth, cardHeight));
    view->Bind(card, false);
    return view;
}

void TutorialCardSorter::Mark(const QString& cardsString, void (TutorialCardView::*set)(bool)) {
    const CardList cards = cardsConfig->GetCards(cardsString.trimmed()).value_or(CardList());
    for (TutorialCardView* view : myCardsList) (view->*set)(cards.contains(view->Card));
}
