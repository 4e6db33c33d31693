#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>

#include "engine/random.h"
#include "engine/scene_objects.h"

/// One row of an enumeration's description table. An enumeration that has descriptions declares
/// `std::span<const Described<T>> Descriptions(T)` beside itself.
template <typename T>
struct Described {
    T value;
    const char* description;
};

namespace Extensions {

/// Empty for a member without a description.
template <typename T>
QString GetDescription(T value) {
    for (const auto& row : Descriptions(value)) {
        if (row.value == value) return QString::fromUtf8(row.description);
    }
    return {};
}

/// A command's description without "control.", which is the name of its reply.
template <typename T>
QString GetName(T value) {
    return GetDescription(value).remove("control.");
}

template <typename T>
concept Nullable = std::is_pointer_v<T> || requires(T value) {
    value.get();
} || requires(T value) {
    value.isNull(), *value;
};

/// The best element, where `predicate(key, bestKey)` says that a later one is better. Null elements and null keys are
/// skipped. With nothing left, pointers give null and plain values throw.
template <std::ranges::forward_range Source, typename KeySelector, typename Predicate>
auto ArgBy(const Source& source, KeySelector keySelector, Predicate predicate) {
    using Element = std::ranges::range_value_t<Source>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector, const Element&>>;
    std::optional<std::pair<Element, Key>> best;
    for (const Element& element : source) {
        if constexpr (Nullable<Element>) {
            if (!element) continue;
        }
        Key key = std::invoke(keySelector, element);
        if constexpr (Nullable<Key>) {
            if (!key) continue;
        }
        if (!best || predicate(key, best->second)) best.emplace(element, std::move(key));
    }
    if (best) return best->first;
    if constexpr (Nullable<Element>) return Element{};
    throw std::invalid_argument("Sequence contains no elements");
}

/// The first element with the greatest key.
template <std::ranges::forward_range Source, typename KeySelector, typename Less = std::less<>>
auto MaxBy(const Source& source, KeySelector keySelector, Less comparer = {}) {
    return ArgBy(source, keySelector, [&](const auto& key, const auto& bestKey) { return comparer(bestKey, key); });
}

template <std::ranges::forward_range Source>
std::ranges::range_value_t<Source> Random(const Source& source) {
    const int count = int(std::ranges::distance(source));
    if (count == 0) throw std::out_of_range("Cannot pick from an empty sequence");
    return *std::ranges::next(std::ranges::begin(source), GameRandom().bounded(count));
}

/// Destroys the item's children at the end of the frame.
QQuickItem* Clear(QQuickItem* transform);

/// Only the children that carry a component T.
template <typename T>
QQuickItem* Clear(QQuickItem* transform) {
    for (QQuickItem* child : transform->childItems()) {
        if (child->findChild<T*>({}, Qt::FindDirectChildrenOnly)) Destroy(child);
    }
    return transform;
}

/// Half-second slides off the canvas, and back to the middle of the parent.
void DoMoveTop(QQuickItem* transform);
void DoMoveBottom(QQuickItem* transform);
void DoMoveLeft(QQuickItem* transform);
void DoMoveRight(QQuickItem* transform);
void DoMoveCenter(QQuickItem* transform);

void TextColorAccept(QQuickItem* text);
void TextColorReject(QQuickItem* text);
void TextColorPending(QQuickItem* text);

/// Whether the two items overlap on the canvas. Touching is not overlapping.
bool RectOverlaps(const QQuickItem* rectTrans1, const QQuickItem* rectTrans2);

}  // namespace Extensions
