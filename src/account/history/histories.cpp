/*
 * Fills the lists of transactions and of games played, and the panel with one transaction's
 * details. Both dialogs start a load when they are enabled, and the shared Load hands each record
 * to a fill function along with its row. A row's view button remembers only its position, which is
 * looked up in the kept records when it is clicked.
 */
#include "account/history/histories.h"

#include "engine/frame_clock.h"
#include "engine/widgets.h"
#include "foundation/helpers/extensions.h"
#include "foundation/kit/ui_kit.h"

namespace {

// The sign picks the colour: "250" is shown in the gain colour, "-50" as "₹-50" in red, and "000"
// as a white "₹0".
void ShowAmount(QQuickItem* label, const QString& amount, const QColor& gainColor) {
    // A part that the back end did not give is not known to be nothing.
    if (amount.isEmpty()) {
        SetText(label, "--");
        return SetColor(label, Qt::white);
    }
    const qint64 value = amount.toLongLong();
    SetText(label, "₹" + (value == 0 ? "0" : amount));
    SetColor(label, value == 0 ? Qt::white : value > 0 ? gainColor : Qt::red);
}

}  // namespace

void MyTransactionRecords::Bind(const TransactionDetail& data) {
    SetText(textDate, DateText(data.created_at, "dd MMM"));
    SetText(textTime, ShortTimeText(data.created_at));
    SetText(txtCreditDebit, "₹" + data.txn_amount);
    (data.txn_amount.toLongLong() < 0 ? Extensions::TextColorReject : Extensions::TextColorAccept)(txtCreditDebit);
}

void TrasnsactionDetails::setData(const TransactionDetail& data) {
    static const QMap<QString, QString> types{{"A", "ADMIN"}, {"G", "GAME"},   {"P", "PAYTM"}, {"REF", "REFERRAL"},
                                              {"B", "BONUS"}, {"R", "REFUND"}, {"O", "OTHER"}};
    // Not static like the types above, because the green belongs to this item and is set from QML.
    const QMap<QString, std::pair<QString, QColor>> statuses{{"S", {"Success", GreenColor}},
                                                             {"P", {"Pending", QColor(255, 235, 4)}},
                                                             {"F", {"Failed", Qt::red}},
                                                             {"C", {"Cancelled", Qt::red}},
                                                             {"FL", {"Flagged", Qt::red}}};
    // An unknown code must not leave another transaction's label standing.
    SetText(txttransType, types.value(data.txn_type, "--"));
    const auto [status, color] = statuses.value(data.status, {"--", Qt::white});
    SetText(txttransStatus, status);
    SetColor(txttransStatus, color);

    ShowAmount(txttrnasamount, data.txn_amount, GreenColor);
    ShowAmount(txttransmainamount, data.txn_main_amount, GreenColor);
    ShowAmount(txttranswinamount, data.txn_win_amount, GreenColor);
    ShowAmount(txttransextraamount, data.extra_Cash, GreenColor);
}

void MyTransactionDialog::LoadTransactions() {
    const auto fill = [this](MyTransactionRecords& row, const TransactionDetail& record, int i) {
        row.Bind(record);
        // A row can be filled again for another record. Handlers left from the earlier fill would
        // open the old position too.
        RemoveClickHandlers(row.btnView);
        OnClick(row.btnView, this, [this, i] { Action_TransDetail_Open(i); });
    };
    // Shown before the request goes out; Finish lifts it again whether the load succeeds or fails.
    Loading::ShowLeavable("Loading..");
    Load("transactions_history", Order::NewestFirst, TransacationElements, TransParent, TransPrefab, fill,
         Toast::ShowError);
}

void MyTransactionDialog::Action_TransDetail_Open(int id) {
    const auto& records = TransacationElements.Records();
    // Guards against a position that the present records do not have, such as 5 when there are 3.
    if (id < 0 || id >= std::ssize(records)) return;
    RecordDetailUI->setVisible(true);
    Find<TrasnsactionDetails>(RecordDetailUI)->setData(records[size_t(id)]);
}

void GameHistoryDialog::OnEnable() {
    // Tied to the visit, so closing the screen before the next frame means that nothing is
    // requested.
    FrameClock::OnNextFrame(visit(), [this] {
        Loading::ShowLeavable("Loading..");
        // No failure handler is given here, so a failed load shows in the empty state alone,
        // without a toast.
        Load(Path(), Order::NewestFirst, RecordsElement, RecordParent, RecordPrefab,
             [this](GRecords& row, const DataDetail& record, int) { SetGameData(row, record); });
    });
}

void GameHistoryDialog::SetGameData(GRecords& row, const DataDetail& data) const {
    SetText(row.txtgamecode, data.room);
    SetText(row.txtmatchamount, "₹" + data.fees);
    ShowAmount(row.txtwinlossamount, data.pl, ProfitColor());
    // Read as a Unix time, "0" would show a date in 1970, so it counts as no date.
    SetText(row.txtdatetime, data.created_at == "0" ? "--" : DateText(data.created_at, "dd/MM/yyyy hh:mm AP"));
}
