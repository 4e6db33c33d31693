/*
 * Pictures what the lobby offers besides its tables: free coins, leaderboard, tasks and wheel,
 * then the shop and offers, then the settings. The server's daily coins and starting wallet are
 * set before the guest signs in, as they decide what the new account is given. The leaderboard is
 * shown empty, then filled through the store without a game being played.
 */
#include "support/web_page.h"
#include "tour.h"

TEST_F(Tour, LobbyRewards) {
    server->settings.dailyCoins = 25;
    SignInAsGuest();
    WaitToSee("freeCoins");
    Shot("rewards-free-coins");
    Tap("Claim");
    Shot("rewards-coin-flight", 0.8);
    Wait(2);

    Tap("leaderboard");
    Shot("rewards-leaderboard-empty");
    Back();

    Server::Store& store = server->store;
    // A stake of 0 records a result without moving money.
    const auto play = [&](Server::AccountId player, Server::Game game, bool won) {
        const Server::PotId pot = store.pots.Open({.game = game});
        store.pots.TakeStake(pot, player, 0);
        store.pots.Settle(pot, {{.account = player, .won = won}});
    };
    int wins = 0;
    for (const char* name : {"Kabir", "Zoya", "Venkatanarasimha Rajuvaripeta", "Meera", "Dev", "Priya", "Arjun"}) {
        const Server::AccountId rival = store.accounts.Create({.name = name, .identity = name});
        // Rivals get wins * wins / 2 + 1 victories in whole numbers: 1, 1, 3, 5, 9, 13 and 19. The
        // first two therefore tie, both with each other and with the player's single Ludo win.
        for (int i = 0; i <= wins * wins / 2; ++i) play(rival, Server::Game::Ludo, true);
        ++wins;
    }
    play(OwnAccount().id, Server::Game::Ludo, true);
    play(OwnAccount().id, Server::Game::Rummy, true);
    Tap("leaderboard");
    Shot("rewards-leaderboard");
    Back();

    Tap("dailyTasks");
    Tap("Collect");
    Shot("rewards-tasks");
    Back();

    Tap("spinWheel");
    Shot("rewards-wheel");
    Tap("startSpin");
    Shot("rewards-wheel-won", 3.7);
    // Counts from 1 because one spin is already used. The wait lets the wheel stop before it is
    // tapped again.
    for (int spin = 1; spin < Server::kSpinsPerDay; ++spin) {
        Tap("startSpin");
        Wait(3.7);
    }
    Back();
    Tap("spinWheel");
    Shot("rewards-wheel-none-left");
}

TEST_F(Tour, LobbyShop) {
    // Enough to unlock Ninja, after which too little is left for Tiger, so one wallet serves both
    // pictures.
    server->settings.startingWallets.main = 600;
    SignInAsGuest();
    Tap("shop");
    Shot("shop-characters");
    Tap("cardNinja > Unlock");
    Tap("cardNinja > Select");
    Shot("shop-selected");
    Tap("cardTiger > Unlock");
    Shot("shop-not-enough", 3);
    Back();
    Back();

    Tap("offers");
    Shot("shop-offers");
    Tap("offer > Add");
    WebPage::WaitToDraw(*this);
    Shot("shop-payment-page");
}

TEST_F(Tour, LobbySettings) {
    SignInAsGuest();
    Tap("settings");
    Shot("settings-game");
    Tap("shareTab");
    Tap("musicOff");
    Shot("settings-share");
    Tap("helpTab");
    Shot("settings-help");
    Tap("deviceTab");
    Shot("settings-device");
    Tap("All sound");
    Shot("settings-device-silent");
    // Turns the sound back on, leaving the switch as it was found.
    Tap("All sound");
    Tap("gameTab");
    Tap("language");
    Shot("settings-language");
    // Kept for last: later taps that look for English words might no longer find them.
    Tap("ગુજરાતી");
    Shot("settings-game-gujarati");
}
