/*
 * Exercises a player's account on the local server: the profile picture, the identity documents,
 * withdrawals and the history lists. Requests go in as the forms a client would post, while the
 * tests read or set the store directly where waiting would only cost time. A document goes from
 * unverified through in progress to verified or rejected as `Step` moves the server's clock, and a
 * withdrawal is accepted only when both the pan and the bank document are verified. `Restart`
 * shows which of this outlives the server.
 */
#include <QBuffer>
#include <QImage>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

#include "local_server_fixture.h"
#include "support/scripted_server.h"

namespace Server {
namespace {

// The low default height keeps even a very wide picture small in bytes, so Png(5000) tests the
// limit on dimensions and not the one on the size of a body.
QByteArray Png(int width, int height = 8) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class AccountTest : public LocalServerTest {
protected:
    int SubmitPan() {
        return Upload("/api/kyc_document", player.token, {{"type", "pan"}, {"document", Png(8)}}).Status();
    }

    // The remaining fields get a filler value, so that a refusal can come only from the account
    // number or the IFSC code.
    Reply SubmitBankDetails(const QByteArray& accountNumber, const QByteArray& ifsc) {
        Fields fields{
            {"type", "bank"}, {"token", ""}, {"document", Png(8)}, {"ifsc", ifsc}, {"accountNumber", accountNumber}};
        for (const char* name : {"accountHolder", "bankName", "branchName", "state"})
            fields.emplaceBack(name, "filled");
        return Upload("/api/kyc_document", player.token, fields);
    }
    int SubmitBank(const QByteArray& ifsc = "ZERN0000001") {
        return SubmitBankDetails("50100987654321", ifsc).Status();
    }

    int Withdraw(const QByteArray& amount) {
        return Post("/api/withdrawal_request", player.token, {{"amount", amount}, {"payment_type", "bank"}}).Status();
    }

    QJsonArray List(const QString& path) { return Post("/api/" + path, player.token).Rows(); }
    Verification StateOf(Document document) { return server->store.accounts.State(player.id, document).status; }

    // Made while the fixture is constructed, after the base class and before the test body, so
    // each test has a guest of its own.
    Player player = Guest();
};

TEST_F(AccountTest, ANewPictureIsServedAndAnythingElseIsRefused) {
    RecordingClient& lobby = Connect(player.token);
    const auto upload = [&](const QByteArray& picture) {
        return Upload("/api/profile_update", player.token, {{"token", ""}, {"profile_pic", picture}}).Status();
    };
    const auto address = [&] {
        Command(lobby, "sync_profile_reload");
        return GetText(lobby.Last("sync_profile"), "imageUrl").value();
    };
    ASSERT_EQ(upload(Png(16)), 1);
    const QString first = address();
    ASSERT_EQ(upload(Png(512, 512)), 1);
    // Empty data, a format that is not accepted and a picture that is too wide. The check after
    // the loop shows that none of them replaced the picture already stored.
    for (const QByteArray& bad : {QByteArray(), QByteArray("<svg/>"), Png(5000)}) EXPECT_EQ(upload(bad), 0);

    EXPECT_EQ(Get(address()).body, Png(512, 512));
    // Each picture gets a new address, and the one it replaces is no longer served.
    EXPECT_EQ(Get(first).httpStatus, 404);
    // %2F decodes to a slash, so this path would lead out of the pictures folder; it must be
    // answered like a picture that does not exist.
    EXPECT_EQ(Get("/pictures/..%2Fzerinth.db").httpStatus, 404);

    EXPECT_EQ(Post("/api/profile_update", player.token, {{"push_status", "False"}}).Status(), 1);
    EXPECT_FALSE(server->store.accounts.Find(player.id)->wantsPush);
}

TEST_F(AccountTest, APictureIsCheckedOffTheServersThreadWhichGoesOnServingMeanwhile) {
    // Every worker is kept busy until the end, so that no picture can be checked before then.
    QThreadPool& workers = *QThreadPool::globalInstance();
    QSemaphore busy;
    for (int i = 0; i < workers.maxThreadCount(); ++i) workers.start([&busy] { busy.acquire(); });
    bool isBusy = true;
    // Runs its body once, whether it is called by the test or by the scope guard. It waits for the
    // workers to finish because their tasks hold a reference to the semaphore on this stack.
    const auto release = [&] {
        if (!std::exchange(isBusy, false)) return;
        busy.release(workers.maxThreadCount());
        workers.waitForDone();
    };
    // An ASSERT returns from the test at once; without the guard the workers would then stay
    // blocked. Declared after the semaphore, the guard runs before the semaphore is destroyed.
    const auto atEnd = qScopeGuard(release);

    QHttpMultiPart picture(QHttpMultiPart::FormDataType), document(QHttpMultiPart::FormDataType);
    const auto add = [](QHttpMultiPart& form, const QByteArray& name, const QByteArray& value) {
        QHttpPart field;
        field.setRawHeader("Content-Disposition", "form-data; name=\"" + name + '"');
        field.setBody(value);
        form.append(field);
    };
    add(picture, "profile_pic", Png(64));
    add(document, "type", "pan");
    add(document, "document", Png(8));
    // Gone before their forms.
    const std::unique_ptr<QNetworkReply> upload(network.post(To("/api/profile_update", player.token), &picture));
    const std::unique_ptr<QNetworkReply> submitted(network.post(To("/api/kyc_document", player.token), &document));
    // With both uploads connected and every worker blocked, the requests that need no picture
    // checked must still be answered.
    ASSERT_TRUE(ProcessEventsUntil([&] { return server->http.Connections() >= 2; }));
    EXPECT_EQ(Get("/probe").httpStatus, 200);
    EXPECT_EQ(Post("/api/profile_update", player.token, {{"push_status", "False"}}).Status(), 1);
    EXPECT_FALSE(upload->isFinished() || submitted->isFinished()) << "checked on the server's own thread";

    release();
    for (QNetworkReply* reply : {upload.get(), submitted.get()}) {
        ASSERT_TRUE(ProcessEventsUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(QJsonDocument::fromJson(reply->readAll())["status"].toInt(), 1);
    }
    EXPECT_EQ(StateOf(Document::Pan), Verification::InProgress);
}

TEST_F(AccountTest, EachDocumentIsReviewedAfterItsOwnWaitEvenAcrossARestart) {
    RecordingClient& lobby = Connect(player.token);
    server->settings.rejectDocuments = true;
    EXPECT_EQ(SubmitBank(""), 0);
    EXPECT_EQ(SubmitPan(), 1);
    Step(3);
    EXPECT_EQ(SubmitBank(), 1);
    Step(2);
    // Five seconds after it was sent the pan document has been reviewed, while the bank document,
    // sent three seconds later, is only two seconds old and still in progress.
    const SFSObject profile = lobby.Last("sync_profile");
    EXPECT_EQ(profile.GetInt("pan_status"), 4);
    EXPECT_NE(profile.GetString("pan_message"), "");
    EXPECT_EQ(profile.GetInt("bank_status"), 2);

    // The setting counts when the review is made, not when the document is sent: the bank document
    // went in while rejection was on, yet it ends as verified. The pan document keeps its earlier
    // verdict.
    server->settings.rejectDocuments = false;
    Restart();
    Step(5);
    EXPECT_EQ(StateOf(Document::Bank), Verification::Verified);
    EXPECT_EQ(StateOf(Document::Pan), Verification::Rejected);
}

TEST_F(AccountTest, BankDetailsOfTheWrongShapeAreRefusedByName) {
    const QString number = "The account number must have 9 to 18 digits.";
    const QString ifsc = "The IFSC code must be 4 letters, a 0 and 6 letters or digits.";
    // An empty refusal marks a row that must be accepted. The first row is wrong in both fields
    // and names the number, so the number is checked first. Lengths 8 and 19 fail where 9 and 18
    // pass, digits of another script do not count, and the letters of the code may be of either
    // case.
    const struct {
        QByteArray accountNumber, ifsc;
        QString refusal;
    } cases[] = {
        {"12ab", "XYZ", number},
        {"12345678", "ZERN0000001", number},
        {"1234567890123456789", "ZERN0000001", number},
        {"1234 56789", "ZERN0000001", number},
        {"१२३४५६७८९", "ZERN0000001", number},
        {"123456789", "XYZ", ifsc},
        {"123456789", "ZERN1000001", ifsc},
        {"123456789", "ZER00000001", ifsc},
        {"123456789", "ZERN00000012", ifsc},
        {"123456789", "ZERN000000-", ifsc},
        {"123456789", "ZERN0ab12cd", {}},
        {"123456789012345678", "zern0000001", {}},
    };
    for (const auto& [accountNumber, code, refusal] : cases) {
        SCOPED_TRACE(accountNumber.toStdString() + " " + code.toStdString());
        const Reply reply = SubmitBankDetails(accountNumber, code);
        EXPECT_EQ(reply.Status(), refusal.isEmpty() ? 1 : 0);
        EXPECT_EQ(reply["message"], refusal.isEmpty() ? "Your document has been sent for verification." : refusal);
        EXPECT_EQ(StateOf(Document::Bank), refusal.isEmpty() ? Verification::InProgress : Verification::Unverified);
        // Puts the state back, so that what an accepted row leaves behind cannot pass for the
        // result of the next one.
        server->store.accounts.SetState(player.id, Document::Bank, {Verification::Unverified});
    }
}

TEST_F(AccountTest, AWithdrawalNeedsBothDocumentsTheLimitsAndTheWinWallet) {
    server->store.ledger.Post(player.id, EntryType::Admin, {.win = 1200});
    SubmitPan();
    Step(5);
    SubmitBank();
    // Only the pan document is verified by now; the bank document has just been sent.
    EXPECT_EQ(Withdraw("100"), 0);
    Step(5);

    // The order matters. 1001 is refused although the wallet holds 1200, so that is the upper
    // limit at work. 51 and 1000 then leave 149, so 150 is refused for want of money although it
    // lies within the limits.
    const std::pair<const char*, int> requests[] = {{"50", 0}, {"1001", 0}, {"-100", 0}, {"60.5", 0},
                                                    {"", 0},   {"51", 1},   {"1000", 1}, {"150", 0}};
    for (const auto& [amount, status] : requests) EXPECT_EQ(Withdraw(amount), status) << amount;
    // Only winnings are paid out: the 1000 in the first wallet stays untouched.
    EXPECT_EQ(WalletsOf(player), (Wallets{1000, 149, 0}));

    const QJsonArray rows = List("withdrawl_history");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QJsonObject{{"mode", "bank"},
                                    {"amount", "51"},
                                    {"status", "P"},
                                    {"created_at", QString::number(server->clock.UnixMilliseconds())}}));
    EXPECT_EQ(List("transactions_history").last()["txn_win_amount"], "-1000");
    Step(60);
    EXPECT_EQ(List("withdrawl_history").first()["status"], "A");
}

TEST_F(AccountTest, AWithdrawalIsDoneOnceForEachRequestIdEvenAcrossARestart) {
    const Player other = Guest();
    for (const Player& each : {player, other}) {
        server->store.ledger.Post(each.id, EntryType::Admin, {.win = 1000});
        for (const Document document : {Document::Pan, Document::Bank}) {
            server->store.accounts.SetState(each.id, document, {Verification::Verified});
        }
    }
    const auto withdraw = [&](const Player& who, const QByteArray& amount, const QByteArray& id) {
        Fields fields{{"amount", amount}, {"payment_type", "bank"}};
        // A null id leaves the field out of the form altogether, while an empty one that is not
        // null would still be sent.
        if (!id.isNull()) fields.emplaceBack("request_id", id);
        return Post("/api/withdrawal_request", who.token, fields);
    };

    const Reply first = withdraw(player, "100", "a1");
    ASSERT_EQ(first.Status(), 1);
    EXPECT_EQ(withdraw(player, "100", "a1").body, first.body) << "a repeat gets the first answer";
    Restart();
    EXPECT_EQ(withdraw(player, "100", "a1").body, first.body);
    EXPECT_EQ(withdraw(player, "200", "b2").Status(), 1);
    EXPECT_EQ(withdraw(player, "900", "c3").Status(), 0) << "more than is left";
    EXPECT_EQ(withdraw(player, "51", {}).Status(), 1) << "without an id, as older clients send";
    EXPECT_EQ(withdraw(player, "51", {}).Status(), 1);
    EXPECT_EQ(withdraw(other, "100", "a1").Status(), 1) << "ids are each account's own";
    // Each accepted amount is taken once, which leaves 598. The repeats of a1 and the refused 900
    // take nothing and add no row, hence four rows in the history.
    EXPECT_EQ(WalletsOf(player).win, 1000 - 100 - 200 - 51 - 51);
    EXPECT_EQ(WalletsOf(other).win, 900);
    EXPECT_EQ(List("withdrawl_history").size(), 4);

    // 598 and 400 make 998, enough for the 900 that was refused before.
    server->store.ledger.Post(player.id, EntryType::Admin, {.win = 400});
    EXPECT_EQ(withdraw(player, "900", "c3").Status(), 1) << "a refusal moved nothing, so its repeat is done afresh";
}

TEST_F(AccountTest, TheListsHoldOnlyWhatThePlayerDid) {
    Play(Guest(), Game::Ludo, true);
    // The transactions are not among these lists, because a new guest already has one there: the
    // opening 1000.
    for (const char* path : {"game_history", "rummy/game_history", "withdrawl_history", "referral_records"}) {
        EXPECT_EQ(Post(QString("/api/") + path, player.token)["data"], QJsonArray()) << path;
    }

    Play(player, Game::Ludo, false);
    Play(player, Game::Rummy, true);
    Play(player, Game::Ludo, true);
    const auto column = [&](const char* path, const char* key) {
        QStringList values;
        for (const QJsonValue row : List(path)) values << row[key].toString();
        return values.join(' ');
    };
    EXPECT_EQ(column("game_history", "pl"), "-100 80");
    EXPECT_EQ(column("rummy/game_history", "fees"), "100");
    // A game costs 100 to enter and a win pays 180, so the won Ludo game shows as 80 in the game
    // history but as -100 and 180 here. The leading 1000 is the opening amount.
    EXPECT_EQ(column("transactions_history", "txn_amount"), "1000 -100 -100 180 -100 180");
}

TEST_F(AccountTest, AHistoryGivesOnlyItsNewestRowsOldestFirst) {
    for (int bonus = 1; bonus <= kHistoryRows + 10; ++bonus) {
        ASSERT_TRUE(server->store.ledger.Post(player.id, EntryType::Bonus, {.extra = bonus}));
    }
    // With the opening amount there are kHistoryRows + 11 transactions. The oldest eleven, that
    // amount and the bonuses 1 to 10, fall away, so the first row shown is bonus 11.
    const QJsonArray rows = List("transactions_history");
    ASSERT_EQ(rows.size(), kHistoryRows);
    EXPECT_EQ(rows.first()["txn_amount"], "11");
    EXPECT_EQ(rows.last()["txn_amount"], QString::number(kHistoryRows + 10));
}

}  // namespace
}  // namespace Server
