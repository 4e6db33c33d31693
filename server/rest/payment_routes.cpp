#include <QCryptographicHash>
#include <QLocale>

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

/// The page's address holds only the player's number and no token. So the page opens only while that player is online,
/// shows nothing of the account, can only add to it, and pays only against the one-time ticket of the latest page.
class PaymentPage {
public:
    explicit PaymentPage(Api& api) : _api(api) {}

    Response Open(const Request& request) {
        const AccountId account = request.LastSegment().toInt();
        if (!_api.isOnline(account)) return Notice("Not signed in", "Open this page from the game's lobby.", 403);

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
        const Ticket& ticket = _tickets[account] = {NewSecret(), coupon};
        return Page(QString::fromUtf8(WebFile("payment.html"))
                        .replace("{{ticket}}", ticket.secret)
                        .replace("{{choices}}", coupon ? AmountChoice(coupon->amount, true) : choices)
                        .replace("{{note}}", note));
    }

    Response Submit(const Request& request) {
        const char* message = Settle(request.LastSegment().toInt(), request.form).message;
        return {303, {}, "text/plain", QByteArray("/api/testtxn/message/") + message};
    }

private:
    struct Ticket {
        QString secret;
        const Coupon* coupon;
    };

    Ending Settle(AccountId account, const Form& form) {
        Store& store = _api.store;
        const QString given = form.Text("ticket");
        const auto ticket = _tickets.find(account);
        if (ticket == _tickets.end() || !SameBytes(ticket->second.secret.toUtf8(), given.toUtf8())) {
            // A browser sends a step again when its answer was lost, and must hear what became of the first.
            const auto first = given.isEmpty() ? std::nullopt : store.requests.Find(account, RequestId(given));
            const auto ending = std::ranges::find_if(
                kEndings, [&](const Ending& each) { return first && first->body == each.message; });
            return ending == std::end(kEndings) ? kFailed : *ending;
        }
        const Coupon* coupon = ticket->second.coupon;
        _tickets.erase(ticket);

        const int amount = form.Integer("amount").value_or(0);
        if (coupon ? amount != coupon->amount : !std::ranges::count(kAmounts, amount)) return kFailed;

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
    std::map<AccountId, Ticket> _tickets;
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
