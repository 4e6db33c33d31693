/*
 * Drives the withdrawal dialog as a user would, against a server object that the test holds, and
 * compares the message in the dialog with the wallet kept on that server. Each test begins with a
 * verified account and the dialog open. The tests then swap the answers of the withdrawal address,
 * so that a request is refused, fails, hangs or loses its reply. Since a swapped answer stays in
 * place for later requests, a test clears it before it expects a success.
 */
#include "foundation/helpers/format.h"
#include "platform/http.h"
#include "support/account_driver.h"

namespace {

const QString Placed = "Withdrawal request placed successfully.";
const QString Limits = "Withdrawal amount for bank must be greater than 50 and not more than 1000 or win amount.";
// Claims neither success nor failure, for the cases where the dialog can't know whether the money
// was taken.
const QString Unconfirmed = "The withdrawal could not be confirmed. Your winnings show whether it went through.";

class Withdrawing : public AccountDriver {
public:
    void SetUp() override {
        AccountDriver::SetUp();
        MarkVerified();
        Tap("Withdraw");
    }
};

}  // namespace

TEST_F(Withdrawing, OnlyAmountsWithinTheLimitsAreSent) {
    // The limits leave out 50, include 1000 and are capped by the winnings, so with 300 won, 300
    // passes and 301 doesn't. 4294967396 is 2^32 + 100: a conversion that wrapped to 32 bits would
    // read it as 100 and send it.
    const struct {
        int winnings;
        QString typed;
        QString message;
        int paid = 0;
    } cases[] = {
        {2000, "", "Please fill all the details"},
        {2000, "50", Limits},
        {2000, "51", Placed, 51},
        {2000, "1000", Placed, 1000},
        {2000, "1001", Limits},
        {2000, "60.5", Limits},
        {2000, "sixty", Limits},
        {2000, "-100", Limits},
        {2000, "4294967396", Limits},
        {300, "301", Limits},
        {300, "300", Placed, 300},
        {49, "51", Limits},
    };
    for (const auto& [winnings, typed, message, paid] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // Gives the difference, since the rows share one account. After 51 was paid out of 2000
        // the wallet holds 1949, and the next row adds 51; going from 2000 to 300 gives -1700.
        GiveWinnings(winnings - OwnAccount().wallets.win);
        Withdraw(typed);
        EXPECT_EQ(TextOf("info"), message);
        EXPECT_EQ(OwnAccount().wallets.win, winnings - paid);
    }
}

TEST_F(Withdrawing, AFailureNeverStandsBesideAnEarlierSuccess) {
    GiveWinnings(500);
    Withdraw("100");
    ASSERT_EQ(TextOf("info"), Placed);

    // A refusal is a known outcome: it goes into an alert, and the earlier success message must be
    // emptied.
    Answer("withdrawal_request", R"({"status": 0, "message": "The bank is closed."})");
    Withdraw("100");
    EXPECT_TRUE(Sees("alert > The bank is closed."));
    EXPECT_EQ(TextOf("info"), "");
    Tap("OK");

    server->http.overrides["/api/withdrawal_request"] = Server::Response{502};
    Withdraw("100");
    EXPECT_EQ(TextOf("info"), Unconfirmed);

    // No value means that the request is never answered, so the dialog has to give up by itself
    // within the 31 seconds.
    server->http.overrides["/api/withdrawal_request"] = std::nullopt;
    Withdraw("100");
    Wait(31, 0.5);
    EXPECT_EQ(TextOf("info"), Unconfirmed);
    server->http.overrides.clear();
    Withdraw("100");
    EXPECT_EQ(TextOf("info"), Placed) << "a request that was never answered stops blocking the next";
}

TEST_F(Withdrawing, ASecondTapSendsNothingAndClosingDropsTheReply) {
    GiveWinnings(500);
    // The hanging request stays in flight, so the count shows whether a later tap sent another.
    server->http.overrides["/api/withdrawal_request"] = std::nullopt;
    Withdraw("100");
    Withdraw("100");
    EXPECT_EQ(Http::InFlight(), 1);

    Back();
    Tap("Withdraw");
    Withdraw("100");
    EXPECT_EQ(Http::InFlight(), 1) << "closing the dialog neither calls the first one off nor allows a second";

    Back();
    Wait(40, 0.5);
    EXPECT_THAT(
        log, testing::Each(testing::Not(testing::Truly([](const QString& line) { return line.startsWith("Toast"); }))));

    server->http.overrides.clear();
    Tap("Withdraw");
    EXPECT_EQ(Item("amount")->property("text"), "");
    Withdraw("100");
    EXPECT_EQ(TextOf("info"), Placed);
    Back();
    Tap("Withdraw");
    EXPECT_EQ(Item("amount")->property("text"), "");
    EXPECT_EQ(TextOf("info"), Placed) << "reopening empties the amount and keeps the last message";
}

TEST_F(Withdrawing, AWithdrawalWhoseAnswerIsLostIsNeitherAFailureNorDoneAgain) {
    const struct {
        const char* name;
        // What arrives in place of the real answer; without a value nothing arrives, and the row
        // waits 31 seconds.
        std::optional<Server::Response> answer;
        double seconds;
        bool reopened = false;
    } cases[] = {
        {"an error page", Server::Response{500, "<html><body>Internal error</body></html>", "text/html"}, 0},
        {"an empty body", Server::Response{200, ""}, 0},
        {"a cut body", Server::Response{200, R"({"status": 1, "mess)"}, 0},
        {"no answer", std::nullopt, 31},
        {"an error page, then the dialog reopened", Server::Response{502}, 0, true},
        {"no answer, then the dialog reopened", std::nullopt, 31, true},
    };
    // Six rows take 100 each, which leaves 400 for the last withdrawal below and 300 after it.
    GiveWinnings(1000);
    int winnings = 1000;
    for (const auto& [name, answer, seconds, reopened] : cases) {
        SCOPED_TRACE(name);
        server->http.lostAnswers["/api/withdrawal_request"] = answer;
        Withdraw("100");
        Wait(seconds, 0.5);
        // Unlike an override, a lost answer leaves the server's work done, so the wallet falls
        // although the dialog can't confirm it.
        winnings -= 100;
        EXPECT_EQ(TextOf("info"), Unconfirmed);
        EXPECT_FALSE(Sees("alert"));
        EXPECT_FALSE(Sees("toast"));
        EXPECT_EQ(TextOf("withdrawal > winnings"), Rupees(winnings)) << "the wallet is the server's";

        server->http.lostAnswers.clear();
        if (reopened) {
            Back();
            Tap("Withdraw");
            EXPECT_EQ(Item("amount")->property("text"), "");
        }
        // Repeating the same amount after an unknown outcome must report the first withdrawal and
        // not make a second, even when the dialog was closed in between.
        Withdraw("100");
        EXPECT_EQ(TextOf("info"), Placed);
        EXPECT_EQ(OwnAccount().wallets.win, winnings) << "the second tap took nothing more";
    }
    const auto history = server->store.ledger.History(OwnAccount().id);
    // Twelve taps so far, two in each row, must have left six bank entries.
    EXPECT_EQ(std::ranges::count(history, QString("bank"), &Server::Entry::mode), std::ssize(cases));

    Withdraw("100");
    EXPECT_EQ(OwnAccount().wallets.win, winnings - 100) << "a new withdrawal after a known outcome is done";
}
