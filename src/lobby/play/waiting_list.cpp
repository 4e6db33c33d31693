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
    const auto rows = Json::Parse<std::vector<OnlinePlayerData>>(GetText(value, "data").value_or(""));
    if (!rows) Log::Error("The waiting list could not be read");
    responceData = rows.value_or(std::vector<OnlinePlayerData>());
    FrameClock::After(this, 0.02, [this] { setData(); });
}

void OnlinePlayerScreen::Show() {
    QQuickItem* panel = canvasObj->Open();
    myScroller = FindItem(panel, "myScroller");
    NoData = FindItem(panel, "noData");
    setData();
}

void OnlinePlayerScreen::Hide() {
    currentOnlinePlayersData.clear();
    LoadData();
    canvasObj->Close();
}

void OnlinePlayerScreen::setData() {
    if (!myScroller) return;
    currentOnlinePlayersData = responceData;
    NoData->setVisible(responceData.empty());
    LoadData();
}

void OnlinePlayerScreen::LoadData() {
    if (!myScroller || !myScroller->isVisible()) return;
    // Emptied first, or the same number of rows would keep the old cells.
    myScroller->setProperty("model", 0);
    myScroller->setProperty("model", int(currentOnlinePlayersData.size()));
}

void OnlinePlayerScreen::FillCell(OnlinePlayerCellView* cell, int row) const {
    if (row >= 0 && row < std::ssize(currentOnlinePlayersData)) cell->SetData(currentOnlinePlayersData[row]);
}
