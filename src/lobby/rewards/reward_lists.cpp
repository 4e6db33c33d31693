/*
 * Fills the daily task and leaderboard lists from server answers. Enabling a list sends its
 * request, clears old rows and starts a timer; the answer, or an empty one made up by the timer,
 * then goes through OnResponse to Restart. Restart stops the timer, sets the empty state and
 * returns the rows, which each list binds to its reusable row items. Because rows are reused, Bind
 * has to set again everything that an earlier row may have changed.
 */
#include "lobby/rewards/reward_lists.h"

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "foundation/language/language_manager.h"
#include "foundation/profile/profile_data.h"
#include "protocol/sfs_qt.h"

namespace {

/// How long a list waits for the server before it says that it could not be loaded.
constexpr double kAnswerSeconds = 10;

}  // namespace

void ServerList::OnEnable() {
    SendToLobby(_request);
    // Rows of an earlier visit must not stand for an answer that never comes.
    Clear();
    emptyState->setVisible(true);
    emptyState->setProperty("failed", false);
    emptyState->setProperty("loading", true);
    _answerDue.Cancel();
    // Passing an empty answer to the virtual OnResponse takes a timeout along the same path as a
    // real failure: Restart finds no text, returns no rows and marks the list as failed.
    _answerDue = FrameClock::AfterRealTime(this, kAnswerSeconds, [this] {
        Log::Error(Format("{0} had no answer", metaObject()->className()));
        OnResponse({});
    });
}

// An answer without "value" and one whose rows cannot be read both count as failed, but only the
// second is logged here. A list that was read and is empty shows the empty state without `failed`.
// The template is defined in this file, so a list defined in another file could not instantiate it
// from the header alone.
template <typename Row>
std::vector<Row> ServerList::Restart(const SFSObject& response) {
    _answerDue.Cancel();
    const QString name = metaObject()->className();
    const std::optional<QString> text = GetText(response, "value");
    const auto rows = text ? ReadRowsIn<Row>(*text, Order::AsReceived, name) : std::nullopt;
    if (!rows && text) Log::Error(Format("{0} could not read its rows", name));
    emptyState->setVisible(!rows || rows->empty());
    emptyState->setProperty("failed", !rows);
    emptyState->setProperty("loading", false);
    return rows.value_or(std::vector<Row>());
}

void DailyTaskManager::OnResponse(const SFSObject& value) {
    _rows.Show(dailyTaskContent, rowTemplate, Restart<DailyTask>(value),
               [this](DailyTaskItem& row, const DailyTask& task, int) {
                   // The key is copied because the button may be pressed long after the `task`
                   // reference has gone.
                   row.Bind(task, [this, key = task.taskKey] { Q_EMIT completeNowClick(key); });
               });
}

void DailyTaskItem::Bind(const DailyTask& dailyTask, std::function<void()> onCompleteNowClick) {
    _dailyTask = dailyTask;
    _onCompleteNowClick = std::move(onCompleteNowClick);
    SetText(descriptionText, dailyTask.description);
    // A task pays into the main wallet, so its reward reads as money.
    SetMarkup(rewardText, Format(Common::Language::LanguageManager::Convert("Win\n{0}"), Rupees(dailyTask.reward)));
    SetText(progressText, Format("{0}/{1}", dailyTask.progress, dailyTask.target));

    // An unfinished task offers `completeNowButton`, a finished one `collectButton`, and a
    // collected one shows the redeemed marks in place of its reward. A task marked collected but
    // not completed counts as unfinished.
    const bool redeemed = dailyTask.completed && dailyTask.collected;
    completeNowButton->setVisible(!dailyTask.completed);
    collectButton->setVisible(dailyTask.completed && !dailyTask.collected);
    redeemedText->setVisible(redeemed);
    thumbIcon->setVisible(redeemed);
    rewardText->setVisible(!redeemed);
    // A row is reused for other tasks, so it goes back to how its template made it.
    if (_openSprite.isEmpty()) _openSprite = Sprite(item());
    SetSprite(item(), redeemed ? completedBgSprite : _openSprite);
    // OnCollectClick leaves the button disabled, and a reused row would otherwise pass that on to
    // its next task.
    collectButton->setEnabled(true);

    // Without this, each Bind would add another handler, and one press on a row bound three times
    // would act three times.
    RemoveClickHandlers(completeNowButton, this);
    RemoveClickHandlers(collectButton, this);
    OnClick(completeNowButton, this, [this] { OnCompleteNowClick(); });
    OnClick(collectButton, this, [this] { OnCollectClick(); });
    Q_EMIT bound();
}

void DailyTaskItem::OnCollectClick() {
    AudioService::Play(SoundType::CharacterSelect);
    SendToLobby(CommandType::CollectTaskReward, {{"taskKey", _dailyTask.taskKey}, {"reward", _dailyTask.reward}});
    // Stops a second press from sending the same claim again; the next Bind enables the button.
    collectButton->setEnabled(false);
}

// Progress 3 of 4 gives 0.75. A target of 0 is divided as 1, so progress 0 gives 0 and progress 2
// is clamped to 1. A completed task is full whatever its numbers say.
double DailyTaskItem::Fraction() const {
    if (_dailyTask.completed) return 1;
    return std::clamp(_dailyTask.progress / std::max(1.0, double(_dailyTask.target)), 0.0, 1.0);
}

void UILeaderboard::OnResponse(const SFSObject& value) {
    _rows.Show(leaderboardContent, rowTemplate, Restart<PlayerDetailsVM>(value),
               [](LeaderboardItemView& row, const PlayerDetailsVM& player, int i) { row.Bind(player, i + 1); });
}

void LeaderboardItemView::Bind(const PlayerDetailsVM& playerDetails, int rank) {
    SetText(playerNameText, playerDetails.userName);
    SetText(playerScoreText, QString::number(playerDetails.points));
    SetText(playerRankText, QString::number(rank));
    playerProfileImage->SetImageUrl(playerDetails.profileUrl);
    _rank = rank;
    // The id is turned into text to compare it with USERID.
    _isOwn = QString::number(playerDetails.id) == ProfileData::USERID;
    Q_EMIT bound();
}
