/*
 * Answers the lobby's requests for table prices, for the list of offers and for new private
 * tables. The two lists are built from the fixed tables of stakes and coupons, while both ways of
 * creating a table check their form fields first and then share one function that checks the
 * owner's money and stores the table. AddLobbyRoutes ties each handler to its path, wrapped so
 * that it gets the account along with the form.
 */
#include <QJsonArray>

#include "server/rest/api.h"
#include "server/rest/offers.h"

namespace Server {
namespace {

constexpr int kRummySeats = 6;
constexpr int kHighestPrivateFee = 10000;

// Built from the fee alone, so a stake has the same id in both lists: a fee of 50 gives "ludo-50".
// Two stakes with one fee would share an id.
QString OfferId(const LudoStake& stake) { return QString("ludo-%1").arg(stake.fee); }

Response TableOffers(Api&, const Account&, const Form& form) {
    // Any value but "private", a missing field included, gets the public prices.
    const bool isPublic = form.Text("table_type") != "private";
    QJsonArray rows;
    for (const LudoStake& stake : kLudoStakes) {
        // A private table has no offers: the price equals the fee, which makes offer_amount 0 and
        // leaves offer_id empty.
        const int price = isPublic ? stake.price : stake.fee;
        rows << QJsonObject{{"room_fee", stake.fee},
                            {"offer_amount", stake.fee - price},
                            {"cut_off_price", price},
                            {"offer_id", price < stake.fee ? OfferId(stake) : ""}};
    }
    return Success(rows);
}

// `stake` is what the owner must be able to afford, which for Rummy is more than the `fee` kept in
// the table.
Response CreatePrivateTable(Api& api, const PrivateTable& table, int stake) {
    // Bonus money does not count at a private table. The Rummy picker shows no refusal, though, so there it passes
    // for now, and the player is told on joining.
    if (!api.store.pots.CanAfford(table.owner, {.game = table.game, .isPrivate = table.game == Game::Ludo}, stake)) {
        return Failure("Not enough amount in both wallet to create the game.");
    }
    const QString code = api.store.privateTables.Create(table);
    if (code.isEmpty()) return Failure("The table could not be created.");
    return Success(QJsonObject{{"room", code},
                               {"no_of_players", QString::number(table.players)},
                               {"room_fee", QString::number(table.fee)},
                               {"code", code}});
}

Response CreateLudoTable(Api& api, const Account& account, const Form& form) {
    // The defaults lie outside the accepted ranges, so a missing or unreadable field is refused.
    // The fee falls back to -1 because 0 is a valid fee.
    const int players = form.Integer("no_of_players").value_or(0), fee = form.Integer("room_fee").value_or(-1);
    if (players < 2 || players > 4) return Failure("A table seats 2 to 4 players.");
    if (fee < 0 || fee > kHighestPrivateFee) return Failure("There is no table with that entry fee.");
    return CreatePrivateTable(api, {Game::Ludo, account.id, players, fee}, fee);
}

Response CreateRummyTable(Api& api, const Account& account, const Form& form) {
    const int point = form.Integer("point").value_or(0);
    if (point < 1 || point > kHighestPointValue) return Failure("There is no table with that point value.");
    // The point value goes in as the table's fee and comes back as room_fee, while the
    // affordability check uses the point value times the cap.
    return CreatePrivateTable(api, {Game::Rummy, account.id, kRummySeats, point}, point * kRummyPointCap);
}

QJsonObject OfferRow(const QString& id, const QString& section, const QString& title, const QString& description) {
    return {{"_id", id},         {"title", title},       {"description", description}, {"offer_type", section},
            {"lower_limit", 0},  {"max_rainge", 0},      {"section_type", section},    {"coupon_code", ""},
            {"coupon_value", 0}, {"coupon_title", title}};
}

Response OfferHistory(Api& api, const Account& account, const Form&) {
    QJsonArray rows;
    for (const LudoStake& stake : kLudoStakes) {
        // kOfferCount counts the stakes priced below their fee, so the two agree only while no
        // price is above its fee.
        if (stake.price == stake.fee) continue;
        QJsonObject row = OfferRow(OfferId(stake), "offer", QString("₹%1 off Ludo").arg(stake.fee - stake.price),
                                   QString("Play at the ₹%1 table for only ₹%2.").arg(stake.fee).arg(stake.price));
        row["lower_limit"] = stake.fee;
        row["max_rainge"] = stake.fee;
        rows << row;
    }
    for (const Coupon& coupon : kCoupons) {
        QJsonObject row = OfferRow(coupon.code, "coupon", QString("Get ₹%1 extra").arg(coupon.bonus),
                                   QString("Add ₹%1 of play money for a bonus, once a day.").arg(coupon.amount));
        row["coupon_code"] = coupon.code;
        // This is the amount to add, not the bonus: BONUS50 gives 500 here, and its 50 appears
        // only in the title.
        row["coupon_value"] = coupon.amount;
        rows << row;
    }
    api.store.accounts.MarkOffersSeen(account.id);
    return Success(rows);
}

}  // namespace

void AddLobbyRoutes(Api& api) {
    api.http.Post("/api/offer/join_table_offer", api.ForAccount(TableOffers));
    api.http.Get("/api/offer/offer_history", api.ForAccount(OfferHistory));
    // A repeat of a request whose answer was lost gives the table made for it.
    api.http.Post("/api/game/create_table", api.ForAccountOnce(CreateLudoTable));
    api.http.Post("/api/game/create_rummy_private_room", api.ForAccountOnce(CreateRummyTable));
}

}  // namespace Server
