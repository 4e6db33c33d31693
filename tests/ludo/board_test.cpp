/*
 * Plays offline Ludo games on the loaded scene and checks the positions held for each player, the
 * places where the token items are drawn, and what is seen and heard. The tests fill GameData,
 * load the scene, set tokens with Arrange, then feed dice values through Roll and tap a token
 * where more than one can move. Loading the scene again starts a new game, which several tests use
 * to run case after case. Positions run from 0 in the yard to 57 at home.
 */
#include <QLineF>

#include "engine/widgets.h"
#include "engine/world.h"
#include "ludo/board/ludo_path_manager.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "platform/preferences.h"
#include "support/ludo_player.h"

using Ludo::Data::Color;
using Ludo::Data::TokenState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class LudoBoard : public Driver {
protected:
    void PassAndPlay(int players) {
        GameData::PassAndPlay(players, {"Asha", "Bala", "Chitra", "Dev"});
        Load("Ludo");
        Frame();
    }

    void AgainstRobots(int players) {
        GameData::PlayWithRobot(players);
        Load("Ludo");
        Frame();
    }

    static LudoEntity* Player(int index) { return LudoPlayer::Player(QString::number(index)); }
    static QPointF PlaceOf(int player, int id) { return WorldPosition(LudoPlayer::TokenItem(Player(player), id)); }
    static SpriteAtlasAnimator* Animator(int player, int id) {
        return Find<SpriteAtlasAnimator>(LudoPlayer::TokenItem(Player(player), id));
    }

    LudoPlayer ludo{*this};
};

}  // namespace

// Position p of a seat lies at index p - 1 + 13 * seat on the 52-square track, wrapping round, and
// 52 to 57 lie on the seat's own home column. For seat 1, going from 37 to 42 enters positions 38
// to 42, which are indexes 50, 51, 0, 1 and 2. The start is left out, except when from equals to,
// which gives the one square the token stands on.
TEST_F(LudoBoard, PathsLeaveTheStartOutAndTurnIntoTheHomeColumn) {
    PassAndPlay(2);
    const LudoPathManager& paths = *LudoPathManager::Instance;
    const auto& track = paths.commonPath;
    const struct {
        int from, to, seat;
        LudoPathManager::Path path;
    } cases[] = {
        {10, 13, 0, track.mid(10, 3)},
        {37, 42, 1, track.last(2) + track.first(3)},
        {39, 52, 1, track.first(12) + paths.playerPath1.first(1)},
        {51, 52, 0, paths.playerPath0.first(1)},
        {53, 57, 3, paths.playerPath3.last(4)},
        {20, 20, 2, track.mid(45, 1)},
        {55, 55, 2, paths.playerPath2.mid(3, 1)},
    };
    for (const auto& [from, to, seat, path] : cases) EXPECT_EQ(paths.GetForwardPath(from, to, seat), path) << from;
    // Going back from position 3 of seat 3 starts at index 3 - 1 + 39 = 41 and includes that
    // square, unlike a forward path.
    EXPECT_THAT(paths.GetReversePath(3, 3), ElementsAre(track[41], track[40], track[39]));
}

TEST_F(LudoBoard, EverySeatsTokensStandInTheYardOfTheirColour) {
    const QHash<QString, int> hues{{"Green", 143}, {"Yellow", 44}, {"Blue", 211}, {"Red", 357}};
    for (const Color own : {Color::Green, Color::Yellow, Color::Blue, Color::Red}) {
        GameData::SelectedColor = own;
        PassAndPlay(4);
        const QImage screen = Stage::Instance().window().grabWindow();
        EXPECT_EQ(Animator(0, 0)->color, own);
        for (int player = 0; player < 4; ++player) {
            const QString color = NameOf(Animator(player, 0)->color);
            // Two squares beside the first token lies the yard's coloured rim.
            const QPoint rim = PointOf(LudoPlayer::TokenItem(Player(player), 0), {-1.4, 1.4});
            EXPECT_NEAR(screen.pixelColor(rim).hue(), hues[color], 6) << color.toStdString();
            EXPECT_TRUE(Sprite(Animator(player, 0)->item()).path().contains(color));
        }
    }
    EXPECT_TRUE(Sprite(Player(0)->ludoPlayerView().value->turnHighlightIndicator).path().contains("Red"));
}

TEST_F(LudoBoard, EveryCaptureHappensOnTheSquareWhereTheVictimIsDrawn) {
    // Maps a player's index to its board slot: with four players, the second sits opposite the
    // first.
    constexpr int Slots[] = {0, 2, 1, 3};
    for (int attacker = 0; attacker < 4; ++attacker) {
        for (int victim = 0; victim < 4; ++victim) {
            if (victim == attacker) continue;
            SCOPED_TRACE(testing::Message() << attacker << " captures " << victim);
            PassAndPlay(4);
            while (!Player(attacker)->isPlayerTurn()) ludo.Roll(1);
            std::vector<LudoPlayer::Positions> positions(4);
            positions[attacker][0] = 3;
            // The attacker lands on its own 6, and this is the same square counted from the
            // victim's start, slots being 13 squares apart. Attacker 0 against victim 1 gives 6 +
            // 13 * (0 - 2 + 4) = 32; the 4 keeps the difference from going negative.
            positions[victim][2] = (6 + 13 * (Slots[attacker] - Slots[victim] + 4)) % 52;
            ludo.Arrange(positions);
            // Read before the roll, since the captured token is back in the yard afterwards and
            // its item no longer marks the square.
            const QPointF square = PlaceOf(victim, 2);

            ludo.Roll(3);
            WaitFor([&] { return Animator(victim, 2)->state() == TokenState::Cut; });
            ludo.WaitForRest();
            EXPECT_LT(QLineF(PlaceOf(attacker, 0), square).length(), 0.01);
            EXPECT_EQ(LudoPlayer::PositionsOf(Player(victim))[2], 0);
            EXPECT_THAT(LudoPlayer::Misplaced(), IsEmpty());
        }
    }
    EXPECT_EQ(sounds.count("token_kill"), 12);
}

TEST_F(LudoBoard, TokensOnOneSquareShrinkAndSpreadUntilOneLeaves) {
    PassAndPlay(2);
    // Position 9 of the first player and 35 of the second are one square: 9 - 1 = 8, and 35 - 1 +
    // 26 = 60, which wraps to 8. The two share it without a capture.
    ludo.Arrange({{9, 6, 0, 0}, {35, 0, 0, 0}});
    EXPECT_NEAR(std::abs(PlaceOf(0, 0).x() - PlaceOf(1, 0).x()), 0.2, 0.001);
    EXPECT_DOUBLE_EQ(LudoPlayer::TokenItem(Player(1), 0)->scale(), 0.4);

    ludo.Roll(3);
    sounds.clear();
    ludo.TapToken(Player(0), 1);
    ludo.WaitForRest();
    EXPECT_THAT(sounds, ElementsAre("own_turn", "token_move", "token_move", "safe_position_ludo"));
    EXPECT_NEAR(LudoPlayer::TokenItem(Player(1), 0)->scale(), 0.8 / 3, 0.001);

    // This roll is the second player's and takes its only token on the track from 35 to 36. The
    // next is the first player's again, whose two tokens both stand on 9, so a tap has to choose.
    ludo.Roll(1);
    ludo.Roll(2);
    ludo.TapToken(Player(0), 0);
    ludo.WaitForRest();
    EXPECT_THAT(LudoPlayer::PositionsOf(Player(0)), ElementsAre(11, 9, 0, 0));
    EXPECT_THAT(LudoPlayer::Misplaced(), IsEmpty());
}

TEST_F(LudoBoard, ATapGoesToTheNearestOfTwoNeighboursAndOneRollMovesOneToken) {
    for (const int tapped : {0, 1}) {
        PassAndPlay(2);
        ludo.Arrange({{2, 3, 0, 0}});
        const auto token = [](int id) { return LudoPlayer::TokenItem(Player(0), id); };
        EXPECT_GT(SiblingIndex(token(0)), SiblingIndex(token(1))) << "the lower one is drawn in front";
        ludo.Roll(4);
        Wait(1);
        EXPECT_TRUE(Sees("Tap a token to move"));
        EXPECT_EQ(Animator(0, 0)->state(), TokenState::Hint);

        // Both buttons cover this point, and the second tap comes within the same frame.
        const QPoint near = PointOf(token(tapped), {0.5, tapped == 0 ? 0.2 : 0.8});
        QQuickItem* other = Find<TokenView>(token(1 - tapped))->button;
        // Clicks the other token's button once the tapped one is switched off. The queued
        // connection delivers that click after the first tap's own handler has returned, so it
        // meets whatever the first tap left behind.
        const auto tapOther = QObject::connect(
            Find<TokenView>(token(tapped))->button, &QQuickItem::enabledChanged, other,
            [=] { QMetaObject::invokeMethod(other, "clicked"); }, Qt::QueuedConnection);
        TapAt(near);
        QObject::disconnect(tapOther);
        ludo.WaitForRest();
        EXPECT_THAT(LudoPlayer::PositionsOf(Player(0)), ElementsAre(tapped ? 2 : 6, tapped ? 7 : 3, 0, 0));
        EXPECT_EQ(Animator(0, 1 - tapped)->state(), TokenState::Idle);
    }
}

TEST_F(LudoBoard, ATokenMovedAgainWhileStillWalkingEndsOnItsSquare) {
    PassAndPlay(2);
    // With the other three at home only this token can move, so neither roll needs a tap. The six
    // grants another roll, and 10 + 6 + 1 = 17.
    ludo.Arrange({{10, 57, 57, 57}});
    ludo.Roll(6);
    ludo.Roll(1);
    Wait(3);
    EXPECT_EQ(LudoPlayer::PositionsOf(Player(0))[0], 17);
    EXPECT_THAT(LudoPlayer::Misplaced(), IsEmpty());
}

TEST_F(LudoBoard, ATokenThatComesHomeCheersAndThenJoinsTheOthers) {
    PassAndPlay(2);
    ludo.Arrange({{57, 55, 0, 0}});
    sounds.clear();
    ludo.Roll(2);
    WaitFor([] { return Animator(0, 1)->state() == TokenState::Win; });
    EXPECT_THAT(sounds, Contains("token_reach_home"));
    WaitFor([] { return Animator(0, 1)->state() == TokenState::Idle; });
    EXPECT_THAT(LudoPlayer::Misplaced(), IsEmpty());
}

TEST_F(LudoBoard, TheDiceTumblesBeforeItShowsItsFaceAndASixGlows) {
    PassAndPlay(2);
    EXPECT_THAT(Texts("prompt"), ElementsAre("Asha", "Tap the dice to roll"));
    EXPECT_FALSE(CanTap("seat2 > dice") || Sees("turnTimer") || Sees("timeoutDot") || Sees("openChat"));
    const DiceView& dice = *Player(0)->ludoPlayerView().value->diceView;
    ludo.Roll(6);
    Wait(0.3);
    EXPECT_FALSE(dice.diceImage->isVisible() || CanTap("dice"));
    Wait(0.5);
    EXPECT_TRUE(dice.diceImage->isVisible());
    EXPECT_EQ(Sprite(dice.diceImage).fileName(), "6.svg");
    EXPECT_EQ(dice.goodDiceIndicator->opacity(), 1);
    Wait(2);
    EXPECT_EQ(dice.goodDiceIndicator->opacity(), 0);
}

TEST_F(LudoBoard, EveryCharacterHasFramesForEveryStateAndAnUnknownOneIsTheBoy) {
    PassAndPlay(2);
    const LudoCharacterData& data = *LudoCharacterData::Instance();
    for (const QString name : {"Boy", "Girl", "Ninja", "Tiger"}) {
        for (int color = 0; color < 4; ++color) {
            for (int state = 0; state < 5; ++state) {
                const QList<QUrl> frames = data.Frames(name, Color(color), TokenState(state));
                ASSERT_GT(frames.size(), 1);
                EXPECT_TRUE(frames.last().path().contains(name));
                EXPECT_FALSE(QImage(':' + frames.last().path()).isNull());
            }
        }
    }
    // A stored name that is no character falls back to Boy. The slashes make the match a whole
    // folder name.
    for (const auto& [chosen, shown] : {std::pair{"Ninja", "/Ninja/"}, {"../emoji", "/Boy/"}}) {
        Preferences::SetString("Character", chosen);
        PassAndPlay(2);
        EXPECT_TRUE(Sprite(Animator(1, 3)->item()).path().contains(shown)) << chosen;
    }
}

TEST_F(LudoBoard, ARobotRollsAndMovesAfterTwoSecondsEachAndItsFinishLetsPlayGoOn) {
    AgainstRobots(2);
    // The human has no token that a one can move, so the turn goes straight to the robot. Its last
    // token needs exactly 54 + 3 = 57 to finish.
    ludo.Arrange({{}, {57, 57, 57, 54}});
    ludo.Roll(1);
    Wait(1.8);
    EXPECT_FALSE(Player(1)->hasLastDiceNumber() || CanTap("dice"));
    // The robot has yet to roll at this point, so the value set here is the one it gets. Its move
    // follows about two seconds after the roll, which is why it is no winner yet below.
    LudoPlayer::Rig(3);
    Wait(2);
    EXPECT_EQ(Player(1)->lastDiceNumber().Value, 3);
    EXPECT_FALSE(Player(1)->isWinner());
    WaitToSee("lose", 2.5);
    EXPECT_THAT(sounds, Contains("opponent_win"));
    Back();
    ludo.Roll(6);
    ludo.TapToken(Player(0), 0);
    EXPECT_EQ(LudoPlayer::PositionsOf(Player(0))[0], 1);
}

TEST_F(LudoBoard, WhatWasPendingEndsWithTheScene) {
    // An automatic move, a robot's roll, and a result dialog.
    const std::pair<LudoPlayer::Positions, double> cases[] = {{{5}, 0.1}, {{}, 0.1}, {{57, 57, 57, 56}, 0.7}};
    for (const auto& [positions, seconds] : cases) {
        AgainstRobots(2);
        ludo.Arrange({positions});
        ludo.Roll(1);
        // Each wait stops short of the pending step: the move from 5 to 6, the robot's roll after
        // a one that moves nothing, and the dialog after 56 + 1 = 57.
        Wait(seconds);
        AgainstRobots(2);
        // Long enough for the pending step to come due; had it survived the reload, it would show
        // up as a roll or a moved token in the new game.
        Wait(6, 0.1);
        EXPECT_TRUE(CanTap("seat0 > dice"));
        EXPECT_FALSE(Player(1)->hasLastDiceNumber());
        EXPECT_THAT(LudoPlayer::PositionsOf(Player(0)), ElementsAre(0, 0, 0, 0));
    }
    EXPECT_THAT(log,
                Not(Contains(testing::ResultOf([](const QString& line) { return line.contains("dropped"); }, true))));
}

TEST_F(LudoBoard, ThreePlayersAreRankedOnlyWhenOneIsLeftAndCanPlayAgain) {
    PassAndPlay(3);
    // Turns go by slot, not by index, so Chitra in slot 1 plays before Bala in slot 2 and takes
    // first place. Asha's one moves nothing, and the ranking waits for Bala's finish.
    ludo.Arrange({{}, {57, 57, 57, 56}, {57, 57, 57, 56}});
    ludo.Roll(1);
    ludo.Roll(1);
    Wait(4);
    EXPECT_FALSE(Sees("result"));
    ludo.Roll(1);
    WaitToSee("ranks");
    EXPECT_THAT(Texts("ranks"), ElementsAre("1", "Chitra", "2", "Bala", "3", "Asha"));

    Tap("Play Again");
    WaitToSee("Tap the dice to roll");
    EXPECT_EQ(LudoPlayer::Players().size(), 3u);
    EXPECT_THAT(LudoPlayer::PositionsOf(Player(1)), ElementsAre(0, 0, 0, 0));
}
