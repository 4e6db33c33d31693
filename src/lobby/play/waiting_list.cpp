/*
 * Keeps the latest waiting list from the server and draws it while its panel is shown. OnResponse
 * stores the rows even before the panel has been made, and either Show or the short timer set by
 * each answer passes them through setData to LoadData. Hide empties the view but not
 * `responceData`, so the next Show can draw the stored rows without a new answer.
 */
#include "lobby/play/waiting_list.h"

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "protocol/sfs_qt.h"

void OnlinePlayerCellView::SetData(const OnlinePlayerData& row) {
    SetText(money, QString::number(row.roomFee));
    SetText(liveUsers, QString::number(row.count));
    SetText(PlayerCount, Format("{0} Player", row.players));
}

void OnlinePlayerScreen::OnResponse(const SFSObject& value) {
    const auto rows =
        ReadRowsIn<OnlinePlayerData>(GetText(value, "data").value_or(""), Order::AsReceived, "The waiting list");
    if (!rows) Log::Error("The waiting list could not be read");
    // An unreadable answer leaves no rows, just as an empty one does, so this flag alone tells the
    // two apart.
    _unreadable = !rows;
    responceData = rows.value_or(std::vector<OnlinePlayerData>());
    FrameClock::After(this, 0.02, [this] { setData(); });
}

void OnlinePlayerScreen::Show() {
    QQuickItem* panel = canvasObj->Open();
    myScroller = FindItem(panel, "myScroller");
    onlinePlayerCellView = panel->property("onlinePlayerCellView").value<QQmlComponent*>();
    NoData = FindItem(panel, "noData");
    setData();
}

void OnlinePlayerScreen::Hide() {
    // Emptied while hidden too, or the view would keep a count of rows that are no longer held.
    if (myScroller) currentOnlinePlayersData.Show(myScroller, onlinePlayerCellView, {}, {});
    canvasObj->Close();
}

void OnlinePlayerScreen::setData() {
    if (!myScroller) return;
    NoData->setVisible(responceData.empty());
    NoData->setProperty("failed", _unreadable);
    LoadData();
}

void OnlinePlayerScreen::LoadData() {
    // An answer that arrives while the view is invisible is only stored; Show draws it later.
    if (!myScroller || !myScroller->isVisible()) return;
    currentOnlinePlayersData.Show(
        myScroller, onlinePlayerCellView, responceData,
        [](OnlinePlayerCellView& cell, const OnlinePlayerData& row, int) { cell.SetData(row); });
}
