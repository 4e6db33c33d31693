/*
 * Shows coins arriving and runs the prize wheel. A spin picks its sector first, turns the wheel to
 * it, and only when the turn ends sends the prize to the lobby and emits `spinComplete`.
 * SpinOutcome holds at most one awaited claim at a time: Await sets it, and either an "add_coins"
 * answer or the timer clears it. Await has to run before that answer arrives, or the answer only
 * updates the number of spins left.
 */
#include "lobby/rewards/free_coins.h"

#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_objects.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/particle_manager.h"
#include "foundation/language/language_manager.h"
#include "lobby/dashboard.h"
#include "protocol/sfs_qt.h"

namespace {

using Common::Language::LanguageManager;

constexpr int Sectors = 8;
constexpr int SectorDegrees = 360 / Sectors;
constexpr double CoinsPerSecond = 15;

void FlyCoins(const QQuickItem* from, const QQuickItem* to) {
    ParticleManager::Instance()->PlayCoinsMove(WorldPosition(from), WorldPosition(to), CoinsPerSecond);
}

}  // namespace

void AcceptCoinsDialog::OnResponse(const SFSObject& value) {
    // Load makes the panel without waiting for Open, so the amount is already in place when the
    // dialog appears.
    coinsText = FindItem(panel->Load(), "coinsText");
    collectButton = FindItem(panel->Load(), "collectButton");
    SetText(coinsText, QString::number(value.GetInt("coins").value_or(0)));
    ShowDialog();
}

void AcceptCoinsDialog::ShowDialog() {
    AudioService::Play(SoundType::PopUpOpen);
    panel->Open();
}

void AcceptCoinsDialog::OnClaimButtonClick() { FlyCoins(collectButton, DashboardUI::Instance->coinsTarget); }

void SpinWheelController::OnSpinButtonClick() {
    startSpinButton->setEnabled(false);
    const int index = GameRandom().bounded(Sectors);
    // The full turns only add length, and the sector decides where the wheel stops: index 3 gives
    // 3 × 45 + 5 × 360 = 1935 degrees, which rests at 135.
    const int endValue = index * SectorDegrees + numberOfRotations * 360;

    // Without the last spin's full turns, or this one would hardly move.
    SetAngle(wheel, std::fmod(Angle(wheel), 360));
    Tween::Rotate(wheel, endValue, spinDuration).Ease(ease).OwnedBy(this).OnComplete([this, index] {
        // `value` gives 0 for an index beyond the list, so a wheel with fewer than eight rewards
        // pays 0 there instead of failing.
        const int coins = wheelRewards.value(index);
        Log::Info(Format("You won {0}", coins));
        startSpinButton->setEnabled(true);
        OnReward(coins);
    });
    // This runs beside the rotation with the same length and easing, only to time the ticks.
    // `lastTick` lives in the lambda, so each spin starts again from 0. A frame that jumps from 0
    // to 100 degrees ticks once, not twice.
    Tween::Value(this, 0, endValue, spinDuration, [this, lastTick = 0.0](double value) mutable {
        if (value - lastTick <= SectorDegrees) return;
        lastTick = value;
        AudioService::Play(SoundType::WheelTick);
        Q_EMIT ticked();
    }).Ease(ease);
}

void SpinWheelController::OnReward(int coins) {
    SendToLobby(CommandType::AddCoins, {{"coins", coins}});
    Q_EMIT spinComplete(coins);
}

void SpinOutcome::Start() { Contexts::sharedInstance().network.CreateEntity()->AddAnySFSObjectVarListener(this); }

void SpinOutcome::OnEnable() {
    Clear();
    // The profile tells how many prizes are left today.
    SendToLobby(CommandType::SyncProfileReload);
}

// A second call replaces the claim and starts the full wait again, so the older timer cannot give
// up the newer claim.
void SpinOutcome::Await(int coins) {
    _claim = coins;
    _giveUp.Cancel();
    _giveUp = FrameClock::AfterRealTime(this, AnswerSeconds, [this] { GiveUp(); });
    Q_EMIT changed();
}

void SpinOutcome::OnAnySFSObjectVar(NetworkEntity*, const QString& name, const SFSObject& value) {
    if (name == "sync_profile") {
        NoteSpinsLeft(value);
    } else if (name == "add_coins") {
        NoteSpinsLeft(value);
        // With no claim awaited, as after GiveUp, a late answer changes the spin count but shows
        // no prize.
        if (_claim) Answered(value);
    }
}

void SpinOutcome::Answered(const SFSObject& answer) {
    // Takes the claim and empties it in one step. The caller must have checked that there is one,
    // since reading an empty optional is undefined.
    const int coins = *std::exchange(_claim, std::nullopt);
    _giveUp.Cancel();
    if (answer.GetBool("fail").value_or(false)) {
        Show({}, "Not paid",
             GetText(answer, "message").value_or(LanguageManager::Convert("The prize could not be paid.")));
    } else {
        Celebrate(coins);
    }
    // Celebrate may return before it calls Show, yet `canSpin` has changed with the claim, so the
    // signal is also sent here.
    Q_EMIT changed();
}

void SpinOutcome::GiveUp() {
    // Cleared before Show, whose signal makes the view read `canSpin` again.
    _claim.reset();
    Show({}, "No answer", LanguageManager::Convert("Your wallet shows the prize if it was paid."));
    SendToLobby(CommandType::SyncProfileReload);
}

void SpinOutcome::NoteSpinsLeft(const SFSObject& value) {
    // A missing or negative count keeps the last known one, so -1 can only mean that no count has
    // come yet. CanSpin allows a spin at -1 and refuses it at 0.
    if (const auto left = value.GetInt("spinsLeft"); left && *left >= 0) {
        _spinsLeft = int(*left);
        Q_EMIT changed();
    }
}

void SpinOutcome::Show(const QString& prize, const QString& refusalTitle, const QString& refusal) {
    _prize = prize;
    _refusalTitle = refusalTitle;
    _refusal = refusal;
    Q_EMIT changed();
}

void SpinOutcome::Celebrate(int coins) {
    // If the component was disabled while the answer was on its way, the claim is settled without
    // sound or flying coins.
    if (!IsEnabled()) return;
    Show(Rupees(coins), {}, {});
    AudioService::Play(SoundType::CollectCoins);
    ParticleManager::Instance()->PlayStar(WorldPosition(coinsSource));
    FlyCoins(coinsSource, coinsTarget);
}
