#include "rummy/look/hand_layout.h"

#include <algorithm>

#include "engine/scene_objects.h"

namespace Rummy {
namespace {

// As shares of a card's width. The narrowest step still shows the rank, the suit and the wild mark.
constexpr double WidestStep = 0.76;
constexpr double NarrowestStep = 0.46;
constexpr double GroupGap = 0.17;

QList<QQuickItem*> ShownChildren(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    children.removeIf([](QQuickItem* child) { return !IsActiveSelf(child); });
    return children;
}

}  // namespace

void HandLayout::Arrange() {
    const QList<QQuickItem*> groups = ShownChildren(this);
    if (groups.isEmpty()) return;

    // A group whose only card is being dragged keeps its place, so that the card can go back.
    const double cardWidth = groups.first()->implicitHeight() * 130 / 180;
    const auto steps = [=](const QQuickItem* group) {
        return std::max(qRound(group->implicitWidth() / cardWidth) - 1, 0);
    };
    int allSteps = 0;
    for (const QQuickItem* group : groups) allSteps += steps(group);

    const auto gaps = groups.size() - 1;
    const double room = width() - groups.size() * cardWidth;
    const double step = std::clamp((room - gaps * GroupGap * cardWidth) / std::max(allSteps, 1),
                                   NarrowestStep * cardWidth, WidestStep * cardWidth);
    const double gap = gaps ? std::min(GroupGap * cardWidth, (room - allSteps * step) / gaps) : 0;

    double x = _centered ? (room - allSteps * step - gaps * gap) / 2 : 0;
    for (QQuickItem* group : groups) {
        group->setX(std::round(x));
        group->setWidth(std::round(cardWidth + steps(group) * step));
        x += cardWidth + steps(group) * step + gap;

        // A placeholder stands where the dragged card will land: at the end.
        QList<QQuickItem*> cards = ShownChildren(FindItem(group, "Cards"));
        std::ranges::stable_partition(cards,
                                      [](const QQuickItem* card) { return card->objectName() != "placeholder"; });
        for (int i = 0; i < cards.size(); ++i) cards[i]->setPosition({std::round(i * step), 0});
    }
}

void HandLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
}

void HandLayout::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    polish();
}

}  // namespace Rummy
