#pragma once

#include <vector>

#include "foundation/kit/long_list.h"
#include "lobby/lobby_screen.h"

/// How many players wait for one kind of public table.
struct OnlinePlayerData {
    int players = 0;
    int roomFee = 0;
    int count = 0;

    JSON_FIELDS(players, roomFee, count)
    ROW_NEEDS(players, roomFee, count)
};

class OnlinePlayerCellView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* money MEMBER money REQUIRED)
    Q_PROPERTY(QQuickItem* liveUsers MEMBER liveUsers REQUIRED)
    Q_PROPERTY(QQuickItem* playerCount MEMBER PlayerCount REQUIRED)

public:
    void SetData(const OnlinePlayerData& row);

    QQuickItem* money = nullptr;
    QQuickItem* liveUsers = nullptr;
    QQuickItem* PlayerCount = nullptr;
};

/// The waiting list. It listens for the whole visit of the lobby, while its panel is made when first shown; the panel
/// holds a LongList named "myScroller", its cell template `onlinePlayerCellView` and an empty state named "noData".
class OnlinePlayerScreen : public LobbyListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LazyPanel* canvasObj MEMBER canvasObj REQUIRED)

public:
    OnlinePlayerScreen() : LobbyListener("waiting_count") {}

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    void setData();
    void LoadData();

    LazyPanel* canvasObj = nullptr;

protected:
    void OnResponse(const SFSObject& value) override;

private:
    QQuickItem* myScroller = nullptr;
    QQmlComponent* onlinePlayerCellView = nullptr;
    QQuickItem* NoData = nullptr;
    /// The rows shown, which the view's count follows even while it is hidden.
    RowsOf<OnlinePlayerCellView, OnlinePlayerData> currentOnlinePlayersData;
    std::vector<OnlinePlayerData> responceData;
    /// The last list could not be read.
    bool _unreadable = false;
};
