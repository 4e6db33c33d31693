/*
 * Searches the canvas depth first for one visible handler and signals that one alone; with none
 * found, the press does nothing.
 */
#include "engine/back_handler.h"

#include <algorithm>

#include "engine/stage.h"

namespace {

BackHandler* Topmost(const QQuickItem* item) {
    if (!item->isVisible()) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z keep their order, so the backward walk meets the later one, drawn on
    // top, first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (BackHandler* handler = Topmost(*child)) return handler;
    }
    return item->findChild<BackHandler*>({}, Qt::FindDirectChildrenOnly);
}

}  // namespace

void BackHandler::PressBack() {
    if (BackHandler* handler = Topmost(Stage::Instance().canvas())) Q_EMIT handler->pressed();
}
