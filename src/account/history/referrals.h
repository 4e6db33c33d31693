/*
 * Declares the referral screen with its record and row types. RecordList does the loading, and the
 * screen adds the code to share and the filling of the rows.
 */
#pragma once

#include "account/history/record_list.h"

// Values are kept as text and shown as they came, so nothing here depends on an amount being a
// number.
struct ReferralData {
    QString name, numeric_id, matches, amount;
    JSON_FIELDS(name, numeric_id, matches, amount)
    ROW_NEEDS(name, numeric_id, amount)
};

class ReferralRecords : public RecordRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtno MEMBER txtno REQUIRED)
    Q_PROPERTY(QQuickItem* txtplayernameid MEMBER txtplayernameid REQUIRED)
    Q_PROPERTY(QQuickItem* txtmatches MEMBER txtmatches REQUIRED)
    Q_PROPERTY(QQuickItem* txtamount MEMBER txtamount REQUIRED)

public:
    // The row's place in the list, counted from 1; it does not come from the record.
    QQuickItem* txtno = nullptr;
    QQuickItem* txtplayernameid = nullptr;
    /// Despite its name, it shows the player's number.
    QQuickItem* txtmatches = nullptr;
    QQuickItem* txtamount = nullptr;
};

/// The player's referral code, and those who signed up with it.
class ReferralDialog : public RecordList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* referParent MEMBER ReferParent REQUIRED)
    Q_PROPERTY(QQmlComponent* referPrefab MEMBER ReferPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* referalCodeTxt MEMBER ReferalCodeTxt REQUIRED)

public:
    Q_INVOKABLE void onReferralButtonClick();
    Q_INVOKABLE void onCodeClick();
    // Static, as it needs nothing but the row and the record. The row's number is set apart from
    // it.
    static void SetRefrealData(ReferralRecords& row, const ReferralData& data);

    QQuickItem* ReferParent = nullptr;
    QQmlComponent* ReferPrefab = nullptr;
    QQuickItem* ReferalCodeTxt = nullptr;
    RowsOf<ReferralRecords, ReferralData> RefralElements;
    /// The code that is shown.
    QString RoomCode;

protected:
    void OnEnable() override;
};
