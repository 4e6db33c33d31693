/*
 * Plays the offline Ludo rules on entities in the shared ludo context, with rigged dice in place
 * of chance. Seat rebuilds the players, Roll throws for whoever is on turn and leaves hints on the
 * tokens, and Move carries out one of those hints and lets the rules pass the turn on. A Move
 * therefore needs a Roll before it, and a Roll needs a Seat. The tests of the board's geometry and
 * of token lists stand apart from this and work on plain values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineF>

#include "engine/random.h"
#include "ludo/offline/offline_service.h"
#include "ludo/rules/board_geometry.h"
#include "ludo/rules/token_list.h"
#include "support/ludo_player.h"

using namespace Ludo;
using testing::ElementsAre;
using Positions = LudoPlayer::Positions;

namespace {

// The contexts and the service are shared by the whole process, so a test may not count on a fresh
// board: it calls Seat first, and again for each case of a loop.
class OfflineRules : public testing::Test {
protected:
    /// Players "0" to "3" on the seats 0, 2, 1 and 3; the first is on turn.
    void Seat(const std::vector<Positions>& everyone) {
        // Takes away the players of the case before; otherwise the lookups by id and by turn would
        // find them too.
        contexts.ludo.Reset();
        rules.Initialize(contexts);
        for (int index = 0; const Positions& positions : everyone) {
            const QString id = QString::number(index);
            TokenList tokens;
            for (const int position : positions) {
                tokens << std::make_shared<Token>(
                    Token{.id = int(tokens.size()), .playerId = id, .position = position});
            }
            LudoEntity* player = contexts.ludo.CreateEntity();
            player->isPlayer(true);
            player->isPlayerTurn(index == 0);
            player->AddPlayerId(id);
            // The index steps on here, so the id and the turn flag above, which need the old
            // value, have to come first.
            player->AddSlot(std::array{0, 2, 1, 3}[index++]);
            player->AddPlayerTurnCount(0);
            player->AddPreviousDiceNumbers({});
            player->AddTokens(tokens);
            // The starting rank is the last place, 4 of 4, which is also what the player left over
            // at the end of a game is expected to hold.
            player->AddWinRank(int(everyone.size()));
        }
    }

    static LudoEntity* Player(int index) { return LudoPlayer::Player(QString::number(index)); }
    static TokenPtr TokenOf(int player, int id) { return FindToken(Player(player)->tokens().Value, id); }

    // Joins the ids of all players on turn, so two at once would give a text such as "01" and fail
    // the comparison, and a finished game gives an empty text.
    QString OnTurn() {
        QString ids;
        for (LudoEntity* player : contexts.ludo.GetEntities(LudoMatcher::PlayerTurn())) ids += player->playerId().Value;
        return ids;
    }

    void Roll(int face) {
        LudoPlayer::Rig(face);
        rules.RollDice(LudoPlayer::Player(OnTurn()));
    }

    /// Does what the token's view does, and then ends the move.
    void Move(int id) {
        // Read once and kept, since MoveToken may hand the turn to somebody else.
        const int player = OnTurn().toInt();
        // The target comes from the hint, so the last roll must have hinted this token.
        TokenOf(player, id)->position = TokenOf(player, id)->hintData->position;
        rules.MoveToken(Player(player), id);
    }

    Contexts& contexts = Contexts::sharedInstance();
    Offline::OfflineService& rules = Offline::OfflineService::Singleton;
};

SFSObject WireToken(int id, int position = 0) {
    return {{"id", id},      {"position", position}, {"prevPosition", 0},
            {"hint", false}, {"move", false},        {"delayCount", 0}};
}

TokenList Read(const SFSArray& tokens) { return ReadTokens(tokens).value(); }

}  // namespace

TEST(BoardGeometry, EverySeatWalksFromNeighbourToNeighbourWithoutMeetingASquareTwice) {
    for (int seat = 0; seat < 4; ++seat) {
        QList<QPointF> way;
        // Seats start 13 squares apart on a ring of 52 that counts from 1. For seat 3, position 13
        // gives (13 + 39 - 1) % 52 + 1 = 52, and position 14 wraps round to 1.
        for (int position = 1; position <= 51; ++position) way << Board::TrackCell((position + 13 * seat - 1) % 52 + 1);
        for (int entry = 0; entry < 6; ++entry) way << Board::HomeCell(seat, entry);
        for (int i = 1; i < way.size(); ++i) {
            // A step to the side is 1 long and a diagonal one about 1.41, so 1.5 admits both but
            // no skipped square.
            EXPECT_LT(QLineF(way[i - 1], way[i]).length(), 1.5) << seat << ", " << i;
            EXPECT_EQ(way.count(way[i]), 1) << seat << ", " << i;
        }
        EXPECT_EQ(way.last().manhattanLength(), 1);
    }
}

TEST_F(OfflineRules, TheDiceNeverStacksOwnTokensInTheOpenNorShowsAThirdSix) {
    // In the first case 3 is missing because 10 + 3 = 13 holds an own token, yet 10 + 4 = 14 may
    // be shared, as may 50 + 3 = 53 on the way home. With 2, 3, 6 and 8 each face would stack
    // somewhere, and then all six are allowed again. In the last case 1 to 5 would stack, so the
    // six stays although two sixes went before. Only the latest two rolls count: 6, 6, 1 bars
    // nothing.
    const struct {
        Positions positions;
        QList<int> earlierRolls;
        QList<int> faces;
    } cases[] = {
        {{10, 13, 0, 0}, {}, {1, 2, 4, 5, 6}},         {{10, 14, 0, 0}, {}, {1, 2, 3, 4, 5, 6}},
        {{20, 24, 30, 0}, {}, {1, 2, 3, 5}},           {{0, 4, 50, 53}, {}, {1, 2, 3, 4, 5, 6}},
        {{2, 3, 6, 8}, {}, {1, 2, 3, 4, 5, 6}},        {{0, 0, 0, 0}, {3, 6, 6}, {1, 2, 3, 4, 5}},
        {{0, 0, 0, 0}, {6, 6, 1}, {1, 2, 3, 4, 5, 6}}, {{2, 3, 5, 7}, {6, 6}, {6}},
    };
    for (const auto& [positions, earlierRolls, faces] : cases) {
        Seat({positions});
        Player(0)->ReplacePreviousDiceNumbers(earlierRolls);
        EXPECT_EQ(rules.GetAvailableMoves("0"), faces) << testing::PrintToString(positions);
    }
}

TEST_F(OfflineRules, ARollHintsTheTokensThatCanMoveAndWhatTheyWouldCapture) {
    // The second player's 42 is the first one's 16, and its 35 the safe square 9.
    const struct {
        // A six takes 0 out to 1, 10 to 16 and 3 to 9, but 55 would overshoot 57. The second
        // player sits two seats on, hence 42 + 26 - 52 = 16 and 35 + 26 - 52 = 9.
        int face;
        Positions targets;
        int victim;
    } cases[] = {{6, {1, 16, 9, -1}, 1}, {2, {-1, 12, 5, 57}, -1}, {3, {-1, 13, 6, -1}, -1}};
    for (const auto& [face, targets, victim] : cases) {
        Seat({{0, 10, 3, 55}, {35, 42, 0, 57}});
        Roll(face);
        for (int id = 0; id < 4; ++id) {
            const TokenPtr token = TokenOf(0, id);
            // Here -1 means no hint, and in the next check also a hint without a victim.
            EXPECT_EQ(token->hint ? token->hintData->position : -1, targets[id]) << face;
            EXPECT_EQ(token->hint ? token->hintData->killTokenId : -1, id == 1 ? victim : -1) << face;
        }
        EXPECT_EQ(OnTurn(), "0");
    }
}

TEST_F(OfflineRules, ASixACaptureOrComingHomeEarnsAnotherTurn) {
    // 12 + 4 = 16 meets the other's 42, and 54 + 3 = 57 is home. 10 + 2 = 12 is a plain move, and
    // 5 + 4 = 9 reaches the other's 35 on a safe square, where nothing is captured, so both pass
    // the turn.
    const struct {
        int from, face;
        const char* next;
    } cases[] = {{10, 6, "0"}, {12, 4, "0"}, {54, 3, "0"}, {10, 2, "1"}, {5, 4, "1"}};
    for (const auto& [from, face, next] : cases) {
        Seat({{from, 0, 0, 0}, {35, 42, 0, 0}});
        Roll(face);
        Move(0);
        EXPECT_EQ(OnTurn(), next) << from << " + " << face;
        EXPECT_TRUE(LudoPlayer::Player(next)->isEnableRoll());
    }
}

TEST_F(OfflineRules, TheTurnGoesRoundBySeatPastFinishersUntilOneIsLeft) {
    const Positions almostHome{57, 57, 57, 56};
    Seat({almostHome, almostHome, almostHome, almostHome});
    QStringList order;
    // Nobody but a player who rolls a 1 can move, from 56 to 57; the other faces pass the turn by
    // the roll alone, even the six. Players "2" and "3" come home first, so after "0" rolls the 3
    // the turn skips "2" and goes to "1", whose finish ends the game.
    for (const int face : {6, 1, 2, 1, 3, 1}) {
        order << OnTurn();
        Roll(face);
        if (face == 1) Move(3);
    }
    EXPECT_THAT(order, ElementsAre("0", "2", "1", "3", "0", "1"));
    EXPECT_EQ(OnTurn(), "");
    const auto rank = [](int player) { return Player(player)->winRank().Value; };
    EXPECT_THAT((std::array{rank(0), rank(1), rank(2), rank(3)}), ElementsAre(4, 3, 1, 2));
}

TEST_F(OfflineRules, ARobotPrefersACaptureThenTheYardThenSafety) {
    // With a six, 10 + 6 captures on 16 and wins over leaving the yard, which in turn wins over 34
    // + 6 = 40. With a four, 18 + 4 = 22, the square 9 of the next seat, is chosen although token
    // 2 is further on.
    const struct {
        Positions positions;
        int face, chosen;
    } cases[] = {{{0, 30, 10, 57}, 6, 2}, {{34, 0, 57, 57}, 6, 1}, {{28, 18, 36, 57}, 4, 1}};
    for (const auto& [positions, face, chosen] : cases) {
        Seat({positions, {42, 0, 0, 0}});
        Roll(face);
        EXPECT_EQ(rules.ChooseBestTokenForRobot(Player(0))->id, chosen) << testing::PrintToString(positions);
    }

    // Otherwise it takes the foremost six times in ten, and half of the remaining four.
    Seat({{17, 30, 57, 57}, {}});
    Roll(3);
    int foremost = 0;
    // Only tokens 0 and 1 can move, so the sum of the chosen ids counts how often the foremost,
    // token 1, was taken.
    for (int i = 0; i < 2000; ++i) foremost += rules.ChooseBestTokenForRobot(Player(0))->id;
    // The expected share is 0.6 + 0.4 / 2. Over 2000 draws its standard deviation is about 0.009,
    // so the tolerance is more than three of them.
    EXPECT_NEAR(foremost / 2000.0, 0.8, 0.03);
}

TEST_F(OfflineRules, ARobotThatFinishesKeepsItsRankAndRollsOnceMore) {
    Seat({{57, 57, 55, 57}, {}});
    Roll(2);
    rules.MoveRobotToken(Player(0), TokenOf(0, 2));
    EXPECT_TRUE(Player(0)->isWinner());
    // This is still the 2 that Seat gave. The turn stays as well, until a roll with nothing left
    // to move passes it on, even on a six.
    EXPECT_EQ(Player(0)->winRank().Value, 2);
    EXPECT_EQ(OnTurn(), "0");
    Roll(6);
    EXPECT_EQ(OnTurn(), "1");
}

TEST(TokenList, AMergeKeepsUnchangedRecordsAndMovesChangedOnesToTheEnd) {
    TokenList held = Read({WireToken(0), WireToken(1), WireToken(2), WireToken(3)});
    // Shares its pointers with the held list, so the comparison below tells a kept record from an
    // equal new one.
    const TokenList before = held;
    EXPECT_FALSE(MergeTokens(held, Read({WireToken(0), WireToken(1), WireToken(2), WireToken(3)})));
    const TokenList incoming = Read({WireToken(0), WireToken(1, 7), WireToken(2), WireToken(3)});
    EXPECT_TRUE(MergeTokens(held, incoming));
    EXPECT_THAT(held, ElementsAre(before[0], before[2], before[3], incoming[1]));

    // With a record missing, the lists differ in length, and the incoming one is taken over whole,
    // order and pointers included.
    held.removeLast();
    EXPECT_TRUE(MergeTokens(held, incoming));
    EXPECT_EQ(held, incoming);
}

TEST(TokenList, TokensThatDoNotFitTheBoardAreRefused) {
    const auto hinted = [](int position, int victim) {
        const SFSObject hint{
            {"position", position}, {"prevPosition", 0}, {"killTokenId", victim}, {"killPlayerId", ""}};
        return SFSObject(WireToken(1).Put("hint", true).Put("hintData", hint));
    };
    EXPECT_TRUE(ReadTokens(SFSArray{WireToken(0), hinted(57, 3)}));
    // Ids run from 0 to 3, positions from 0 to 57 and victims from -1 to 3. The plain WireToken(0)
    // is wrong only as a duplicate of the token put before it, and a set hint needs its hintData.
    const SFSValue broken[] = {WireToken(4),
                               WireToken(-1),
                               WireToken(0),
                               WireToken(1, 58),
                               WireToken(1).Put("prevPosition", -1),
                               WireToken(1).Put("hint", true),
                               hinted(58, -1),
                               hinted(5, 4),
                               "token"};
    for (const SFSValue& token : broken) EXPECT_FALSE(ReadTokens(SFSArray{WireToken(0), token})) << token.Dump();
    EXPECT_FALSE(ReadTokens(7));
}
