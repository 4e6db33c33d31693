/*
 * Runs the ring of seats and a few small table widgets. BaseSlotManager records where the slots
 * start; a tap on a free seat then asks the server for it or, once the local player is seated, can
 * turn the ring by moving the slots among the recorded positions. The sit-out toggle and the seat
 * label listen through entities that they create at start.
 */
#include "rummy/seats/slots.h"

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/helpers/format.h"
#include "foundation/profile/scene_extra_info.h"
#include "network/network_entity_service.h"
#include "platform/game_server/sfs_client.h"
#include "rummy/hand/card_actions.h"
#include "rummy/online/rummy_context_extensions.h"
#include "state/common_systems.h"

using Rummy::Table;
using TeenPatti::SlotView;

void SlotView::Show() {
    button->setEnabled(true);
    button->setVisible(true);
}

void SlotView::Hide() {
    button->setEnabled(false);
    button->setVisible(false);
}

namespace Common {

void BaseSlotManager::Start() {
    slots = FindAll<SlotView>(item());
    for (SlotView* slot : std::as_const(slots)) {
        // Recorded before any turn, because SiftPositions uses a screen position as an index into
        // this list.
        slotsActualPositions.append(WorldPosition(slot->item()));
        OnClick(slot->button, this, [this, slot] { OnSlotClick(slot); });
        slot->actualNumber = slot->number;
    }
}

void BaseSlotManager::OnSlotClick(SlotView* slot) {
    // Blocks a second tap while a seat request is on its way; turning the ring enables the button
    // again below.
    slot->button->setEnabled(false);
    if (!HasMySlot()) {
        NetworkEntityService::Singleton().CreateObjectMessageEntity(
            CommandType::SelectSeat,
            {{"seat_number", slot->number}, {"amount_selected", SceneExtraInfo::selectedAmount}});
    } else if (!staticPosition && GetSlot(GetMySlot())) {
        SiftPositions(GetMySlot(), slot->actualNumber);
        slot->button->setEnabled(true);
    }
}

void BaseSlotManager::SiftPositions(int currentPosition, int newPosition) {
    const int count = int(slots.size());
    for (SlotView* slot : std::as_const(slots)) {
        // With six seats, currentPosition 4 and newPosition 0, seat 4 gets 0, seat 5 gets 1 and
        // seat 0 gets 2. Without count, seat 0 would get -4, as the remainder keeps its sign in
        // C++. The sum starts from the fixed number, so repeated turns do not add up.
        slot->actualNumber = (slot->number + newPosition + count - currentPosition) % count;
        SetWorldPosition(slot->item(), slotsActualPositions[slot->actualNumber]);
    }
}

SlotView* BaseSlotManager::GetSlot(int number) const {
    const auto found = std::ranges::find(slots, number, &SlotView::number);
    return found == slots.end() ? nullptr : *found;
}

}  // namespace Common

namespace Rummy {

bool SlotsManager::HasMySlot() const { return Table().hasMySlot(); }

// Valid only while HasMySlot is true.
int SlotsManager::GetMySlot() const { return Table().mySlot().value; }

void UI::SitOutHandler::Start() {
    SetSitOut(IsOn(toggle));
    Table().CreateEntity()->AddAnyPlayerSitOutListener(this);
}

void UI::SitOutHandler::OnValueChange(bool value) {
    InputManager::Click(value ? ButtonType::SitOut : ButtonType::SitIn);
}

void UI::SitOutHandler::OnAnyPlayerSitOut(RummyEntity* entity) {
    if (entity->isPlayerSelf()) SetSitOut(entity->isPlayerSitOut());
}

void UI::SitOutHandler::SetSitOut(bool isOn) {
    // Detached while the toggle is set, or the change would be passed on as a click; this also
    // keeps handlers from piling up.
    RemoveHandlers(toggle, "checkedChanged()");
    SetOn(toggle, isOn);
    OnToggle(toggle, this, [this](bool value) { OnValueChange(value); });
}

}  // namespace Rummy

void MySlotTextBinder::Start() {
    text = item();
    Table().CreateEntity()->AddRummyAnySlotListener(this);
}

void MySlotTextBinder::OnAnySlot(RummyEntity* entity, int value) {
    // Widened first, so that adding 1 cannot overflow an int.
    if (entity->isPlayerSelf()) SetText(text, Format("{0}", qint64(value) + 1));
}

void DealerChangeHandler::OnClick() {
    SFSClient* client = GameServerClient();
    if (client && client->LastJoinedRoom()) {
        client->SetRoomVariables({{"dealerImageNumber", dealerNumber}}, *client->LastJoinedRoom());
    }
}

void CountDownManager::Start() {
    for (QQuickItem* child : item()->findChildren<QQuickItem*>()) {
        if (!countDownNumber && child->inherits("QQuickText")) countDownNumber = child;
    }
}
