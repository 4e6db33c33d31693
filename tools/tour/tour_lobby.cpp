/*
 * Tours the lobby as a guest: home and profile, the pickers for public tables, play with friends
 * or offline, and the message shown when the region could not be checked. Each leg signs in for
 * itself and uses Back to leave one page before opening another. What taps would not bring about,
 * such as huge balances or other players waiting, comes from the server's side through Send or an
 * override.
 */
#include "foundation/language/language_manager.h"
#include "support/lobby_roads.h"
#include "tour.h"

TEST_F(Tour, LobbyHome) {
    SignInAsGuest();
    Shot("lobby-home");
    // With no page open, Back asks about leaving the game, and No stays in the lobby for the rest
    // of the leg.
    Back();
    Shot("lobby-exit");
    Tap("No");
    Tap("profile");
    Shot("lobby-profile");
    Tap("Logout");
    WaitToSee("choice");
    Shot("lobby-guest-log-out");
    Tap("choice > Cancel");
    Tap("My details");
    Shot("lobby-profile-details");
    Back();
    Back();

    // A long name and nine-digit wallets strain the layout: 987654321 is nearly 99 crore.
    OwnUser().Send("sync_profile", {{"displayName", "Venkatanarasimha Rajuvaripeta"},
                                    {"mainWallet", 987654321},
                                    {"winWallet", 123456789},
                                    {"extraWallet", 55555555}});
    Common::Language::LanguageManager::SetLanguage(2);
    Shot("lobby-home-hindi-crores");
}

TEST_F(Tour, LobbyPublicTables) {
    SignInAsGuest();
    Tap("ludoOnline");
    LobbyRoads::ChooseStake(*this, "50");
    Shot("lobby-ludo-picker");
    Tap("red");
    Tap("4 Players");
    LobbyRoads::ChooseStake(*this, "250");
    Shot("lobby-ludo-picker-offer");
    Tap("waitingList");
    Shot("lobby-waiting-list-empty");
    // The list is pushed to the page that is already open. Its data is a string of JSON, not a
    // nested array.
    OwnUser().Send("waiting_count",
                   {{"data", R"([{"players":2,"roomFee":10,"count":1},{"players":4,"roomFee":50,"count":3},
                                                  {"players":4,"roomFee":1000,"count":2}])"}});
    Shot("lobby-waiting-list");
    Back();
    Back();

    server->http.overrides["/api/offer/join_table_offer"] = Server::Response{200, R"({"status":1,"data":[]})"};
    Tap("ludoOnline");
    Shot("lobby-ludo-picker-empty");
    Back();
    Tap("rummyOnline");
    LobbyRoads::ChooseStake(*this, "5");
    Shot("lobby-rummy-picker");
}

TEST_F(Tour, LobbyFriendsAndOffline) {
    SignInAsGuest();
    Tap("ludoComputer");
    Shot("lobby-computer");
    Back();
    Tap("ludoPass");
    Shot("lobby-pass-and-play");
    Back();

    Tap("ludoFriends");
    Shot("lobby-ludo-friends");
    Tap("create");
    Shot("lobby-private-table");
    Tap("shareCode");
    Shot("lobby-share-code");
    // Three pages lie on top of each other by now: friends, private table and share code.
    for (int open = 3; open > 0; --open) Back();
    Tap("rummyFriends");
    Shot("lobby-rummy-friends");
    Tap("create");
    Shot("lobby-rummy-private-picker");
}

TEST_F(Tour, LobbyBeforeTheRegionIsChecked) {
    // Set before sign-in, so that no earlier check can succeed and settle the region.
    server->http.overrides["/api/check_state"] = Server::Response{500, "<html>"};
    SignInAsGuest();
    Wait(5);
    Tap("ludoOnline");
    Wait(1);
    LobbyRoads::ChooseStake(*this, "10");
    Tap("play");
    WaitToSee("We could not check that play for money is allowed where you are. Check your connection and try again.");
    Shot("lobby-region-unchecked");
}
