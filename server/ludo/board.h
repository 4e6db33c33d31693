#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Server::Ludo {

/// Positions count from the token's own start square: 0 is the yard, 1 to 51 the track, then the home column.
inline constexpr int kYard = 0;
inline constexpr int kHome = 57;

struct Move {
    struct Victim {
        int slot;
        int token;
        int position;
        bool operator==(const Victim&) const = default;
    };

    int token;
    int from;
    int to;
    std::optional<Victim> victim = {};

    bool operator==(const Move&) const = default;
};

/// Where the tokens stand, and how they may move. A token leaves the yard on a six and needs the exact number to get
/// home. It captures a lone opposing token outside the safe squares; two or more protect each other.
class Board {
public:
    using Tokens = std::array<int, 4>;

    /// By seat number.
    std::map<int, Tokens> players;

    std::vector<Move> Moves(int slot, int dice) const;
    void Apply(int slot, const Move& move);
    bool HasWon(int slot) const;
    /// The seat whose tokens have come furthest.
    int Leader() const;
    /// What a house player picks from at least one move.
    Move BestMove(int slot, const std::vector<Move>& moves) const;

private:
    std::optional<Move::Victim> VictimAt(int slot, int position) const;
    bool IsThreatened(int slot, int position) const;
};

}  // namespace Server::Ludo
