/*
 * Serves the REST calls of a signed-in account: profile, identity documents, withdrawals and the
 * various histories. Each handler receives an account that the wrappers in Api have already looked
 * up from the bearer token. Calls that carry a picture answer later, once a worker thread has
 * checked it. A submitted document is marked as in progress and judged by a timer, and Withdraw
 * demands that both kinds be verified. A withdrawal is an ordinary ledger entry, which the
 * withdrawal history finds again by its mode.
 */
#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include "server/rest/api.h"

namespace Server {
namespace {

constexpr int kLargestPictureSide = 2048;
constexpr int kLargestPictureBytes = 4 << 20;
constexpr int kLeastWithdrawal = 51;
constexpr int kMostWithdrawal = 1000;
/// No bank is involved, so a withdrawal is simply accepted after this long.
constexpr qint64 kPayoutDelay = 60 * 1000;
// Ties three places together: the payment type that Withdraw accepts, the mode it writes to the
// ledger and the mode by which Withdrawals picks its rows.
constexpr char kBankMode[] = "bank";

bool IsPicture(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    // Without this the reader would try other formats when the bytes are not PNG.
    reader.setAutoDetectImageFormat(false);
    if (bytes.size() > kLargestPictureBytes || !reader.canRead()) return false;
    // The size comes from the header, so a small file that claims huge dimensions is turned down
    // before its pixels are decoded. The full decode comes last and catches a good header with
    // unreadable data.
    const QSize size = reader.size();
    return std::max(size.width(), size.height()) <= kLargestPictureSide && !reader.read().isNull();
}

/// Reading a picture takes long enough to hold up every table, so it is checked on a worker thread. `then` runs on the
/// server's thread with the verdict and makes the response.
Response AfterPictureCheck(Api& api, const QByteArray& bytes, std::function<Response(bool isPicture)> then) {
    return Response::Later([&api, bytes, then = std::move(then)](const Response::Answer& answer) {
        // As a child of api.lifetime, the watcher goes when the Api does, and then the callback
        // never runs. The signal is connected before the future is set, so a check that ends
        // quickly is not missed.
        auto* watcher = new QFutureWatcher<bool>(&api.lifetime);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, then, answer] {
            watcher->deleteLater();
            answer(then(watcher->result()));
        });
        // The worker gets its own handle on the bytes and touches neither the Api nor the store,
        // which stay with the server's thread.
        watcher->setFuture(QtConcurrent::run([bytes] { return IsPicture(bytes); }));
    });
}

// One call changes one thing: when a picture is present, push_status is not looked at. Any
// push_status other than exactly "True" or "False" ends in "Nothing was updated."
Response UpdateProfile(Api& api, const Account& account, const Form& form) {
    bool updated = false;
    if (form.Contains("profile_pic")) {
        const QByteArray png = form.Bytes("profile_pic");
        // The account belongs to the request, which is over when the check ends, so its id and the
        // picture are captured by value.
        return AfterPictureCheck(api, png, [&api, id = account.id, png](bool isPicture) {
            if (!isPicture) return Failure("That picture cannot be used.");
            return api.store.accounts.SetPicture(id, png) ? Success("", "Profile updated.")
                                                          : Failure("Nothing was updated.");
        });
    } else if (const QString push = form.Text("push_status"); push == "True" || push == "False") {
        updated = api.store.accounts.SetWantsPush(account.id, push == "True");
    }
    return updated ? Success("", "Profile updated.") : Failure("Nothing was updated.");
}

/// What a bank would refuse at once, naming the field; empty when the details have the right shape.
QString BankDetailsRefusal(const Form& form) {
    static const QRegularExpression accountNumber("^[0-9]{9,18}$");
    static const QRegularExpression ifsc("^[A-Z]{4}0[A-Z0-9]{6}$");
    if (!accountNumber.match(form.Text("accountNumber")).hasMatch()) {
        return "The account number must have 9 to 18 digits.";
    }
    // Lower case is accepted here: "abcd0123456" becomes "ABCD0123456", which has 4 letters, the 0
    // and 6 more characters.
    if (!ifsc.match(form.Text("ifsc").toUpper()).hasMatch()) {
        return "The IFSC code must be 4 letters, a 0 and 6 letters or digits.";
    }
    return {};
}

// The time handed to ReviewDocuments is that of scheduling, not of the timer's firing. Callers
// must therefore save the document's state before they call this. The verdict itself is chosen
// when the timer fires.
void ScheduleReview(Api& api) {
    api.clock.After(&api.lifetime, api.settings.documentReviewSeconds, [&api, submittedBy = api.store.now()] {
        const DocumentState verdict = api.settings.rejectDocuments
                                          ? DocumentState{Verification::Rejected, "The picture could not be read."}
                                          : DocumentState{Verification::Verified};
        for (AccountId owner : api.store.accounts.ReviewDocuments(submittedBy, verdict)) api.syncProfile(owner);
    });
}

Response SubmitCheckedDocument(Api& api, const Account& account, const Form& form) {
    const QString type = form.Text("type");
    // SubmitDocument has let through only "pan" and "bank", so whatever is not "pan" is "bank"
    // here.
    const Document document = type == "pan" ? Document::Pan : Document::Bank;
    if (document == Document::Bank) {
        for (const char* field : {"accountNumber", "accountHolder", "bankName", "ifsc", "branchName", "state"}) {
            if (form.Text(field).isEmpty()) return Failure("Please fill all the details");
        }
        if (const QString refusal = BankDetailsRefusal(form); !refusal.isEmpty()) return Failure(refusal);
    }
    if (!api.store.accounts.SetState(account.id, document, {Verification::InProgress})) {
        return Failure("The document could not be saved.");
    }
    ScheduleReview(api);
    return Success("", "Your document has been sent for verification.");
}

Response SubmitDocument(Api& api, const Account& account, const Form& form) {
    const QString type = form.Text("type");
    if (type != "pan" && type != "bank") return Failure("Unknown kind of document.");
    // Account and form are copied into the callback because it runs after the request's own
    // objects are gone. The kind is checked first, so an unknown one costs no decoding.
    return AfterPictureCheck(api, form.Bytes("document"), [&api, account, form](bool isPicture) {
        return isPicture ? SubmitCheckedDocument(api, account, form) : Failure("That picture cannot be used.");
    });
}

Response Withdraw(Api& api, const Account& account, const Form& form) {
    for (Document document : {Document::Pan, Document::Bank}) {
        if (api.store.accounts.State(account.id, document).status != Verification::Verified) {
            return Failure("Your kyc is pending");
        }
    }
    if (form.Text("payment_type") != kBankMode) return Failure("Withdrawals go to a bank account only.");
    // A missing or malformed amount becomes 0 and is then refused by the lower limit, as is a
    // negative one.
    const int amount = form.Integer("amount").value_or(0);
    if (amount < kLeastWithdrawal || amount > kMostWithdrawal) {
        return Failure("The amount must be greater than 50 and not more than 1000.");
    }
    // The amount leaves the win wallet as a negative change: a withdrawal of 200 posts -200. There
    // is no balance check here; a false from Post is what becomes the refusal.
    return api.store.ledger.Post(account.id, EntryType::Other, {.win = -amount}, kBankMode)
               ? Success("", "Withdrawal request placed.")
               : Failure("Not enough amount in the win wallet.");
}

Response Withdrawals(Api& api, const Account& account, const Form&) {
    QJsonArray rows;
    for (const Entry& entry : api.store.ledger.History(account.id)) {
        if (entry.mode != kBankMode) continue;
        // The sign is turned back, so -200 in the ledger shows as 200. The status is worked out at
        // each reading and stored nowhere: an entry created at 1,000,000 ms shows "P" up to
        // 1,059,999 and "A" from 1,060,000.
        rows << QJsonObject{{"mode", entry.mode},
                            {"amount", QString::number(-entry.change.win)},
                            {"status", api.store.now() < entry.createdAt + kPayoutDelay ? "P" : "A"},
                            {"created_at", QString::number(entry.createdAt)}};
    }
    return Success(rows);
}

Response Transactions(Api& api, const Account& account, const Form&) {
    QJsonArray rows;
    for (const Entry& entry : api.store.ledger.History(account.id)) {
        // Amounts keep the ledger's sign here, so the withdrawal that Withdrawals lists as 200 has
        // -200 as its txn_win_amount.
        rows << QJsonObject{{"status", entry.status},
                            {"txn_amount", QString::number(entry.change.Total())},
                            {"txn_win_amount", QString::number(entry.change.win)},
                            {"txn_main_amount", QString::number(entry.change.main)},
                            {"txn_type", entry.type},
                            {"payment_mode", entry.mode},
                            {"created_at", QString::number(entry.createdAt)},
                            {"extra_Cash", QString::number(entry.change.extra)}};
    }
    return Success(rows);
}

// The game is a template parameter because AccountCall is a plain function pointer, which cannot
// carry a captured value.
template <Game game>
Response Games(Api& api, const Account& account, const Form&) {
    QJsonArray rows;
    for (const GameRecord& record : api.store.pots.History(account.id, game)) {
        rows << QJsonObject{{"_id", QString::number(record.id)},
                            {"room", record.room},
                            {"created_at", QString::number(record.createdAt)},
                            {"fees", QString::number(record.fee)},
                            {"pl", QString::number(record.profit)}};
    }
    return Success(rows);
}

Response Referrals(Api& api, const Account& account, const Form&) {
    QJsonArray rows;
    for (const Referral& referral : api.store.accounts.Referrals(account.id)) {
        rows << QJsonObject{{"name", referral.name},
                            {"numeric_id", QString::number(referral.id)},
                            {"matches", QString::number(referral.matches)},
                            {"amount", QString::number(referral.bonus)}};
    }
    return Success(rows);
}

}  // namespace

void AddAccountRoutes(Api& api) {
    const std::pair<QString, Api::AccountCall> calls[] = {
        {"profile_update", UpdateProfile},   {"kyc_document", SubmitDocument},
        {"withdrawl_history", Withdrawals},  {"transactions_history", Transactions},
        {"game_history", Games<Game::Ludo>}, {"rummy/game_history", Games<Game::Rummy>},
        {"referral_records", Referrals},
    };
    for (const auto& [path, call] : calls) api.http.Post("/api/" + path, api.ForAccount(call));
    // A client that repeats this request after a lost answer must not be debited twice, hence the
    // wrapper that honours request_id.
    api.http.Post("/api/withdrawal_request", api.ForAccountOnce(Withdraw));
    // The last run may have ended with documents still waiting.
    api.store.accounts.RequeueDocuments();
    // Must follow the requeueing, since the review covers a time fixed at this call.
    ScheduleReview(api);
}

}  // namespace Server
