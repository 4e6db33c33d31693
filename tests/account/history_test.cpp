#include <QDateTime>

#include "foundation/profile/profile_data.h"
#include "platform/preferences.h"
#include "support/account_driver.h"

using testing::IsEmpty;

namespace {

class Histories : public AccountDriver {
public:
    /// Opens a list on these records, and gives what its rows say.
    QStringList Rows(const QString& screen, const QString& path, QByteArray records, int status = 1) {
        const qint64 noon = QDateTime({2026, 3, 7}, {13, 5}).toMSecsSinceEpoch();
        records.replace("NOW", QByteArray::number(noon)).replace('\'', '"');
        Answer(path, R"({"status": )" + QByteArray::number(status) + R"(, "data": [)" + records + "]}");
        if (Sees("rows")) Back();
        Tap(screen);
        Wait(0.3);
        EXPECT_FALSE(Sees("loading"));
        return Texts("rows");
    }

    QColor ColorOf(const QString& text) const { return Item(text)->property("color").value<QColor>(); }
};

}  // namespace

TEST_F(Histories, GamesShowNewestFirstAndRowsFollowEachReply) {
    const QByteArray won = "{'room': 'A', 'fees': '10', 'pl': '8', 'created_at': 'NOW'}";
    const QByteArray others =
        ",{'room': 'B', 'fees': '20', 'pl': '-20', 'created_at': '0'}"
        ",{'room': 'C', 'fees': '5', 'pl': '0', 'created_at': 'soon'}";
    for (const auto& [screen, path] :
         {std::pair{"Ludo games", "game_history"}, {"Rummy games", "rummy/game_history"}}) {
        EXPECT_EQ(Rows(screen, path, won + others).join(' '),
                  "C -- Entry ₹5 ₹0 B -- Entry ₹20 ₹-20 A 07/03/2026 01:05 PM Entry ₹10 ₹8");
        EXPECT_EQ(ColorOf("rows > ₹0"), Qt::white);
        EXPECT_EQ(ColorOf("₹-20"), Qt::red);
        EXPECT_GT(ColorOf("₹8").green(), ColorOf("₹8").red());

        const QStringList one = Rows(screen, path, won);
        EXPECT_EQ(one.size(), 5);
        EXPECT_EQ(Rows(screen, path, "", 0), one) << "a refusal keeps the rows";
        EXPECT_FALSE(Sees("empty"));
        EXPECT_THAT(Rows(screen, path, ""), IsEmpty());
        EXPECT_TRUE(Sees("empty"));
    }
}

TEST_F(Histories, WithdrawalsShowTheirStatusAndSurviveABadDate) {
    const QStringList rows = Rows("Withdrawals", "withdrawl_history",
                                  "{'mode': 'bank', 'amount': '60', 'status': 'A', 'created_at': 'NOW'},"
                                  "{'mode': 'upi', 'amount': '70', 'status': 'R', 'created_at': ''},"
                                  "{'mode': 'bank', 'amount': '80', 'status': '?', 'created_at': ''}");
    EXPECT_EQ(rows.mid(0, 11).join(' '), "-- BANK -- -- -- UPI -- ₹70 Reject 07\nMar BANK");
    EXPECT_EQ(ColorOf("Accept"), QColor(24, 112, 24));
    EXPECT_EQ(ColorOf("₹70"), QColor(214, 26, 3));
    EXPECT_EQ(Rows("Withdrawals", "withdrawl_history", "{'mode': 'bank', 'amount': '9', 'status': 'PRO'}").join(' '),
              "-- BANK -- ₹9 Processing");
}

TEST_F(Histories, EachTransactionOpensItsOwnDetails) {
    Rows("Transactions", "transactions_history",
         "{'status': 'FL', 'txn_type': 'REF', 'txn_amount': '10', 'extra_Cash': '10'},"
         "{'status': '?', 'txn_type': '?', 'txn_amount': '-7', 'txn_main_amount': '-7'}");
    Tap(Items("View")[1]);
    EXPECT_EQ(Texts("transactionDetails").join(' '),
              "Transaction Type REFERRAL Status Flagged Amount ₹10 Cash ₹0 Winnings ₹0 Bonus ₹10");
    Back();
    Tap(Items("View")[0]);
    EXPECT_EQ(Texts("transactionDetails").join(' '),
              "Transaction Type -- Status -- Amount ₹-7 Cash ₹-7 Winnings ₹0 Bonus ₹0");
}

TEST_F(Histories, AFailedListLiftsTheOverlay) {
    for (const auto& [screen, path] : {std::pair{"Ludo games", "game_history"},
                                       {"Refer a friend", "referral_records"},
                                       {"Transactions", "transactions_history"}}) {
        EXPECT_FALSE(Sees("toast"));
        EXPECT_THAT(Rows(screen, path, "broken"), IsEmpty());
        EXPECT_FALSE(Sees("empty")) << "a list that could not be read is not known to be empty";
    }
    EXPECT_TRUE(Sees("toast"));
}

TEST_F(Histories, TheReferralCodeIsCopiedAndSharedAndFriendsAreNumbered) {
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
    Tap("confirm");
    WaitForScene("Login");
    EXPECT_FALSE(Preferences::HasKey("Character"));
    EXPECT_FALSE(ProfileData::Initialized);
}
