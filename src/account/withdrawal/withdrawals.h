#pragma once

#include "account/history/record_list.h"
#include "engine/frame_clock.h"

/// The withdrawal button: it lets only a verified player through.
class WithdrawalUIDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* accountVerificationUI MEMBER AccountVerificationUI REQUIRED)
    Q_PROPERTY(QQuickItem* withdrawalUI MEMBER WithdrawalUI REQUIRED)

public:
    Q_INVOKABLE void onBankButtonClick();

    QQuickItem* AccountVerificationUI = nullptr;
    QQuickItem* WithdrawalUI = nullptr;
};

class BankTransferDialog : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inpbankamount MEMBER inpbankamount REQUIRED)
    Q_PROPERTY(QQuickItem* txtWithrawaBankInfo MEMBER txtWithrawaBankInfo REQUIRED)
    Q_PROPERTY(QColor errorColor MEMBER errorColor REQUIRED)
    Q_PROPERTY(QColor successColor MEMBER successColor REQUIRED)

public:
    Q_INVOKABLE void OnWithDrawClick();

    QQuickItem* inpbankamount = nullptr;
    QQuickItem* txtWithrawaBankInfo = nullptr;
    QColor errorColor;
    QColor successColor;

protected:
    void OnEnable() override;

private:
    void Request();
    void ShowInfo(const QString& message, const QColor& color = {});

    TimedCall _starting;
};

struct WithdrawalHistoryData {
    QString mode, amount, status, created_at;
    JSON_FIELDS(mode, amount, status, created_at)
    ROW_NEEDS(mode, amount)
};

class WithdrawalRecords : public RecordRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textDate MEMBER textDate REQUIRED)
    Q_PROPERTY(QQuickItem* textTime MEMBER textTime REQUIRED)
    Q_PROPERTY(QQuickItem* textMode MEMBER textMode REQUIRED)
    Q_PROPERTY(QQuickItem* textStatus MEMBER textStatus REQUIRED)
    Q_PROPERTY(QQuickItem* textAmount MEMBER textAmount REQUIRED)

public:
    void Bind(const WithdrawalHistoryData& data);

    QQuickItem* textDate = nullptr;
    QQuickItem* textTime = nullptr;
    QQuickItem* textMode = nullptr;
    QQuickItem* textStatus = nullptr;
    QQuickItem* textAmount = nullptr;
};

/// Keeps its rows only while it is open, and does not block the screen while it loads.
class WithdrawalHistoryDialog : public RecordList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* withdrwalParent MEMBER WithdrwalParent REQUIRED)
    Q_PROPERTY(QQmlComponent* withdrwalPrefab MEMBER WithdrwalPrefab REQUIRED)

public:
    void LoadGameRecords();

    QQuickItem* WithdrwalParent = nullptr;
    QQmlComponent* WithdrwalPrefab = nullptr;
    RowsOf<WithdrawalRecords> WithdrwalElements;
    std::vector<WithdrawalHistoryData> dataItem;

protected:
    void OnEnable() override { LoadGameRecords(); }
    void OnDisable() override;
};
