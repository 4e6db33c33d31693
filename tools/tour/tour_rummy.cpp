/*
 * Plays Rummy through its endings: a drop, a won show, leaving during a show, and removal for
 * missed turns, both present and away. Each leg signs in and fixes the cards with Deal before it
 * joins a table, so that the hand is ready when play starts. The first leg also pictures grouping,
 * dragging and the histories along the way.
 */
#include "support/lobby_roads.h"
#include "support/rummy_player.h"
#include "tour.h"

TEST_F(Tour, RummyTable) {
    RummyPlayer me(*this);
    SignInAsGuest();
    me.Deal();
    LobbyRoads::PlayRummyOnline(*this, 2);
    WaitToSee("waiting");
    Shot("rummy-waiting");
    WaitToSee("countDown");
    Shot("rummy-count-down");
    me.WaitForTurn();
    Shot("rummy-dealt");

    me.Draw("openPile");
    me.Select("6D");
    Shot("rummy-discard");
    Tap("discard");
    Wait(1);
    me.Select("AS 2S 3S");
    Shot("rummy-grouping");
    Tap("group");
    me.WaitForTurn();
    Tap("openDiscards");
    Shot("rummy-discard-history");
    Back();

    // The drag is split into press, move and release so that the card can be pictured in the air,
    // a twelfth of the window's height above the ten of spades.
    Press(me.PointOf("7C"));
    MoveTo(me.PointOf("TS") - QPoint(0, Stage::Instance().window().height() / 12));
    Shot("rummy-drag");
    Release();
    Wait(0.3);
    Tap("drop");
    WaitToSee("result", 900, 0.2);
    Wait(1);
    Shot("rummy-result-dropped");
    // By the next count-down the dropped hand is over and can be opened as the last one.
    WaitToSee("countDown");
    Tap("openLastHand");
    Shot("rummy-last-hand");
    Back();
    Tap("openHistory");
    Shot("rummy-hand-history");
    Back();
    // The first Back closed the history; this one asks about leaving the table.
    Back();
    Shot("rummy-leave");
}

TEST_F(Tour, RummyWinAtAFullTable) {
    RummyPlayer me(*this);
    SignInAsGuest();
    me.Deal({RummyPlayer::NearlyComplete, "", "", "", "", ""}, "TC");
    LobbyRoads::PlayRummyOnline(*this, 5);
    me.WaitForTurn();
    me.CompleteTheHand();
    Shot("rummy-full-table");
    me.DragTo("2C", "showSpot");
    Shot("rummy-confirm");
    Tap("confirm");
    WaitToSee("declaring");
    Shot("rummy-declaring");
    WaitToSee("result", 30);
    Shot("rummy-result-won");
}

TEST_F(Tour, RummyLeaveDuringAShow) {
    RummyPlayer me(*this);
    SignInAsGuest();
    // The second hand is complete as dealt: ace to four of hearts, four to six of clubs, three
    // nines and three queens, 13 cards in all. The opponent can therefore show soon after the
    // player's first discard.
    me.Deal({RummyPlayer::NearlyComplete, "AH 2H 3H 4C 5C 6C 9D 9H 9S QD QH QS 4H"});
    LobbyRoads::PlayRummyOnline(*this, 2);
    me.WaitForTurn();
    me.Draw();
    me.DragTo("TC", "openPile");
    WaitToSee("declaring", 20);
    Wait(0.3);
    Tap("leave");
    WaitToSee("leaveDialog > Leaving now declares your cards as they are.");
    Shot("rummy-leave-declares");
}

TEST_F(Tour, RummyDroppedForMissedTurns) {
    RummyPlayer me(*this);
    SignInAsGuest();
    // Two deals are lined up, one for each table that this leg joins.
    for (int hand = 0; hand < 2; ++hand) me.Deal({RummyPlayer::NearlyComplete, RummyPlayer::Hopeless});
    LobbyRoads::PlayRummyOnline(*this, 2);
    me.WaitForTurn();
    // The player makes no move, so the turns run out until the table gives the seat up.
    WaitToSee("alert > Timeout", 100, 0.25);
    Shot("rummy-timeout");
    Tap("alert > OK");
    WaitForScene("Dashboard");

    // Away this time: the lobby says what became of the hand on coming back.
    LobbyRoads::PlayRummyOnline(*this, 2);
    me.WaitForTurn();
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    // The absence must outlast the missed turns, or the player would come back to a hand still in
    // play.
    Wait(180, 0.5);
    server->zone.SetReachable(true);
    WaitForScene("Dashboard", 60);
    WaitToSee("alert", 10, 0.25);
    Wait(1);
    Shot("lobby-away-notice");
}
