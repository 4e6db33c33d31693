/*
 * Writes profile values and the online count onto lobby items. A "sync_profile" response is first
 * bound into ProfileData, then each binder redraws its own item from those shared fields. Wallet
 * binders also remember the amount last shown, which lets the main wallet count up to a new
 * balance later. The online count takes another path, from the network context through a listener.
 */
#include "lobby/home/profile_binders.h"

#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/network_raw_image.h"
#include "foundation/profile/game_constants.h"
#include "foundation/profile/profile_data.h"

void ProfileBinder::Start() {
    LobbyListener::Start();
    SetValue();
}

void ProfileBinder::OnEnable() {
    // The first enabling comes before Start, which draws the value itself; later ones redraw what
    // may have changed while the item was hidden.
    if (HasStarted()) SetValue();
}

void ProfileBinder::OnResponse(const SFSObject& value) {
    // Every binder binds the same message again. The result is the same each time, so none relies
    // on another having gone first.
    ProfileData::Bind(value);
    SetValue();
}

void WalletBinder::OnResponse(const SFSObject& value) {
    ProfileData::Bind(value);
    // The new amount is stored but not drawn while it is collectable: a label at 100 stays there
    // with 300 in ProfileData, leaving a gap for CountUp. A missing flag counts as false.
    if (!value.GetBool("collectable").value_or(false)) SetValue();
}

void WalletBinder::SetValue() {
    if (!ProfileData::Initialized) return;
    // Kept in step with the label, as CountUp starts from it.
    _coins = Amount();
    SetText(item(), Rupees(_coins));
}

qint64 ChipsTextBinder::Amount() const { return ProfileData::MainWallet; }
qint64 WinChipsTextBinder::Amount() const { return ProfileData::WinWallet; }
qint64 ExtraWalletTextBinder::Amount() const { return ProfileData::ExtraAmount; }
qint64 TotalWalletTextBinder::Amount() const { return ProfileData::TotalWalletAmount; }

void ChipsTextBinder::ShowCoinsAddEffect() {
    // A count still running would go on adding to `_coins` beside the new one.
    _counting.Stop();
    _counting = CountUp();
}

Routine ChipsTextBinder::CountUp() {
    constexpr int Steps = 20;
    if (!ProfileData::Initialized || _coins == Amount()) co_return;
    // Whole division drops the remainder: from 100 to 350 the step is 12, and twenty steps reach
    // 340. The closing SetValue supplies the last 10. A gap below 20 gives a step of 0, so the
    // label jumps at the end; a falling balance counts down.
    const qint64 step = (Amount() - _coins) / Steps;
    co_await Seconds(GameConstants::Instance()->collectDelayInMills / 1000);
    for (int i = 0; i < Steps; ++i) {
        _coins += step;
        SetText(item(), Format("{0:N0}", _coins));
        co_await Seconds(GameConstants::Instance()->collectStepDelayInMills / 1000);
    }
    SetValue();
}

void UserNameTextBinder::SetValue() {
    if (ProfileData::Initialized) SetText(item(), ProfileData::DisplayName);
}

void UserEmailTextBinder::SetValue() { SetText(item(), ProfileData::EmailID); }

void UserPhoneNumberTextBinder::SetValue() {
    if (ProfileData::Initialized) SetText(item(), ProfileData::PhoneNumber);
}

void UserProfilePicBinder::SetValue() {
    // Does nothing on an item of another type.
    auto* image = qobject_cast<NetworkRawImage*>(item());
    if (!image) return;
    // A player without a picture gets the default one, and no picture still on its way may land after that.
    if (ProfileData::ProfilePic.isEmpty()) return image->SetTexture({});
    image->SetImageUrl(ProfileData::ProfilePic);
}

void UserTotalMatchScoreTextBinder::SetValue() { SetText(item(), QString::number(ProfileData::TotalMatch)); }

void UserWonMatchScoreTextBinder::SetValue() {
    Log::Error(Format("Won Match :::::: {0}", ProfileData::WinMatch));
    SetText(item(), QString::number(ProfileData::WinMatch));
}

void NotificationTextBinder::SetValue() {
    if (!ProfileData::Initialized) return;
    SetText(_notificationCountText, QString::number(ProfileData::NotificationCount));
    // At 0 the badge is hidden, although its text is still updated.
    badgeObj->setVisible(ProfileData::NotificationCount > 0);
}

void OnlinePlayerTextBinder::Start() {
    Contexts::sharedInstance().network.CreateEntity()->AddAnyUserCountListener(this);
}

void OnlinePlayerTextBinder::OnEnable() {
    if (HasStarted()) SetValue();
}

void OnlinePlayerTextBinder::SetValue() {
    const NetworkContext& network = Contexts::sharedInstance().network;
    // Until a first count has arrived, the label keeps its text.
    if (network.hasUserCount()) SetText(item(), QString::number(network.userCount().Value));
}
