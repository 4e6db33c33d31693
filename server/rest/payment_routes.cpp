#include <QCryptographicHash>
#include <QLocale>
#include <QMessageAuthenticationCode>

#include "server/rest/api.h"
#include "server/rest/offers.h"

namespace Server {
namespace {

constexpr int kAmounts[] = {100, 250, 500, 1000};

struct Ending {
    const char* message;
    const char* title;
    const char* text;
};
constexpr Ending kPaid{"sucess", "Money added", "It is in your wallet. Enjoy the game!"};
constexpr Ending kFailed{"failed", "Payment failed", "Nothing was added to your wallet."};
constexpr Ending kCancelled{"cancel", "Payment cancelled", "Nothing was added to your wallet."};
constexpr Ending kEndings[] = {kPaid, kFailed, kCancelled};

Response Notice(const QString& title, const QString& text, int status = 200) {
    return Page(QString("<section class=card><h1>%1</h1><p>%2</p></section>").arg(title, text), status);
}

QString Rupees(int amount) { return "₹" + QLocale(QLocale::English, QLocale::India).toString(amount); }

QString AmountChoice(int amount, bool chosen) {
    return QString("<label><input type=radio name=amount value=%1%2><span>%3</span></label>")
        .arg(QString::number(amount), chosen ? " checked" : "", Rupees(amount));
}

/// The page's address holds only the player's number. The game's web view carries the player's identity token in the
/// cookie "session", and the page opens only for the holder of a live token of that account while the player is online.
/// It shows nothing of the account, can only add to it, and pays only against the ticket of an opening, once. Each
/// opening has a ticket of its own, so another opening, in a second tab or by anyone else, leaves an open page able to
/// pay, and only the player's own page holds a ticket that can write to the account's history.
class PaymentPage {
public:
    explicit PaymentPage(Api& api) : _api(api), _key(NewSecret().toUtf8()) {}

    Response Open(const Request& request) {
        const AccountId account = request.LastSegment().toInt();
        const auto holder = _api.identities.AccountOf(request.cookies.Text("session"));
        if (!holder || holder->id != account || !_api.isOnline(account)) {
            return Notice("Not signed in", "Open this page from the game's lobby.", 403);
        }

        const auto listed = std::ranges::find(kCoupons, request.query.Text("CouponCode"), &Coupon::code);
        const Coupon* coupon = listed == std::end(kCoupons) ? nullptr : listed;
        QString note;
        if (coupon && _api.store.rewards.HasUsedCoupon(account, coupon->code)) {
            note = "You have used this coupon today.";
            coupon = nullptr;
        } else if (coupon) {
            note = QString("Coupon <b>%1</b> adds a %2 bonus.").arg(coupon->code, Rupees(coupon->bonus));
        } else if (request.query.Contains("CouponCode")) {
            note = "That coupon does not exist.";
        }

        QString choices;
        for (int amount : kAmounts) choices += AmountChoice(amount, amount == kAmounts[0]);
        return Page(QString::fromUtf8(WebFile("payment.html"))
                        .replace("{{ticket}}", NewTicket(account, coupon))
                        .replace("{{choices}}", coupon ? AmountChoice(coupon->amount, true) : choices)
                        .replace("{{note}}", note));
    }

    Response Submit(const Request& request) {
        const char* message = Settle(request.LastSegment().toInt(), request.form).message;
        return {303, {}, "text/plain", QByteArray("/api/testtxn/message/") + message};
    }

private:
    static constexpr int kNonceSize = 32;

    /// A ticket is its nonce, its signature and the coupon's code: only this run of the server can make one, and
    /// nothing of it needs to be kept until it is spent.
    QString NewTicket(AccountId account, const Coupon* coupon) const {
        const QString nonce = NewSecret().left(kNonceSize), code = coupon ? coupon->code : "";
        return nonce + Signature(account, nonce, code) + code;
    }

    QString Signature(AccountId account, const QString& nonce, const QString& code) const {
        const QByteArray content = QString("%1 %2 %3").arg(account).arg(nonce, code).toUtf8();
        return QMessageAuthenticationCode::hash(content, _key, QCryptographicHash::Sha256).toHex();
    }

    /// The ticket's coupon, or nullptr for none; nothing for a ticket that this server did not make for the account.
    std::optional<const Coupon*> CouponOf(AccountId account, const QString& ticket) const {
        constexpr int kSignatureSize = 64;
        const QString nonce = ticket.left(kNonceSize), signature = ticket.mid(kNonceSize, kSignatureSize);
        const QString code = ticket.mid(kNonceSize + kSignatureSize);
        if (nonce.size() != kNonceSize || !SameBytes(signature.toUtf8(), Signature(account, nonce, code).toUtf8())) {
            return std::nullopt;
        }
        if (code.isEmpty()) return nullptr;
        const auto listed = std::ranges::find(kCoupons, code, &Coupon::code);
        return listed == std::end(kCoupons) ? std::nullopt : std::optional<const Coupon*>(listed);
    }

    Ending Settle(AccountId account, const Form& form) {
        Store& store = _api.store;
        const QString given = form.Text("ticket");
        if (given.isEmpty()) return kFailed;
        // A ticket pays once. A browser sends a step again when its answer was lost, and must hear what became of the
        // first.
        if (const auto first = store.requests.Find(account, RequestId(given))) {
            const auto ending =
                std::ranges::find_if(kEndings, [&](const Ending& each) { return first->body == each.message; });
            return ending == std::end(kEndings) ? kFailed : *ending;
        }
        const auto ticket = CouponOf(account, given);
        if (!ticket) return kFailed;
        const Coupon* coupon = *ticket;

        const int amount = form.Integer("amount").value_or(0);
        if (coupon ? amount != coupon->amount : !std::ranges::count(kAmounts, amount)) {
            store.requests.Record(account, RequestId(given), {303, kFailed.message});
            return kFailed;
        }

        const QString result = form.Text("result");
        const Ending ending = result == "pay" ? kPaid : result == "cancel" ? kCancelled : kFailed;
        const bool settled = store.database.Transact([&] {
            const bool moved = result == "pay"
                                   ? store.ledger.Post(account, EntryType::Payment, {.main = amount}, "play money") &&
                                         (!coupon || store.rewards.UseCoupon(account, coupon->code, coupon->bonus))
                                   : store.ledger.NoteUnpaid(account, amount, result == "cancel");
            return moved && store.requests.Record(account, RequestId(given), {303, ending.message});
        });
        return settled ? ending : kFailed;
    }

    /// The ticket is the step's id. Only its hash is kept, though it is spent.
    static QString RequestId(const QString& ticket) {
        return "payment " + QCryptographicHash::hash(ticket.toUtf8(), QCryptographicHash::Sha256).toHex();
    }

    Api& _api;
    /// Made anew at each start: a ticket serves one opening of the page, which needs to outlive no restart.
    const QByteArray _key;
};

/// Nothing of a payment may outlive its page.
HttpServer::Handler Unstored(std::function<Response(const Request&)> handler) {
    return [handler = std::move(handler)](const Request& request) {
        Response response = handler(request);
        response.mayBeStored = false;
        return response;
    };
}

}  // namespace

void AddPaymentRoutes(Api& api) {
    const auto page = std::make_shared<PaymentPage>(api);
    api.http.Get("/api/testtxn/*", Unstored([page](const Request& request) { return page->Open(request); }));
    api.http.Post("/api/testtxn/*", Unstored([page](const Request& request) { return page->Submit(request); }));
    for (const Ending& ending : kEndings) {
        api.http.Get(QString("/api/testtxn/message/") + ending.message,
                     Unstored([ending](const Request&) { return Notice(ending.title, ending.text); }));
    }
}

}  // namespace Server
