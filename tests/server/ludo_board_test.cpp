/*
 * Checks the Ludo rules on a bare board without server or clients: which moves a throw allows, and
 * which of them a house player picks. Each case sets up seat 0 against seat 2, opposite.
 */
#include <gtest/gtest.h>

#include "server/ludo/board.h"

namespace Server::Ludo {
namespace {

TEST(LudoBoard, OffersTheLegalMoves) {
    // Each seat counts from its own start: 0 is the yard, 57 is home. A move lists token, from, to
    // and captures as seat, token and position. Seat 2's squares lie 26 further on a ring of 52:
    // its 4 is our 30, and its 29 is 55 - 52 = 3.
    const struct {
        const char* rule;
        Board::Tokens own;
        Board::Tokens opposite;
        int dice;
        std::vector<Move> moves;
    } cases[] = {
        {"the yard is left on a six only", {0, 0, 57, 57}, {}, 5, {}},
        {"a six leads to the start", {0, 10, 57, 57}, {}, 6, {{0, 0, 1}, {1, 10, 16}}},
        {"home takes the exact number", {54, 55, 51, 57}, {}, 3, {{0, 54, 57}, {2, 51, 54}}},
        {"a lone token is captured", {26}, {0, 4}, 4, {{0, 26, 30, {{2, 1, 4}}}}},
        {"also past the end of the ring", {1}, {29}, 2, {{0, 1, 3, {{2, 0, 29}}}}},
        {"a pair protects itself", {26}, {4, 4}, 4, {{0, 26, 30}}},
        {"a start square is safe", {24}, {1}, 3, {{0, 24, 27}}},
        {"a star is safe", {5}, {35}, 4, {{0, 5, 9}}},
        {"the yard is no square", {24}, {0, 57, 57, 57}, 2, {{0, 24, 26}}},
        {"their home column is out of reach", {26}, {54}, 2, {{0, 26, 28}}},
        {"ours is off the track", {50}, {28}, 4, {{0, 50, 54}}},
    };
    for (const auto& each : cases) {
        const Board board{{{0, each.own}, {2, each.opposite}}};
        EXPECT_TRUE(board.Moves(0, each.dice) == each.moves) << each.rule;
    }
}

TEST(LudoBoard, TheHousePlaysSensibly) {
    const struct {
        const char* choice;
        Board::Tokens own;
        Board::Tokens opposite;
        int dice;
        int token;
    } cases[] = {
        {"captures before going home", {53, 26}, {4}, 4, 1},   {"goes home before running on", {40, 53}, {}, 4, 1},
        {"brings a token out", {40, 57, 0, 57}, {}, 6, 2},     {"flees from a chaser", {43, 32}, {1}, 4, 1},
        {"does not step in front of one", {25, 3}, {1}, 4, 1},
    };
    // Their 1 is our 27. A token on 32 stands five ahead of it and flees, while one on 25 would
    // land on 29, two ahead, so the other token moves.
    for (const auto& each : cases) {
        const Board board{{{0, each.own}, {2, each.opposite}}};
        EXPECT_EQ(board.BestMove(0, board.Moves(0, each.dice)).token, each.token) << each.choice;
    }
}

}  // namespace
}  // namespace Server::Ludo
