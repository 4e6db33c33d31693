#pragma once

#include "account/history/record_list.h"
#include "engine/frame_clock.h"
#include "state/contexts.h"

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

/// Each withdrawal carries an id of its own, kept for as long as its outcome is unknown and the amount stays, so that
/// the back end does a repeat of it only once.
class BankTransferDialog : public AccountScreen, public IAnySFSObjectVarListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inpbankamount MEMBER inpbankamount REQUIRED)
    Q_PROPERTY(QQuickItem* txtWithrawaBankInfo MEMBER txtWithrawaBankInfo REQUIRED)
    Q_PROPERTY(QColor errorColor MEMBER errorColor REQUIRED)
    Q_PROPERTY(QColor successColor MEMBER successColor REQUIRED)

public:
    /// How long the dialog waits for the wallet after an outcome that it could not learn.
    static constexpr double ProfileSeconds = 10;

    Q_INVOKABLE void OnWithDrawClick();
    void OnAnySFSObjectVar(NetworkEntity* entity, const QString& name, const SFSObject& value) override;

    QQuickItem* inpbankamount = nullptr;
    QQuickItem* txtWithrawaBankInfo = nullptr;
    QColor errorColor;
    QColor successColor;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Request();
    void Unconfirmed();
    void ShowInfo(const QString& message, const QColor& color = {});

    TimedCall _starting;
    QString _requestId;
    /// The amount that `_requestId` was made for.
    QString _requestAmount;
    /// Pending while the wallet is being fetched after an outcome that is unknown.
    TimedCall _awaitingProfile;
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
    RowsOf<WithdrawalRecords, WithdrawalHistoryData> WithdrwalElements;

protected:
    void OnEnable() override { LoadGameRecords(); }
    void OnDisable() override;
};
