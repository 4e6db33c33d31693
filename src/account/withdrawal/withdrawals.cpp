/*
 * Lets a verified player withdraw winnings to a bank and lists earlier withdrawals. A tap in
 * `BankTransferDialog` is deferred by a frame, then `Request` checks the amount, picks the request
 * id and submits. An answer of either kind ends that id. An unknown outcome keeps it and holds
 * back further taps until a `sync_profile` arrives or `ProfileSeconds` pass.
 */
#include "account/withdrawal/withdrawals.h"

#include <QUuid>

#include "account/verification/account_verification.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/helpers/extensions.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/profile_data.h"
#include "network/network_entity_service.h"

void WithdrawalUIDialog::onBankButtonClick() {
    // Both documents must be verified; one alone still leads to the alert, whose callback opens
    // the verification screen.
    if (ProfileData::PanStatus == Verified && ProfileData::BankStatus == Verified)
        return WithdrawalUI->setVisible(true);
    AlertDialog::Show("KYC", "Your kyc is pending", [this] { AccountVerificationUI->setVisible(true); });
}

void BankTransferDialog::Start() {
    Contexts::sharedInstance().network.CreateEntity()->AddAnySFSObjectVarListener(this);
}

// The id stays: a withdrawal whose outcome is still unknown is repeated, not made anew, from a reopened dialog.
void BankTransferDialog::OnEnable() { SetText(inpbankamount, {}); }

void BankTransferDialog::OnAnySFSObjectVar(NetworkEntity*, const QString& name, const SFSObject&) {
    // Only the arrival of the profile matters here: ending the wait lets the next tap through.
    if (name == "sync_profile") _awaitingProfile.Cancel();
}

void BankTransferDialog::OnWithDrawClick() {
    // Drops a tap at each stage of an earlier one: queued for the next frame, being submitted, or
    // waiting for the wallet.
    if (_starting.IsPending() || IsSubmitting() || _awaitingProfile.IsPending()) return;
    SetText(txtWithrawaBankInfo, {});
    _starting = FrameClock::OnNextFrame(visit(), [this] { Request(); });
}

void BankTransferDialog::Request() {
    const QString typed = Text(inpbankamount);
    if (typed.isEmpty()) return ShowInfo("Please fill all the details", errorColor);
    // `toInt` gives 0 for text that is not a whole number or does not fit an int, so such input
    // fails the lower bound. 50 is refused and 51 passes; 1000 passes if the winnings cover it,
    // and 300 is refused when they are 250.
    if (const int amount = typed.toInt(); amount <= 50 || amount > 1000 || amount > ProfileData::WinWallet) {
        return ShowInfo("Withdrawal amount for bank must be greater than 50 and not more than 1000 or win amount.",
                        errorColor);
    }

    // If 200 ended in an unknown outcome, sending 200 again reuses its id, while changing the
    // amount to 300 makes a new one.
    if (_requestId.isEmpty() || typed != _requestAmount) {
        _requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        _requestAmount = typed;
    }
    const auto answered = [this](const auto& reply) {
        // Success or refusal, the outcome is now known, so the next try must count as a new
        // withdrawal.
        _requestId.clear();
        if (reply.status == 1) {
            // Or the second tap of a double tap could repeat a withdrawal that was answered quickly.
            SetText(inpbankamount, {});
            return ShowInfo("Withdrawal request placed successfully.", successColor);
        }
        Log::Error(reply.message);
        AlertDialog::Show("Failed", reply.message);
    };
    const Http::Form form{
        TokenField(), {"amount", typed}, {"payment_type", "bank"}, {"mobile_no", ""}, {"request_id", _requestId}};
    // The failure's own message is dropped, since it cannot tell whether the withdrawal was made.
    Submit("withdrawal_request", form, answered, [this](const QString&) { Unconfirmed(); });
}

// The back end may have taken the amount all the same, so the wallet is fetched before the next try, which repeats
// this one's id.
void BankTransferDialog::Unconfirmed() {
    ShowInfo("The withdrawal could not be confirmed. Your winnings show whether it went through.", errorColor);
    // The callback is empty because only the pending state is used: it makes `OnWithDrawClick`
    // ignore taps. It is set before the request below so that the reply has a wait to cancel.
    _awaitingProfile = FrameClock::AfterRealTime(visit(), ProfileSeconds, [] {});
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::SyncProfileReload, {}, LobbyRoomName);
}

void BankTransferDialog::ShowInfo(const QString& message, const QColor& color) {
    SetText(txtWithrawaBankInfo, message);
    SetColor(txtWithrawaBankInfo, color);
}

void WithdrawalRecords::Bind(const WithdrawalHistoryData& data) {
    struct Status {
        const char* label;
        void (*paint)(QQuickItem*);
    };
    static const QMap<QString, Status> statuses{{"A", {"Accept", Extensions::TextColorAccept}},
                                                {"P", {"Pending", Extensions::TextColorPending}},
                                                {"PRO", {"Processing", Extensions::TextColorPending}},
                                                {"R", {"Reject", Extensions::TextColorReject}}};
    // A record with status "PRO" and amount "250" shows "₹250" and "Processing", both in the
    // pending colour.
    if (const auto status = statuses.find(data.status); status != statuses.end()) {
        SetText(textAmount, "₹" + data.amount);
        SetText(textStatus, status->label);
        status->paint(textAmount);
        status->paint(textStatus);
    } else {
        // A row is reused for another record, whose amount must not stand for this one's.
        SetText(textAmount, "--");
        SetText(textStatus, {});
    }
    // Mode, date and time do not depend on the status, so they are filled in for an unknown one
    // too.
    SetText(textMode, data.mode.toUpper());
    SetText(textDate, DateText(data.created_at, "dd\nMMM"));
    SetText(textTime, ShortTimeText(data.created_at));
}

void WithdrawalHistoryDialog::LoadGameRecords() {
    Load("withdrawl_history", Order::NewestFirst, WithdrwalElements, WithdrwalParent, WithdrwalPrefab,
         [](WithdrawalRecords& row, const WithdrawalHistoryData& record, int) { row.Bind(record); });
}

void WithdrawalHistoryDialog::OnDisable() {
    RecordList::OnDisable();
    // Showing an empty list removes the rows, so a reopened dialog does not start with the old
    // records while `Load` is still fetching.
    WithdrwalElements.Show(WithdrwalParent, WithdrwalPrefab, {}, {});
}
