/*
 * Drives the free coins, daily tasks, prize wheel, leaderboard and list pages through a signed-in
 * guest, and compares what the player sees with what the server's store holds. The tests act
 * through taps and waits, then read labels on one side and the account's wallet on the other. To
 * provoke a case they replace a room's command handler or push a message straight to the user, so
 * a reply can be absent, late, refused or unreadable. A guest starts with ₹1,000, which is the
 * base of the wallet sums below.
 */
#include <QLineF>

#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/network_raw_image.h"
#include "lobby/rewards/free_coins.h"
#include "support/driver.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds wallet and wheel helpers to the shared driver. They read the server's account and the drawn
// wheel separately, so a test can hold one against the other.
class Rewards : public Driver {
protected:
    // Reads the server's account rather than a label, so a difference between this and the screen
    // shows up as a failure.
    int Cash() const { return OwnAccount().wallets.main; }

    // Finds the prize by geometry: the label whose point lies closest to the pointer's wins. The
    // wheel must be at rest and have at least one prize label, since the minimum of an empty range
    // is undefined.
    int PrizeUnderThePointer() const {
        const auto distance = [pointer = PointOf(Item("pointer"))](const QQuickItem* label) {
            return QLineF(pointer, PointOf(label)).length();
        };
        // Drops the one-character currency sign before parsing, so "₹20" gives 20. Text that is
        // not a number would give 0.
        return Text(std::ranges::min(Items("prize"), {}, distance)).mid(1).toInt();
    }

    // Runs one spin to its end, 3.4 seconds in two waits. The check in the middle sees the wheel
    // while the result is still open; the caller looks at the outcome after the second wait.
    void Spin() {
        Tap("startSpin");
        EXPECT_FALSE(CanTap("startSpin"));
        Wait(1);
        // The wheel turns towards negative angles, so four full turns mean a rotation below -1440
        // after the first second.
        EXPECT_LT(Item("wheel")->rotation(), -4 * 360) << "every spin makes its full turns";
        EXPECT_THAT(Texts("outcome"), ElementsAre("Good luck!"));
        Wait(2.4);
    }
};

TEST_F(Rewards, FreeCoinsReachTheLabelsOnlyWhenClaimed) {
    server->settings.dailyCoins = 25;
    SignInAsGuest();
    WaitToSee("freeCoins");
    Wait(1);
    EXPECT_EQ(TextOf("coinsText"), "25");
    EXPECT_EQ(TextOf("totalWallet"), "₹1,000");

    // Emptying the log here limits the last check to the claim itself: tapping Claim must send no
    // extension request, though the labels grow from ₹1,000 to ₹1,025.
    log.clear();
    Tap("Claim");
    EXPECT_FALSE(Sees("freeCoins"));
    EXPECT_TRUE(Sees("coins"));
    Wait(3);
    EXPECT_EQ(TextOf("totalWallet"), "₹1,025");
    EXPECT_THAT(Texts("mainWallet"), Contains("₹1,025"));
    EXPECT_EQ(Cash(), 1025);
    EXPECT_THAT(log.filter("Extension Request"), IsEmpty());
}

TEST_F(Rewards, ATaskLeadsToItsDeedAndBackAndIsPaidOnce) {
    SignInAsGuest();
    Tap("dailyTasks");
    Wait(0.5);
    // Looks the buttons up afresh on each call, as the row number counts only the tasks that still
    // offer "Complete Now".
    const auto completeNow = [this](int row) {
        Tap(Items("Complete Now").at(row));
        Wait(0.5);
    };
    completeNow(0);
    EXPECT_TRUE(Sees("Entry fee"));
    Back();
    EXPECT_TRUE(CanTap("tasksPage > back"));
    completeNow(1);
    EXPECT_TRUE(Sees("Point value"));
    Back();
    completeNow(3);
    Tap("Facebook");
    Tap("Copy");
    Back();
    // Sharing happens away from the tasks page, and one Back from there must not leave the player
    // on the settings page.
    EXPECT_FALSE(Sees("settingsPage"));

    WaitToSee("Collect");
    EXPECT_THAT(Texts("task"), ElementsAre("Win\n₹10", "Share Zerinth with a friend", "1/1", "Collect"));
    Tap("Collect");
    // The button is dead from the first tap, before "Redeemed" arrives, so a second tap cannot ask
    // for the reward again. The wallet then shows one payment: 1000 + 10 = 1010.
    EXPECT_FALSE(CanTap("Collect"));
    WaitToSee("Redeemed");
    EXPECT_THAT(Texts("task"), ElementsAre("Share Zerinth with a friend", "1/1", "Redeemed"));
    EXPECT_TRUE(Sees("task > thumb"));
    EXPECT_NE(Sprite(Items("task").first()), Sprite(Items("task").last()));
    EXPECT_EQ(Items("task").size(), 4);
    EXPECT_EQ(Cash(), 1010);
    EXPECT_EQ(TextOf("cash"), "₹1,010");
}

TEST_F(Rewards, TheWheelPaysThePrizeUnderItsPointerUntilNoneIsLeftToday) {
    SignInAsGuest();
    Tap("spinWheel");
    for (int spin = 0; spin < Server::kSpinsPerDay; ++spin) {
        // Taken anew for each spin, so the difference is this spin's prize alone. If the wallet
        // goes from 1000 to 1020, the label under the pointer must read ₹20 and the outcome "You
        // won", "₹20".
        const int before = Cash();
        Spin();
        EXPECT_EQ(Cash() - before, PrizeUnderThePointer());
        EXPECT_THAT(Texts("outcome"), ElementsAre("You won", Rupees(Cash() - before)));
        EXPECT_EQ(TextOf("cash"), Rupees(Cash()));
    }
    EXPECT_THAT(sounds, Contains("wheel_tick"));
    EXPECT_FALSE(CanTap("startSpin"));
    EXPECT_EQ(TextOf("startSpin"), "Come back tomorrow");

    // A fresh visit must know that the day's spins are used up, without a spin to find it out.
    Back();
    Tap("spinWheel");
    Wait(0.2);
    EXPECT_THAT(Texts("outcome"), ElementsAre("No prizes are left today."));
    EXPECT_FALSE(CanTap("startSpin"));
}

TEST_F(Rewards, OnlyTheClaimsOwnAnswerTellsWhatBecameOfItAndSilenceEndsInAMessage) {
    SignInAsGuest();
    Server::Room& lobby = *OwnUser().Rooms().front();
    // The empty handler swallows the claim, so the only replies the page gets are those sent by
    // hand below.
    lobby.Handle("control.add_coins", [](Server::User&, const SFSObject&) {});
    Tap("spinWheel");
    Spin();
    // Neither an unrelated error nor a wallet change may settle the spin: the outcome stays "Good
    // luck!" and the button stays blocked until the claim's own answer or the time limit.
    OwnUser().Send("error", {{"message", "Something else went wrong"}});
    OwnUser().Send("sync_profile", {{"mainWallet", 5000}});
    Wait(1);
    EXPECT_THAT(Texts("outcome"), ElementsAre("Good luck!"));
    EXPECT_FALSE(CanTap("startSpin"));

    Wait(SpinOutcome::AnswerSeconds);
    EXPECT_THAT(Texts("outcome"), ElementsAre("No answer", "Your wallet shows the prize if it was paid."));
    // This is a proper answer, but it comes after the page has given up. It must neither replace
    // the message nor play the coin sound.
    OwnUser().Send("add_coins", {{"coins", 20}, {"spinsLeft", 4}});
    Wait(0.2);
    EXPECT_EQ(Texts("outcome").first(), "No answer");
    EXPECT_FALSE(sounds.contains("collect_coins"));

    // The first refusal has no message and falls back to the page's own sentence. The second
    // brings markup, which must appear letter by letter instead of as bold text.
    for (const SFSObject& answer :
         {SFSObject{{"fail", true}}, SFSObject{{"fail", true}, {"message", "<b>Closed</b>"}}}) {
        Spin();
        OwnUser().Send("add_coins", answer);
        Wait(0.2);
        EXPECT_THAT(Texts("outcome"),
                    ElementsAre("Not paid", GetText(answer, "message").value_or("The prize could not be paid.")));
        // A refused claim uses up no spin on the page, so the next pass of the loop can spin
        // again.
        EXPECT_TRUE(CanTap("startSpin"));
    }
    EXPECT_FALSE(Sees("coins"));
}

TEST_F(Rewards, ASpinIsPaidWhenThePlayerLeavesThePageBeforeItEnds) {
    SignInAsGuest();
    Tap("spinWheel");
    Tap("startSpin");
    Back();
    // Slightly longer than the 3.4 seconds a spin takes in Spin(), so the spin has run out while
    // its page was closed.
    Wait(3.5);
    Tap("spinWheel");
    // Reopening the page must show the wheel where that spin stopped, or the label under the
    // pointer would not match the sum paid.
    EXPECT_EQ(Cash(), 1000 + PrizeUnderThePointer());
}

TEST_F(Rewards, TheLeaderboardRanksInTheServersOrderAndMarksThePlayer) {
    SignInAsGuest();
    Tap("leaderboard");
    WaitToSee("No champions yet");
    Back();

    // The ranking is made by playing a pot in the store: both accounts join, the rival wins, and
    // the page then lists 50 points against 10.
    Server::Store& store = server->store;
    const Server::AccountId rival = store.accounts.Create({.name = "<b>Ravi</b>", .identity = "ravi"});
    const Server::PotId pot = store.pots.Open({});
    for (const Server::AccountId player : {OwnAccount().id, rival}) store.pots.TakeStake(pot, player, 0);
    store.pots.Settle(pot, {{.account = rival, .won = true}});
    Tap("leaderboard");
    WaitToSee("leader");
    // The first three texts belong to the page around the rows. The rival's name keeps its tags as
    // plain text, and only the player's own row carries "You".
    EXPECT_THAT(Texts("leaderboardPage").mid(3),
                ElementsAre("1", "<b>Ravi</b>", "50", "2", OwnAccount().name, "You", "10"));
    WaitFor([this] { return !Find<NetworkRawImage>(Item("leader"))->texture().isNull(); });
}

TEST_F(Rewards, AListThatTheServerDoesNotAnswerSaysSoAndKeepsNoEarlierRows) {
    SignInAsGuest();
    for (const auto& [button, command, page] : {std::tuple{"dailyTasks", "control.get_daily_task", "tasksPage"},
                                                {"leaderboard", "control.leaderboard", "leaderboardPage"}}) {
        Tap(button);
        Wait(0.5);
        ASSERT_FALSE(Sees("This list could not be loaded"));
        Back();
        // The handler is replaced in all of the user's rooms, so the request stays unanswered
        // whichever room receives it. The first visit was answered before this, which leaves rows
        // that a careless second visit could still show.
        for (Server::Room* room : OwnUser().Rooms()) room->Handle(command, [](auto&, auto&) {});
        Tap(button);
        Wait(1);
        // Neither rows of the last visit nor a blank page while the answer is awaited.
        EXPECT_TRUE(Sees(QString(page) + " > Loading..")) << command;
        EXPECT_FALSE(Sees("task") || Sees("leader") || Sees("This list could not be loaded")) << command;
        // With the second waited above, the page has had 11 seconds to give up and swap
        // "Loading.." for the message.
        Wait(10);
        EXPECT_TRUE(Sees("This list could not be loaded") && !Sees("Loading..")) << command;
        EXPECT_FALSE(Sees("task") || Sees("leader")) << command;
        Back();
    }
}

TEST_F(Rewards, EveryLobbyListOpensAtItsFirstRowEachTime) {
    SignInAsGuest();
    // Builds a JSON array of 40 rows by putting 1 to 40 in place of %1, enough rows that the list
    // can be scrolled away from its start.
    const auto rows = [](const QString& row) {
        QStringList all;
        for (int i = 1; i <= 40; ++i) all << row.arg(i);
        return "[" + all.join(',') + "]";
    };
    server->http.overrides["/api/offer/offer_history"] = Server::Response{
        .body = (R"({"status": 1, "data": )" +
                 rows(R"({"title": "Offer %1", "description": "Play", "section_type": "offer"})") + "}")
                    .toUtf8()};
    const struct {
        const char *button, *page, *first;
        std::function<void()> answer;
    } lists[] = {
        {"dailyTasks", "tasksPage", "Task 1",
         [&] {
             OwnUser().Send(
                 "get_daily_task",
                 {{"value", rows(R"({"taskKey":"k%1","description":"Task %1","completed":false,"reward":5})")}});
         }},
        {"leaderboard", "leaderboardPage", "P1",
         [&] {
             OwnUser().Send("leaderboard", {{"value", rows(R"({"userName":"P%1","points":5})")}});
         }},
        {"offers", "offersPage", "Offer 1", [] {}},
    };
    for (const auto& [button, page, first, answer] : lists) {
        for (int opening = 1; opening <= 3; ++opening) {
            Tap(button);
            Wait(0.5);
            answer();
            Wait(0.3);
            QQuickItem* list = Item(QString(page) + " > rows");
            // Compared with originY and not with 0, because a Qt list view may place its first row
            // at another coordinate.
            EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble())
                << page << " opening " << opening;
            EXPECT_TRUE(Texts(QString(page) + " > rows").contains(first)) << page << " opening " << opening;
            // Leaves the list scrolled halfway before closing, so a position kept from this visit
            // would fail the next opening.
            list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
            Frame();
            Back();
        }
    }
}

TEST_F(Rewards, UnreadableListsSaySoAndRowsWithoutWhatTheyShowAreLeftOut) {
    const struct {
        const char *button, *response, *row, *whole, *lacking, *emptyText;
    } lists[] = {
        {"dailyTasks", "get_daily_task", "task", R"({"taskKey":"a","description":"Play","completed":false,"reward":5})",
         R"({"taskKey":"a","completed":false,"reward":5})", "No tasks today"},
        {"leaderboard", "leaderboard", "leader", R"({"userName":"Ravi","points":5})", R"({"userName":"Ravi"})",
         "No champions yet"}};
    SignInAsGuest();
    for (const auto& [button, response, row, whole, lacking, emptyText] : lists) {
        Tap(button);
        Wait(0.5);
        // Clears the log first, so the counts below belong to this one reply.
        const auto answer = [&](const QString& text) {
            log.clear();
            OwnUser().Send(response, {{"value", text}});
            Wait(0.2);
        };
        for (const char* unreadable : {"[{\"reward\":", "7", "{}", "null", "[null, 7]"}) {
            // A good row goes in before each unreadable reply, which proves that the reply removes
            // old rows as well as showing the message. "[null, 7]" counts as unreadable too: it is
            // an array, but none of its elements is an object.
            answer(QString("[%1]").arg(whole));
            EXPECT_EQ(Items(row).size(), 1) << response;
            answer(unreadable);
            EXPECT_FALSE(Sees(row)) << response << unreadable;
            EXPECT_TRUE(Sees("This list could not be loaded") && !Sees(emptyText)) << response << unreadable;
            EXPECT_FALSE(log.filter("could not read").isEmpty());
        }
        // One faulty row costs only itself: of two rows sent, one is shown and one is logged as
        // left out.
        answer(QString("[%1, %2]").arg(lacking, whole));
        EXPECT_EQ(Items(row).size(), 1) << response;
        EXPECT_EQ(log.filter("left out a row, since it has no").size(), 1) << response;
        // Rows that are there but cannot be shown are not an empty list.
        answer(QString("[%1]").arg(lacking));
        EXPECT_TRUE(Sees("This list could not be loaded") && !Sees(emptyText)) << response;
        answer("[]");
        EXPECT_TRUE(Sees(emptyText) && !Sees("This list could not be loaded")) << response;
        Back();
    }
}

}  // namespace
