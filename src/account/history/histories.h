/*
 * Declares the records, rows and screens of the transaction and game histories. A screen pairs a
 * record type, read from the back end's reply, with a row type whose labels QML must supply, and
 * keeps the two together in a RowsOf. The game screen leaves its path and profit colour to virtual
 * methods, so the rummy screen changes those two and inherits the loading and filling.
 */
#pragma once

#include "account/history/record_list.h"

// Amounts stay text, so that one the back end left out is empty and can be told from "0". The
// status and type are short codes, which setData turns into labels.
struct TransactionDetail {
    QString status, txn_amount, txn_win_amount, txn_main_amount, txn_type, payment_mode, created_at, extra_Cash;
    JSON_FIELDS(status, txn_amount, txn_win_amount, txn_main_amount, txn_type, payment_mode, created_at, extra_Cash)
    ROW_NEEDS(txn_amount)
};

// The row fills its own labels, but the click on btnView is set by the dialog, which knows the
// row's position.
class MyTransactionRecords : public RecordRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtCreditDebit MEMBER txtCreditDebit REQUIRED)
    Q_PROPERTY(QQuickItem* textDate MEMBER textDate REQUIRED)
    Q_PROPERTY(QQuickItem* textTime MEMBER textTime REQUIRED)
    Q_PROPERTY(QQuickItem* btnView MEMBER btnView REQUIRED)

public:
    void Bind(const TransactionDetail& data);

    QQuickItem* txtCreditDebit = nullptr;
    QQuickItem* textDate = nullptr;
    QQuickItem* textTime = nullptr;
    QQuickItem* btnView = nullptr;
};

// One panel serves one transaction after another, so setData writes each of its labels on every
// call.
class TrasnsactionDetails : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txttransType MEMBER txttransType REQUIRED)
    Q_PROPERTY(QQuickItem* txttransStatus MEMBER txttransStatus REQUIRED)
    Q_PROPERTY(QQuickItem* txttrnasamount MEMBER txttrnasamount REQUIRED)
    Q_PROPERTY(QQuickItem* txttransmainamount MEMBER txttransmainamount REQUIRED)
    Q_PROPERTY(QQuickItem* txttranswinamount MEMBER txttranswinamount REQUIRED)
    Q_PROPERTY(QQuickItem* txttransextraamount MEMBER txttransextraamount REQUIRED)
    Q_PROPERTY(QColor greenColor MEMBER GreenColor REQUIRED)

public:
    void setData(const TransactionDetail& data);

    QQuickItem* txttransType = nullptr;
    QQuickItem* txttransStatus = nullptr;
    QQuickItem* txttrnasamount = nullptr;
    QQuickItem* txttransmainamount = nullptr;
    QQuickItem* txttranswinamount = nullptr;
    QQuickItem* txttransextraamount = nullptr;
    // Marks a successful status as well as amounts above zero.
    QColor GreenColor;
};

class MyTransactionDialog : public RecordList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* transParent MEMBER TransParent REQUIRED)
    Q_PROPERTY(QQmlComponent* transPrefab MEMBER TransPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* recordDetailUI MEMBER RecordDetailUI REQUIRED)

public:
    void LoadTransactions();
    // Takes a position in the loaded records, not an identifier from the back end. One out of
    // range does nothing.
    void Action_TransDetail_Open(int id);

    QQuickItem* TransParent = nullptr;
    QQmlComponent* TransPrefab = nullptr;
    // Must carry a TrasnsactionDetails, which is looked up on it when a record is opened.
    QQuickItem* RecordDetailUI = nullptr;
    /// The rows, with the last records newest first.
    RowsOf<MyTransactionRecords, TransactionDetail> TransacationElements;

protected:
    void OnEnable() override { LoadTransactions(); }
};

// The sign of pl tells a win from a loss; fees is shown as it came, without a colour.
struct DataDetail {
    QString _id, room, created_at, fees, pl;
    JSON_FIELDS(_id, room, created_at, fees, pl)
    ROW_NEEDS(room, fees, pl)
};

// Has no Bind of its own: GameHistoryDialog::SetGameData fills it, as the colour of a win depends
// on the screen.
class GRecords : public RecordRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtgamecode MEMBER txtgamecode REQUIRED)
    Q_PROPERTY(QQuickItem* txtmatchamount MEMBER txtmatchamount REQUIRED)
    Q_PROPERTY(QQuickItem* txtwinlossamount MEMBER txtwinlossamount REQUIRED)
    Q_PROPERTY(QQuickItem* txtdatetime MEMBER txtdatetime REQUIRED)

public:
    QQuickItem* txtgamecode = nullptr;
    QQuickItem* txtmatchamount = nullptr;
    QQuickItem* txtwinlossamount = nullptr;
    QQuickItem* txtdatetime = nullptr;
};

/// The Ludo games played.
class GameHistoryDialog : public RecordList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* recordParent MEMBER RecordParent REQUIRED)
    Q_PROPERTY(QQmlComponent* recordPrefab MEMBER RecordPrefab REQUIRED)

public:
    void SetGameData(GRecords& row, const DataDetail& data) const;

    QQuickItem* RecordParent = nullptr;
    QQmlComponent* RecordPrefab = nullptr;
    RowsOf<GRecords, DataDetail> RecordsElement;

protected:
    void OnEnable() override;
    // Asked for at each load, so an override decides which game's history is fetched.
    virtual QString Path() const { return "game_history"; }
    // Colours wins only; losses are red and zero is white on every screen.
    virtual QColor ProfitColor() const { return Qt::green; }
};

class GameHistoryDialogofRummy : public GameHistoryDialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor greenColor MEMBER greenColor REQUIRED)

public:
    // Set from QML, in place of the fixed green of the base screen.
    QColor greenColor;

private:
    QString Path() const override { return "rummy/game_history"; }
    QColor ProfitColor() const override { return greenColor; }
};
