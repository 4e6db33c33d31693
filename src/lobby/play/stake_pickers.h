#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"
#include "foundation/kit/long_list.h"
#include "lobby/lobby_screen.h"

/// Steps through the stakes on offer, for a public table or a new private one.
class StakePicker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the two pickers")
    Q_PROPERTY(QQuickItem* canvas MEMBER Canvas REQUIRED)
    Q_PROPERTY(QQuickItem* winAmountTxt MEMBER winAmountTxt REQUIRED)
    Q_PROPERTY(QQuickItem* buttonPlus MEMBER ButtonPlus REQUIRED)
    Q_PROPERTY(QQuickItem* buttonMinus MEMBER ButtonMinus REQUIRED)
    Q_PROPERTY(QQuickItem* detailObj MEMBER DetailObj REQUIRED)
    Q_PROPERTY(LazyPanel* joinOwnRoomUI MEMBER JoinOwnRoomUI REQUIRED)
    Q_PROPERTY(bool isPublicTable MEMBER _isPublicTable NOTIFY changed)
    Q_PROPERTY(bool hasRow READ HasRow NOTIFY changed)

public:
    /// One stake; a fee of 0 is a free table.
    struct CreateRoomDetail {
        int room_fee = 0;
        /// Not 0 on a row that shows `cut_off_price` beside its struck-through fee.
        int offer_amount = 0;
        int cut_off_price = 0;
        /// Anything but the empty text, a missing value included, makes `cut_off_price` the price for the wallet test.
        std::optional<QString> offer_id;

        JSON_FIELDS(room_fee, offer_amount, cut_off_price, offer_id)
        ROW_NEEDS(room_fee)
    };

    Q_INVOKABLE virtual void onShow(bool isPublic);
    Q_INVOKABLE void OnAmountPlus() { Step(1); }
    Q_INVOKABLE void OnAmountMinus() { Step(-1); }
    Q_INVOKABLE void PlayNowClick();
    /// Redraws for the current row.
    virtual void OnAmountSelect();
    /// Pops the details in again.
    void reactiveDetailObj();

    QQuickItem* Canvas = nullptr;
    QQuickItem* winAmountTxt = nullptr;
    QQuickItem* ButtonPlus = nullptr;
    QQuickItem* ButtonMinus = nullptr;
    QQuickItem* DetailObj = nullptr;
    LazyPanel* JoinOwnRoomUI = nullptr;

Q_SIGNALS:
    void changed();

protected:
    bool HasRow() const { return _amountIndex < std::ssize(lstOfCreateRoomDetail); }
    const CreateRoomDetail& Row() const { return lstOfCreateRoomDetail[_amountIndex]; }

    /// Tells the player when the wallets fall short.
    virtual bool CheckWallet() = 0;
    virtual void publicRoomJoin() = 0;
    virtual void privateRoomJoin() = 0;

    std::vector<CreateRoomDetail> lstOfCreateRoomDetail;
    int _fee = 0;
    int _amountIndex = 0;
    bool _isPublicTable = true;

private:
    void Step(int by);
};

/// The Ludo picker, whose entry fees come from the back end.
class UIPlayOnline : public StakePicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* entryAmountTxt MEMBER entryAmountTxt REQUIRED)
    Q_PROPERTY(QQuickItem* offerAmountTxt MEMBER offerAmountTxt REQUIRED)
    Q_PROPERTY(QQuickItem* redLine MEMBER redLine REQUIRED)
    Q_PROPERTY(QQuickItem* buttonWaitingRoom MEMBER ButtonWaitingRoom REQUIRED)
    Q_PROPERTY(QQuickItem* blueToggle MEMBER blueToggle REQUIRED)
    Q_PROPERTY(QQuickItem* noTables MEMBER noTables REQUIRED)

public:
    void onShow(bool isPublic) override;
    /// Opens on the first fee at or above `minRange`.
    void onShowForOffer(int minRange, bool isPublic);
    void OnAmountSelect() override;
    /// Makes the prize follow a changed player count.
    Q_INVOKABLE void onPlayerUpdate();
    void StartLudo();

    /// "500", "1.5 K ", "1 L".
    static QString ConvertWholeMoneyFormate(float Number);

    static inline OnDemand<UIPlayOnline> Instance;
    QQuickItem* entryAmountTxt = nullptr;
    QQuickItem* offerAmountTxt = nullptr;
    QQuickItem* redLine = nullptr;
    QQuickItem* ButtonWaitingRoom = nullptr;
    QQuickItem* blueToggle = nullptr;
    QQuickItem* noTables = nullptr;
    /// The lowest fee to preselect, or -1. The next redraw uses it up.
    int offerRange = -1;

protected:
    void Awake() override { Instance.Offer(this); }
    void OnDisable() override { _visit = std::make_unique<QObject>(); }
    bool CheckWallet() override;
    void publicRoomJoin() override;
    void privateRoomJoin() override;

private:
    Routine setData();
    void TakeRows(const QJsonValue& rows);

    int _playerCount = 2;
    /// Ends when the picker closes, and with it the load of the tables on offer.
    std::unique_ptr<QObject> _visit = std::make_unique<QObject>();
};

/// The Rummy picker, whose stakes are the point values 1 to 10.
class RummyPlayOnline : public StakePicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* minimumTxt MEMBER minimumTxt REQUIRED)

public:
    using RummyRoomDetail = CreateRoomDetail;

    void onShow(bool isPublic) override;
    void onShowForOffer(int /*minRange*/, bool isPublic) { onShow(isPublic); }
    void OnAmountSelect() override;
    void StartRummy();
    static void StartTutorial();

    static inline OnDemand<RummyPlayOnline> Instance;
    QQuickItem* minimumTxt = nullptr;

protected:
    void Awake() override { Instance.Offer(this); }
    bool CheckWallet() override;
    void publicRoomJoin() override;
    void privateRoomJoin() override;
};

/// The ways into the pickers, for buttons that lie outside of them.
class Pickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void ShowLudo(bool isPublic) { UIPlayOnline::Instance->onShow(isPublic); }
    Q_INVOKABLE void ShowRummy(bool isPublic) { RummyPlayOnline::Instance->onShow(isPublic); }
    Q_INVOKABLE void StartTutorial() { RummyPlayOnline::StartTutorial(); }
};
