/*
 * Works out Ludo moves, captures and threats from the token positions alone. Players count from
 * their own start, so tokens of different players can be compared only after Square has put them
 * on the shared track. Apply carries a move out without checking it, so the move must come from
 * Moves on the board as it stands.
 */
#include "server/ludo/board.h"

#include <algorithm>
#include <numeric>

namespace Server::Ludo {

namespace {

constexpr int kSquares = 52;
constexpr int kSquaresPerSide = 13;

bool IsOnTrack(int position) { return position > kYard && position < kSquares; }

// Places 1 and 9 in each stretch of 13 are safe: 14 % 13 = 1, so 14 is safe and 15 is not.
bool IsExposed(int position) {
    const int place = position % kSquaresPerSide;
    return IsOnTrack(position) && place != 1 && place != 9;
}

// Slot 2 at position 42 shares a square with slot 0 at 16: 42 + 26 = 68, and 68 % 52 = 16.
int Square(int slot, int position) { return (position + kSquaresPerSide * slot) % kSquares; }

}  // namespace

std::vector<Move> Board::Moves(int slot, int dice) const {
    std::vector<Move> moves;
    for (int token = 0; const int from : players.at(slot)) {
        const int to = from == kYard ? 1 : from + dice;
        if (from == kYard ? dice == 6 : to <= kHome) moves.push_back({token, from, to, VictimAt(slot, to)});
        ++token;
    }
    return moves;
}

void Board::Apply(int slot, const Move& move) {
    players.at(slot)[move.token] = move.to;
    if (move.victim) players.at(move.victim->slot)[move.victim->token] = kYard;
}

bool Board::HasWon(int slot) const { return std::ranges::min(players.at(slot)) == kHome; }

int Board::Leader() const {
    const auto progress = [](const auto& player) { return std::reduce(player.second.begin(), player.second.end()); };
    // On equal sums the lowest seat number leads. The map must not be empty.
    return std::ranges::max_element(players, {}, progress)->first;
}

Move Board::BestMove(int slot, const std::vector<Move>& moves) const {
    return std::ranges::max(moves, {}, [&](const Move& move) {
        // Capturing on 16 a token that stands at its own 42 starts from 16 + 400 + 42 = 458,
        // reaching home from 57 + 300 = 357. Equal scores go to the earlier move.
        int worth = move.to;
        if (move.victim) worth += 400 + move.victim->position;
        if (move.to == kHome) worth += 300;
        if (move.from == kYard) worth += 200;
        if (IsThreatened(slot, move.from)) worth += 100 + move.from;
        if (IsThreatened(slot, move.to)) worth -= 100 + move.to;
        if (IsExposed(move.from) && !IsExposed(move.to)) worth += 60;
        return worth;
    });
}

std::optional<Move::Victim> Board::VictimAt(int slot, int position) const {
    if (!IsExposed(position)) return std::nullopt;
    std::vector<Move::Victim> there;
    for (const auto& [other, tokens] : players) {
        for (int token = 0; token < std::ssize(tokens); ++token) {
            if (other != slot && IsOnTrack(tokens[token]) && Square(other, tokens[token]) == Square(slot, position)) {
                there.push_back({other, token, tokens[token]});
            }
        }
    }
    // Two tokens protect each other even if they belong to different opponents.
    return there.size() == 1 ? std::optional(there.front()) : std::nullopt;
}

bool Board::IsThreatened(int slot, int position) const {
    if (!IsExposed(position)) return false;
    for (const auto& [other, tokens] : players) {
        for (const int from : tokens) {
            // Adding 52 keeps the distance from going negative across the end of the track. A
            // token at 49 is no threat 4 squares ahead, as 49 + 4 = 53 lies in its home column.
            const int distance = (Square(slot, position) - Square(other, from) + kSquares) % kSquares;
            if (other != slot && from != kYard && distance >= 1 && distance <= 6 && IsOnTrack(from + distance)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Server::Ludo
