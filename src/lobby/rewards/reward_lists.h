/*
 * Declares the lists that fetch their rows each time they are enabled, and the items that draw one
 * row each. ServerList owns the request, the wait for an answer and the empty state, while a
 * subclass supplies the row type, the container and what a row does with its data. A subclass has
 * to pass every answer through Restart, since that is what stops the timer and ends the loading
 * state. Row items keep what they were last bound to and emit `bound` so that QML reads their
 * properties again.
 */
#pragma once

#include <QQmlComponent>

#include "engine/frame_clock.h"
#include "foundation/kit/long_list.h"
#include "foundation/kit/network_raw_image.h"
#include "foundation/profile/player_details_vm.h"
#include "lobby/lobby_screen.h"
#include "state/command_type.h"

/// A list that asks the server for its rows whenever it is shown, and is rebuilt by every answer.
class ServerList : public LobbyListener {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* emptyState MEMBER emptyState REQUIRED)

public:
    QQmlComponent* rowTemplate = nullptr;
    // Receives the properties "failed" and "loading" from code, so the item has to tell loading,
    // failed and plainly empty apart by them.
    QQuickItem* emptyState = nullptr;

protected:
    // `request` is the command sent to ask for rows and `responseName` the answer listened for.
    // They have to belong together, or each visit ends in the timeout.
    ServerList(CommandType request, QString responseName) : LobbyListener(std::move(responseName)), _request(request) {}

    void OnEnable() override;
    // A list that is no longer shown must not report a missing answer; the next OnEnable starts a
    // new wait.
    void OnDisable() override { _answerDue.Cancel(); }
    /// The rows of an answer in the server's order: none, and the empty state says so, when they cannot be read.
    template <typename Row>
    std::vector<Row> Restart(const SFSObject& response);
    /// Shows no rows while the answer is awaited.
    virtual void Clear() = 0;

private:
    CommandType _request;
    // Runs only between OnEnable and the first answer, the timeout or OnDisable.
    TimedCall _answerDue;
};

// One task as the server sends it. `progress` and `target` are not among the needed fields and
// start at 0, which DailyTaskItem::Fraction allows for.
struct DailyTask {
    QString taskKey;
    QString description;
    int progress = 0;
    bool completed = false;
    // Means something only together with `completed`: the row counts as redeemed when both are
    // set.
    bool collected = false;
    int reward = 0;
    int target = 0;

    JSON_FIELDS(taskKey, description, progress, completed, collected, reward, target)
    ROW_NEEDS(taskKey, description, completed, reward)
};

// Draws one daily task and handles its buttons. Collecting is sent to the lobby from here, while
// completing is passed to the callback given to Bind.
class DailyTaskItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* descriptionText MEMBER descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* rewardText MEMBER rewardText REQUIRED)
    Q_PROPERTY(QQuickItem* progressText MEMBER progressText REQUIRED)
    Q_PROPERTY(QQuickItem* collectButton MEMBER collectButton REQUIRED)
    Q_PROPERTY(QQuickItem* completeNowButton MEMBER completeNowButton REQUIRED)
    Q_PROPERTY(QQuickItem* redeemedText MEMBER redeemedText REQUIRED)
    Q_PROPERTY(QQuickItem* thumbIcon MEMBER thumbIcon REQUIRED)
    Q_PROPERTY(QUrl completedBgSprite MEMBER completedBgSprite REQUIRED)
    Q_PROPERTY(double fraction READ Fraction NOTIFY bound)

public:
    // May be called many times on one item with different tasks; each call replaces the task, the
    // callback and the click handlers.
    void Bind(const DailyTask& dailyTask, std::function<void()> onCompleteNowClick);
    void OnCollectClick();
    // Needs an earlier Bind, since calling an empty std::function throws.
    void OnCompleteNowClick() { _onCompleteNowClick(); }
    /// How much of the task is done, from 0 to 1.
    double Fraction() const;

    QQuickItem* descriptionText = nullptr;
    QQuickItem* rewardText = nullptr;
    QQuickItem* progressText = nullptr;
    QQuickItem* collectButton = nullptr;
    QQuickItem* completeNowButton = nullptr;
    QQuickItem* redeemedText = nullptr;
    QQuickItem* thumbIcon = nullptr;
    QUrl completedBgSprite;

Q_SIGNALS:
    // Sent at the end of Bind, when the new task is in place, so `fraction` is read from the right
    // one.
    void bound();

private:
    // A copy, so that a later press on `collectButton` still has the key and reward to send.
    DailyTask _dailyTask;
    std::function<void()> _onCompleteNowClick;
    // The background that the template gave this item, read on the first Bind before any other
    // sprite is set, and put back for tasks that are not redeemed.
    QUrl _openSprite;
};

class DailyTaskManager : public ServerList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dailyTaskContent MEMBER dailyTaskContent REQUIRED)

public:
    DailyTaskManager() : ServerList(CommandType::DailyTask, "get_daily_task") {}

    QQuickItem* dailyTaskContent = nullptr;

Q_SIGNALS:
    // Emitted with the key of the task whose `completeNowButton` was pressed; this class sends
    // nothing to the server for it.
    void completeNowClick(const QString& taskKey);

protected:
    void OnResponse(const SFSObject& value) override;
    // An empty row list needs no binder, as there is no row to call it for.
    void Clear() override { _rows.Show(dailyTaskContent, rowTemplate, {}, {}); }

private:
    RowsOf<DailyTaskItem, DailyTask> _rows;
};

// Draws one player of the leaderboard. The texts and image are set directly, while `rank` and
// `isOwn` reach QML through `bound`.
class LeaderboardItemView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* playerNameText MEMBER playerNameText REQUIRED)
    Q_PROPERTY(QQuickItem* playerScoreText MEMBER playerScoreText REQUIRED)
    Q_PROPERTY(QQuickItem* playerRankText MEMBER playerRankText REQUIRED)
    Q_PROPERTY(NetworkRawImage* playerProfileImage MEMBER playerProfileImage REQUIRED)
    Q_PROPERTY(int rank MEMBER _rank NOTIFY bound)
    Q_PROPERTY(bool isOwn MEMBER _isOwn NOTIFY bound)

public:
    // `rank` counts from 1 and is given by the list, since the player data is not asked for it.
    void Bind(const PlayerDetailsVM& playerDetails, int rank);

    QQuickItem* playerNameText = nullptr;
    QQuickItem* playerScoreText = nullptr;
    QQuickItem* playerRankText = nullptr;
    NetworkRawImage* playerProfileImage = nullptr;

Q_SIGNALS:
    void bound();

private:
    // 0 until the first Bind, as real ranks start at 1.
    int _rank = 0;
    bool _isOwn = false;
};

class UILeaderboard : public ServerList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leaderboardContent MEMBER leaderboardContent REQUIRED)

public:
    UILeaderboard() : ServerList(CommandType::Leaderboard, "leaderboard") {}

    QQuickItem* leaderboardContent = nullptr;

protected:
    void OnResponse(const SFSObject& value) override;
    void Clear() override { _rows.Show(leaderboardContent, rowTemplate, {}, {}); }

private:
    RowsOf<LeaderboardItemView, PlayerDetailsVM> _rows;
};
