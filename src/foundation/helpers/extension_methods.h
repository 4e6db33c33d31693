#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <utility>

#include "engine/random.h"

namespace ExtensionMethods {

template <typename List>
void Swap(List& list, qsizetype index1, qsizetype index2) {
    std::swap(list[index1], list[index2]);
}

template <typename List>
void Shuffle(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count - 1; ++i) Swap(list, i, GameRandom().bounded(i, count));
}

/// A copy that is transparent outside the inscribed circle.
QImage RoundCrop(const QImage& sourceTexture);

/// The piece between the first and the second match of the regular expression; empty without a match.
QString JsonToString(const QString& target, const QString& separator = "\"");

/// Short money text: "999", "1.5K", "25L", "1Cr".
QString ConvertToCurrency(int amount);
QString ConvertToCurrency(float amount);

/// Indian digit groups from five digits on: "1,00,000".
QString ConvertToIndian(int amount);
QString ConvertToIndian(float amount);

/// The local time of a count of milliseconds since 1970; invalid for a text that is no such number.
QDateTime FromUnixTime(qint64 unixTime);
QDateTime FromUnixTime(const QString& unixTime);

}  // namespace ExtensionMethods
