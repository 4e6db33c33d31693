/*
 * Drives the account's history lists by tapping through the menu against a test server whose
 * replies the tests set. Most tests go through Rows, which sets a reply, closes a list left open,
 * opens the wanted one and returns the texts of its rows. The tests that must hold for each list
 * loop over one table of screens, routes and sample records, and NeededBy tells them which fields
 * a row depends on. The last two tests leave the rows behind, for the referral code and for
 * logging out.
 */
#include <QDateTime>

#include <QRegularExpression>

#include "account/history/histories.h"
#include "account/history/referrals.h"
#include "account/withdrawal/withdrawals.h"
#include "foundation/profile/profile_data.h"
#include "network/account_presence.h"
#include "platform/preferences.h"
#include "support/account_driver.h"

using testing::IsEmpty;

/// The fields that a row of this list cannot be shown without.
const char* NeededBy(const QString& path) {
    // The paths of both game histories match none of these, so they share the fallback at the end.
    if (path == "transactions_history") return TransactionDetail::rowNeeds;
    if (path == "withdrawl_history") return WithdrawalHistoryData::rowNeeds;
    if (path == "referral_records") return ReferralData::rowNeeds;
    return DataDetail::rowNeeds;
}

namespace {

class Histories : public AccountDriver {
public:
    /// Opens a list on these records, and gives what its rows say.
    QStringList Rows(const QString& screen, const QString& path, QByteArray records, int status = 1) {
        // The moment is built in local time, so the expected "07/03/2026 01:05 PM" holds in
        // whatever time zone the test runs.
        const qint64 noon = QDateTime({2026, 3, 7}, {13, 5}).toMSecsSinceEpoch();
        // Records are written with single quotes to spare escapes in the C++ strings. Each one
        // turns into a double quote here, so a value in a record can't hold an apostrophe.
        records.replace("NOW", QByteArray::number(noon)).replace('\'', '"');
        // The records land unchecked inside the array, which lets a test pass broken text to spoil
        // the whole reply, or nothing to get an empty list.
        Answer(path, R"({"status": )" + QByteArray::number(status) + R"(, "data": [)" + records + "]}");
        // The reply is set before the list opens, and a list still open from an earlier call is
        // closed first, since the next tap needs the menu.
        if (Sees("rows")) Back();
        Tap(screen);
        Wait(0.3);
        EXPECT_FALSE(Sees("loading"));
        return Texts("rows");
    }

    QColor ColorOf(const QString& text) const { return Item(text)->property("color").value<QColor>(); }

    static constexpr char Failed[] = "This list could not be loaded";
};

/// Every list of the account, with a record that has all that its row needs.
const struct {
    // The path both sets the reply and picks the needed fields in NeededBy. The empty text must
    // show when a load succeeds with no records, and must not show when it fails.
    const char *screen, *path, *record, *emptyText;
} lists[] = {
    {"Transactions", "transactions_history", "{'status': 'S', 'txn_amount': '5', 'txn_type': 'G', 'created_at': 'NOW'}",
     "No transactions yet"},
    {"Withdrawals", "withdrawl_history", "{'mode': 'bank', 'amount': '60', 'status': 'A', 'created_at': 'NOW'}",
     "No withdrawals yet"},
    {"Ludo games", "game_history", "{'room': 'A', 'fees': '10', 'pl': '8', 'created_at': 'NOW'}", "No games yet"},
    {"Rummy games", "rummy/game_history", "{'room': 'A', 'fees': '10', 'pl': '8', 'created_at': 'NOW'}",
     "No games yet"},
    {"Refer a friend", "referral_records", "{'name': 'Ravi', 'numeric_id': '71', 'amount': '10'}",
     "Nobody has joined yet"},
};

}  // namespace

TEST_F(Histories, GamesShowNewestFirstAndRowsFollowEachReply) {
    const QByteArray won = "{'room': 'A', 'fees': '10', 'pl': '8', 'created_at': 'NOW'}";
    const QByteArray others =
        ",{'room': 'B', 'fees': '20', 'pl': '-20', 'created_at': '0'}"
        ",{'room': 'C', 'fees': '5', 'pl': '0', 'created_at': 'soon'}";
    for (const auto& [screen, path] :
         {std::pair{"Ludo games", "game_history"}, {"Rummy games", "rummy/game_history"}}) {
        // The reply runs A, B, C and the screen C, B, A: the newest game is the last in the reply.
        // Neither '0' nor 'soon' counts as a date, so both show as dashes, and the rows stay.
        EXPECT_EQ(Rows(screen, path, won + others).join(' '),
                  "C -- Entry ₹5 ₹0 B -- Entry ₹20 ₹-20 A 07/03/2026 01:05 PM Entry ₹10 ₹8");
        EXPECT_EQ(ColorOf("rows > ₹0"), Qt::white);
        EXPECT_EQ(ColorOf("₹-20"), Qt::red);
        EXPECT_GT(ColorOf("₹8").green(), ColorOf("₹8").red());

        // One row is five texts, so nothing of B and C is left from the reply before.
        EXPECT_EQ(Rows(screen, path, won).size(), 5);
        EXPECT_THAT(Rows(screen, path, ""), IsEmpty());
        EXPECT_TRUE(Sees("empty") && !Sees(Failed));
    }
}

TEST_F(Histories, WithdrawalsShowTheirStatusAndSurviveABadDate) {
    const QStringList rows = Rows("Withdrawals", "withdrawl_history",
                                  "{'mode': 'bank', 'amount': '60', 'status': 'A', 'created_at': 'NOW'},"
                                  "{'mode': 'upi', 'amount': '70', 'status': 'R', 'created_at': ''},"
                                  "{'mode': 'bank', 'amount': '80', 'status': '?', 'created_at': ''}");
    // Eleven texts reach into the third row: four for the record with the unknown status, which
    // shows no ₹80, five for UPI, then the date and mode of the first record.
    EXPECT_EQ(rows.mid(0, 11).join(' '), "-- BANK -- -- -- UPI -- ₹70 Reject 07\nMar BANK");
    EXPECT_EQ(ColorOf("Accept"), QColor(24, 112, 24));
    EXPECT_EQ(ColorOf("₹70"), QColor(214, 26, 3));
    // This record has no created_at at all, and still gets its row, with dashes for the date.
    EXPECT_EQ(Rows("Withdrawals", "withdrawl_history", "{'mode': 'bank', 'amount': '9', 'status': 'PRO'}").join(' '),
              "-- BANK -- ₹9 Processing");
}

TEST_F(Histories, EachTransactionOpensItsOwnDetails) {
    Rows("Transactions", "transactions_history",
         "{'status': 'FL', 'txn_type': 'REF', 'txn_amount': '10', 'extra_Cash': '10'},"
         "{'status': '?', 'txn_type': '?', 'txn_amount': '-7', 'txn_main_amount': '-7'}");
    // Rows run newest first, so index 1 is the first record of the reply and index 0 the last.
    Tap(Items("View")[1]);
    // A part that the back end left out is not shown as nothing.
    EXPECT_EQ(Texts("transactionDetails").join(' '),
              "Transaction Type REFERRAL Status Flagged Amount ₹10 Cash -- Winnings -- Bonus ₹10");
    Back();
    Tap(Items("View")[0]);
    EXPECT_EQ(Texts("transactionDetails").join(' '),
              "Transaction Type -- Status -- Amount ₹-7 Cash ₹-7 Winnings -- Bonus --");
}

TEST_F(Histories, EveryListSaysWhenItsLoadFailedAndKeepsNoRowsOfAnEarlierOne) {
    for (const auto& [screen, path, record, emptyText] : lists) {
        // The first pair makes the reply invalid JSON, [broken]; the second is well formed but has
        // status 0. Both have to end in the same message.
        for (const auto& [records, status] : {std::pair{"broken", 1}, {"", 0}}) {
            // A good load comes first, so that rows kept by mistake would show up after the failed
            // one.
            ASSERT_FALSE(Rows(screen, path, record).isEmpty()) << path;
            EXPECT_FALSE(Sees(Failed)) << Texts().join("|").toStdString();
            EXPECT_THAT(Rows(screen, path, records, status), IsEmpty()) << path << " " << records;
            EXPECT_TRUE(Sees(Failed)) << path << " " << records;
        }
    }
    // Not known, so not said to be empty either.
    EXPECT_FALSE(Sees("No games yet"));
    // Here the HTTP request itself fails, where the replies above arrived with bad content. The
    // loading sign must go in this case too.
    server->http.overrides["/api/game_history"] = Server::Response{500, "{}"};
    Back();
    Tap("Ludo games");
    Wait(0.3);
    EXPECT_TRUE(Sees(Failed) && !Sees("loading"));
}

TEST_F(Histories, OnlyAnAnswerThatListsNoRecordsSaysTheListIsEmpty) {
    // Each of these could pass for an empty list in a careless reader. The last has three entries
    // of which none can make a row, and that counts as a failed load, not as an empty one.
    const QByteArray unreadable[] = {
        "null",
        R"({"status": 1, "data": null})",
        R"({"status": 1})",
        R"({"status": 1, "data": {}})",
        R"({"status": 1, "data": {"rows": []}})",
        R"({"status": 1, "data": [{"other": ""}, 7, null]})",
    };
    for (const auto& [screen, path, record, emptyText] : lists) {
        for (const QByteArray& answer : unreadable) {
            ASSERT_FALSE(Rows(screen, path, record).isEmpty()) << path;
            // The reply is set directly, since Rows would wrap it in an object with a status and
            // an array of its own.
            Answer(path, answer);
            Back();
            Tap(screen);
            Wait(0.3);
            EXPECT_THAT(Texts("rows"), IsEmpty()) << path << " " << answer.constData();
            EXPECT_TRUE(Sees(Failed) && !Sees(emptyText)) << path << " " << answer.constData();
            EXPECT_FALSE(Sees("loading")) << path << " " << answer.constData();
        }
        EXPECT_THAT(Rows(screen, path, ""), IsEmpty());
        EXPECT_TRUE(Sees(emptyText) && !Sees(Failed)) << path;
    }
}

TEST_F(Histories, EveryListOpensAtItsFirstRowEachTime) {
    for (const auto& [screen, path, record, emptyText] : lists) {
        QByteArray records;
        // Forty rows are more than a screen holds, so the list can be scrolled away from its
        // start.
        for (int row = 1; row <= 40; ++row) records += (row > 1 ? "," : "") + QByteArray(record);
        for (int opening = 1; opening <= 3; ++opening) {
            Rows(screen, path, records);
            QQuickItem* list = Item("rows");
            // The top is originY and not 0, since a Qt list view may move its origin as it makes
            // and drops rows.
            EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble())
                << path << " opening " << opening;
            // Leaves the list half way down, so that the next opening fails the check above if the
            // position is kept.
            list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
            Frame();
        }
    }
}

TEST_F(Histories, BackLeavesAListThatIsLoadingAndItsAnswerIsGivenUp) {
    for (const auto& [screen, path, record, emptyText] : lists) {
        ASSERT_FALSE(Rows(screen, path, record).isEmpty()) << path;
        Back();
        const QString route = QString("/api/") + path;
        // A held route keeps its request waiting until Release, so the list is caught while it
        // still loads.
        server->http.held.insert(route);
        Tap(screen);
        Wait(0.3);
        ASSERT_TRUE(Sees("rows")) << path;
        Back();
        EXPECT_FALSE(Sees("rows") || Sees("loading")) << path;
        // Nothing may be left waiting on the server: going back has to drop the request, not just
        // hide the list.
        EXPECT_EQ(server->http.Unanswered(), 0) << path;
        server->http.Release(route);
        Wait(0.3);
        EXPECT_FALSE(Sees("rows") || Sees("loading") || Sees("toast")) << path;
        // The menu takes taps again.
        EXPECT_FALSE(Rows(screen, path, record).isEmpty()) << path;
        Back();
    }
}

TEST_F(Histories, ARecordWithoutWhatItsRowShowsIsLeftOutAndLogged) {
    for (const auto& [screen, path, record, emptyText] : lists) {
        const QStringList whole = Rows(screen, path, record);
        for (const QString& field : Json::SplitFieldNames(NeededBy(path))) {
            QByteArray lacking = record;
            // Swaps one needed field for an unknown one: without amount, "'amount': '10'" becomes
            // "'other': ''", and the rest of the record stays whole.
            lacking.replace(QRegularExpression("'" + field + "': '[^']*'").match(record).captured(0).toUtf8(),
                            "'other': ''");
            log.clear();
            // The incomplete record comes first, yet the rows must equal those of the good record
            // alone. For friends this also means that a record left out uses up no number.
            EXPECT_EQ(Rows(screen, path, lacking + "," + record), whole) << path << " without " << field.toStdString();
            EXPECT_EQ(log.filter("left out a row, since it has no \"" + field + "\"").size(), 1) << field.toStdString();
        }
    }
}

TEST_F(Histories, ALongHistoryMakesAboutAScreenfulOfRowsAndKeepsTheNewest) {
    QByteArray records;
    for (int row = 1; row <= 10'000; ++row) {
        records += (row > 1 ? "," : "") + QByteArray("{'room': 'R") + QByteArray::number(row) +
                   "', 'fees': '10', 'pl': '8', 'created_at': 'NOW'}";
    }
    const QStringList rows = Rows("Ludo games", "game_history", records);
    // R10000 is last in the reply and so the newest; the limit on the list has to cut the old end.
    EXPECT_EQ(rows.first(), "R10000");
    QQuickItem* list = Item("rows");
    EXPECT_EQ(list->property("count").toInt(), kLongestList);
    // A screen shows about ten rows; the view makes a few more around them.
    EXPECT_LT(FindAll<GRecords>(list).size(), 30);

    // A list view estimates its content height from the rows it has made. The first jump makes it
    // build rows near the end, and the second uses the height as it stands after that.
    list->setProperty("contentY", list->property("contentHeight").toDouble());
    Frame();
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    Frame();
    // The oldest row kept is 10000 - limit + 1: with a limit of 100 it would be R9901.
    EXPECT_EQ(Texts("rows").filter(QRegularExpression("^R\\d+$")).last(),
              "R" + QString::number(10'000 - kLongestList + 1));
    EXPECT_LT(FindAll<GRecords>(list).size(), 30);
}

TEST_F(Histories, TheReferralCodeIsCopiedAndSharedAndFriendsAreNumbered) {
    // Friends stay in the order of the reply, unlike games, and a name with a tag in it shows as
    // typed instead of turning bold.
    EXPECT_EQ(Rows("Refer a friend", "referral_records",
                   "{'name': '<b>Ravi', 'numeric_id': '71', 'amount': '10'}, {'name': 'Meena', 'numeric_id': '72', "
                   "'amount': '15'}")
                  .join('|'),
              "1|<b>Ravi|ID |71|10|2|Meena|ID |72|15");
    const QString code = OwnAccount().referralCode;
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(TextOf("referralCode"), code);
    Tap("copy");
    EXPECT_EQ(device->clipboard, code);

    Tap("Invite friends");
    EXPECT_EQ(
        TextOf("shareText"),
        "https://zerinth.example// Welcome to Zerinth ! Tap here https://zerinth.example/Zerinth.apk to download the "
        "game and sign up using my referral code " +
            code + " to get Rs.10 bonus. Msg & data rates may apply.");
}

TEST_F(Histories, LoggingOutFromTheMenuWipesTheDevice) {
    Preferences::SetString("Character", "Ninja");
    Tap("Log out");
    // A guest hears what is lost for good, beside what leaves the device.
    EXPECT_EQ(TextOf("logoutQuestion > guestWarning"), QString(GuestLogoutWarning));
    EXPECT_TRUE(Sees("logoutQuestion > This also clears your settings and shop items from this device."));
    Tap("confirm");
    WaitForScene("Login");
    EXPECT_FALSE(Preferences::HasKey("Character"));
    // Logging out has to clear the profile held in memory as well as the saved preferences.
    EXPECT_FALSE(ProfileData::Initialized);
}
