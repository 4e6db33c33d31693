#pragma once

#include <QList>
#include <QString>
#include <memory>

class SFSObject;

namespace Ludo {

/// The move that a hint offers.
struct HintData {
    int position = 0;
    int prevPosition = 0;
    /// The token captured on arrival, or -1.
    int killTokenId = 0;
    QString killPlayerId;

    QString ToString() const;
};

struct Token;
/// Token records are shared: a view changes the very record that its player's list holds.
using TokenPtr = std::shared_ptr<Token>;
using TokenList = QList<TokenPtr>;

/// One token. Positions count from its owner's start: 0 yard, 1 to 51 track, 52 to 56 home column, 57 home.
struct Token {
    static constexpr int WonPosition = 57;

    int id = 0;
    /// Set offline only.
    QString playerId;
    int position = 0;
    int prevPosition = 0;
    /// It can be moved with the current roll.
    bool hint = false;
    bool move = false;
    /// For a captured token, the squares that the capturing one travels first.
    int delayCount = 0;
    std::shared_ptr<HintData> hintData;

    /// Null, with a line in the log, when a key is missing or has another type.
    static TokenPtr FromSfsObject(const SFSObject& sfsObject);

    bool IsSafePosition() const { return IsSafePosition(position); }
    static bool IsSafePosition(int newPosition) {
        return newPosition % 13 == 1 || newPosition % 13 == 9 || newPosition > 51;
    }
    /// The track square in the numbering that all seats share, 0 to 51. Means nothing off the track.
    int GetGlobalPosition(int playerSlot) const { return GetGlobalPosition(playerSlot, position); }
    static int GetGlobalPosition(int playerSlot, int newPosition) { return (newPosition + playerSlot * 13) % 52; }

    /// Compares `position`, `prevPosition`, `move` and `hint` only.
    bool EqualsValues(const Token& token) const;
    /// The copy shares `hintData`.
    TokenPtr Clone() const { return std::make_shared<Token>(*this); }
    QString ToString() const;
};

}  // namespace Ludo
