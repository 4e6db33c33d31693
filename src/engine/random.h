#pragma once

#include <QRandomGenerator>

/// The one source of game randomness; tests seed it. Secrets use QRandomGenerator::system().
inline QRandomGenerator& GameRandom() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

/// Uniform in [low, high).
inline double RandomRange(double low, double high) { return low + GameRandom().bounded(high - low); }
