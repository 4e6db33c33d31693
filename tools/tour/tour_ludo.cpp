/*
 * Takes pictures of Ludo against robots, passed around one device, online, and at a friends'
 * table. The first two legs arrange the tokens and choose the rolls, so that hints, captures and
 * wins come quickly. The online leg plays a whole game, and the last one directs two friends who
 * join by code, chat and leave on cue.
 */
#include <QJsonArray>

#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/lobby_roads.h"
#include "support/ludo_friend.h"
#include "support/ludo_player.h"
#include "tour.h"

TEST_F(Tour, LudoAgainstRobots) {
    LudoPlayer ludo(*this);
    SignInAsGuest();
    LobbyRoads::PlayLudoWithRobots(*this, 4);
    Shot("ludo-start");
    ludo.Arrange({{0, 9, 20, 54}, {0, 0, 35, 12}, {57, 13, 0, 53}, {0, 1, 1, 30}});
    Shot("ludo-stacks", 1.5);
    ludo.Roll(6);
    Shot("ludo-hints", 1);
    ludo.TapToken(ludo.Me(), 2);
    Shot("ludo-capture", 1.2);
    Back();
    Shot("ludo-leave");
    Tap("No");
    // Three tokens are home at 57 and the last is at 56, so a roll of 1 wins.
    ludo.Arrange({{57, 57, 57, 56}});
    ludo.Roll(1);
    WaitToSee("robotWin");
    Shot("ludo-robot-win");
}

TEST_F(Tour, LudoPassAndPlay) {
    LudoPlayer ludo(*this);
    SignInAsGuest();
    Preferences::SetString("Character", "Tiger");
    LobbyRoads::PassAndPlay(*this, {"Asha", "Vikramaditya", "Meera", "Kabir"});
    ludo.Roll(2);
    Shot("ludo-pass-and-play", 2);
    ludo.Arrange({{3, 0, 0, 22}, {57, 57, 57, 56}, {57, 57, 57, 56}, {57, 57, 57, 56}});
    // The roll of 2 has passed the turn on from the first seat. Each of the other three needs 56 +
    // 1 = 57, so three rolls of 1 rank them all and leave the first seat last.
    for (int finisher = 0; finisher < 3; ++finisher) ludo.Roll(1);
    WaitToSee("passAndPlay");
    Shot("ludo-ranking");
}

TEST_F(Tour, LudoOnline) {
    LudoPlayer ludo(*this);
    SignInAsGuest();
    LobbyRoads::PlayLudoOnline(*this, 50, 4, "red");
    Shot("ludo-waiting");
    WaitToSee("countDown");
    Shot("ludo-count-down");
    // 950 appears once the stake of 50 has left the seat's chips.
    WaitToSee("seat0 > chips > 950");
    Shot("ludo-boot", 0.9);
    const double until = FrameClock::Time() + 240;
    // Waiting for the dice as well as the 240 seconds makes the picture fall on the player's own
    // turn.
    ludo.PlayUntil([&] { return FrameClock::Time() > until && CanTap("dice"); });
    Shot("ludo-online", 3);
    ludo.PlayUntil([this] { return Sees("result"); });
    Shot("ludo-online-result");
}

TEST_F(Tour, LudoWithFriends) {
    SignInAsGuest();
    LudoFriend meera(*this, "Meera"), kabir(*this, "Kabir", "Ninja");
    const QString code = LobbyRoads::CreateLudoTable(*this, 100, 4);
    LobbyRoads::JoinOwnTable(*this);
    WaitToSee("waitingSeat");
    meera.Join(code);
    Shot("ludo-private-waiting");
    Settings::Set("providers.facebookFriends", QJsonArray{"Kabir", "Tara Menon", "Veer Singh"});
    Tap("Friends");
    Shot("ludo-friends");
    Back();
    kabir.Join(code);
    // The table seats four but only three have come, so it has to be started by hand.
    Tap("Start Game");
    WaitToSee("prompt");

    Tap("openChat");
    Type("message", "Good luck, you two!");
    Shot("ludo-chat");
    Tap("send");
    meera.Say("You will need it more than we do. Watch my sixes!");
    kabir.Emote("laugh");
    Shot("ludo-chat-bubbles");

    kabir.Leave();
    Shot("ludo-player-left", 13);
    // The server turns unreachable before the connections are cut; the other way round, the game
    // could be back before the picture.
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    Shot("ludo-reconnecting");
    server->zone.SetReachable(true);
    // Kabir has already left, so Meera's going leaves one player, who wins.
    meera.Leave();
    WaitToSee("win");
    Shot("ludo-win");
}
