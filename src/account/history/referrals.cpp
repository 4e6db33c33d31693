/*
 * Lists the players behind a referral code, and lets the user share or copy that code. Opening the
 * screen shows the code from the profile and loads the records, which keep the back end's order.
 */
#include "account/history/referrals.h"

#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_constants.h"
#include "foundation/profile/profile_data.h"
#include "platform/device.h"

void ReferralDialog::OnEnable() {
    // Kept as well as shown, so that copying gives exactly the code on the screen.
    SetText(ReferalCodeTxt, RoomCode = ProfileData::ReferralCode);
    Loading::ShowLeavable("Loading..");
    Load("referral_records", Order::AsReceived, RefralElements, ReferParent, ReferPrefab,
         [](ReferralRecords& row, const ReferralData& record, int i) {
             // Positions count from 0, so the first row reads "1".
             SetText(row.txtno, QString::number(i + 1));
             SetRefrealData(row, record);
         });
}

void ReferralDialog::SetRefrealData(ReferralRecords& row, const ReferralData& data) {
    SetText(row.txtplayernameid, data.name);
    SetText(row.txtmatches, data.numeric_id);
    SetText(row.txtamount, data.amount);
}

void ReferralDialog::onReferralButtonClick() {
    // Leaves the bare site, since the message appends a path of its own to it.
    const QString site = QUrl(GameConstants::Instance()->WebUrl()).toString(QUrl::RemovePath | QUrl::RemoveQuery);
    const QString text = Format(
        "{0}// Welcome to Zerinth ! Tap here {0}/Zerinth.apk to download the game and sign up using my referral code "
        "{1} to get Rs.10 bonus. Msg & data rates may apply.",
        site, ProfileData::ReferralCode);
    Platform::shareSheet->Share(this, {.text = text, .title = "Zerinth", .subject = "Zerinth"});
}

void ReferralDialog::onCodeClick() {
    Platform::device->CopyToClipboard(RoomCode);
    Toast::ShowSuccess("Code copied");
}
