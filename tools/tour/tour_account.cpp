/*
 * Takes pictures of the account pages in one long leg. The lists are shown empty first, then
 * verification is walked through with a refused form and a lost answer, and the lists come again
 * once games, a referral and withdrawals have filled them. Games and the referral go straight into
 * the server's store, while the rest is tapped and typed as a player would.
 */
#include "account/desktop/desktop_pictures.h"
#include "support/account_driver.h"

class AccountTour : public AccountDriver {
public:
    // Expects the account menu to be open, and Back returns there before the next list is tapped.
    // The suffix keeps the two rounds apart: "Ludo games" gives account-ludo-games-empty first and
    // account-ludo-games later.
    void ShowLists(const QString& suffix) {
        for (const QString list : {"Transactions", "Withdrawals", "Ludo games", "Rummy games", "Refer a friend"}) {
            Tap(list);
            Shot("account-" + list.toLower().replace(' ', '-') + suffix);
            Back();
        }
    }

    // Both sides must stake before the pot is settled. A fee of 100 with a payout of 180 is a win
    // from stakes of 200, and a payout of 0 is a loss. A failed ASSERT returns from this helper
    // only, so the leg itself would go on.
    void RecordGame(Server::Game game, const QString& room, int fee, int payout) {
        Server::Pots& pots = server->store.pots;
        const Server::AccountId self = OwnAccount().id, house = server->store.accounts.HousePlayers().front().id;
        const Server::PotId pot = pots.Open({game, room, fee});
        ASSERT_TRUE(pots.TakeStake(pot, self, fee) && pots.TakeStake(pot, house, fee));
        ASSERT_TRUE(pots.Settle(pot, {{.account = self, .payout = payout, .won = payout > 0}, {.account = house}}));
    }
};

TEST_F(AccountTour, FromEmptyListsToAWithdrawal) {
    Shot("account-menu");
    Answer("transactions_history", R"({"status": 1, "data": []})");
    ShowLists("-empty");
    server->http.overrides.clear();

    Tap("changePicture");
    Shot("account-picture-picker");
    Back();

    Tap("Verification");
    Shot("account-verification");
    const QDir pictures(folder.filePath("Pictures"));
    ASSERT_TRUE(pictures.mkpath("Screenshots"));
    for (const char* file : {"pan card.png", "passbook.png"})
        ASSERT_TRUE(QFile::copy(device->pictureFile, pictures.filePath(file)));
    // The desktop's picture source stands in just for the gallery's picture and the choice of a
    // file; the test device is put back before the form goes on.
    Platform::pictures = std::make_shared<DesktopPictureSource>(pictures.path());
    PickFromGallery("Upload PAN card");
    Shot("account-gallery");
    Tap("pan card.png");
    Wait(0.3);
    Platform::pictures = device;
    Tap("OK");
    Tap("Add bank details");
    FillBankForm();
    // The field is found by the text it holds, here 11 characters, and loses a zero to be refused.
    // The later correction has to look for the 10 characters typed here.
    Type("HRBR0004321", "HRBR004321");
    PickFromGallery("Select Image");
    Shot("account-bank-form");
    Tap("Submit");
    Shot("account-bank-refused");
    Tap("OK");
    Type("HRBR004321", "HRBR0004321");
    WaitToSee("pan > Verified");
    // The server takes the details, and its answer is lost on the way.
    const QString path = "/api/kyc_document";
    // Held before the tap, the request stays pending while the sending picture is taken. The lost
    // answer must be set before Release lets the request through.
    server->http.held.insert(path);
    Tap("Submit");
    Shot("account-bank-sending");
    server->http.lostAnswers[path] = Server::Response{500};
    server->http.Release(path);
    server->http.lostAnswers.clear();
    WaitToSee("alert");
    Shot("account-bank-saved-after-a-lost-answer");
    Tap("OK");
    Shot("account-verification-in-progress");
    WaitToSee("bank > Verified");
    Back();

    for (const auto game : {Server::Game::Ludo, Server::Game::Rummy}) {
        RecordGame(game, "482913", 100, 180);
        RecordGame(game, "771204", 25, 0);
    }
    server->store.accounts.Create(
        {.name = "Ravi", .identity = "ravi", .referrer = OwnAccount().id, .referralBonus = 10});
    Tap("Withdraw");
    Withdraw("20");
    Shot("account-withdraw-refused");
    Withdraw("150");
    Shot("account-withdraw");
    Back();
    ShowLists("");

    Tap("Transactions");
    Tap("View");
    Shot("account-transaction-details");
    Back();
    Back();
    Tap("Log out");
    Shot("account-log-out");
}
