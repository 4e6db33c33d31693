/*
 * Keeps one static queue of the seat requests still unanswered, so that each table join or refusal
 * can be paired with the request behind it. `Ask` appends, `GiveUp` marks what is waiting, and
 * `TakeJoin` and `TakeRefusal` remove the answered request and tell the caller whether it had been
 * given up. `LeaveTables` works on the client's rooms and does not touch the queue.
 */
#include "network/table_joins.h"

#include "engine/log.h"
#include "network/network_entity_service.h"

bool TableJoins::Request::IsAnsweredBy(const SFSRoom& room) const {
    if (!room.isGame || room.group != game || room.isHidden != isPrivate) return false;
    // Without a stake, as for a private table, any amount matches. A public request for 100 is not
    // answered by a room whose "boot" is 500.
    return !boot || room.variables.Get("boot").AsInt() == boot;
}

void TableJoins::Ask(SFSClient& client, const QString& request, const SFSObject& parameters) {
    // A request that was not sent gets no answer. Queued all the same, it would be taken for the
    // oldest at the next refusal.
    if (!client.SendExtension(request, parameters)) return;
    const bool isRummy = request.startsWith("req::join::rummy");
    const bool isPrivate = request.endsWith("private");
    const std::optional<int> boot = parameters.GetInt(isRummy ? "points" : "boot_amount");
    _awaited.push_back(
        {.game = isRummy ? "Rummy" : "Ludo", .boot = isPrivate ? std::nullopt : boot, .isPrivate = isPrivate});
}

void TableJoins::GiveUp() {
    for (Request& request : _awaited) request.isGivenUp = true;
}

bool TableJoins::TakeJoin(const SFSRoom& room) {
    const auto answered =
        std::ranges::find_if(_awaited, [&](const Request& request) { return request.IsAnsweredBy(room); });
    if (answered == _awaited.end()) return false;
    const bool givenUp = answered->isGivenUp;
    // Answers come in the order asked, so those asked before it will have none.
    _awaited.erase(_awaited.begin(), std::next(answered));
    return givenUp;
}

bool TableJoins::TakeRefusal() {
    if (_awaited.empty()) return false;
    const bool givenUp = _awaited.front().isGivenUp;
    _awaited.pop_front();
    return givenUp;
}

bool TableJoins::NewSession() {
    const bool hadUnanswered = !_awaited.empty();
    _awaited.clear();
    return hadUnanswered;
}

void TableJoins::LeaveTables(SFSClient& client) {
    // This has to be a copy, as `LeaveRoom` takes the room out of the client's joined rooms during
    // the loop.
    const std::vector<const SFSRoom*> joined = client.JoinedRooms();
    const auto isTable = [](const SFSRoom* room) { return room->name != LobbyRoomName; };
    if (std::ranges::none_of(joined, isTable)) return;
    for (const SFSRoom* room : joined) {
        if (!isTable(room)) continue;
        Log::Info("Leaving a table that nobody waits for: " + room->name);
        client.LeaveRoom(*room);
    }
    client.ClearMyVariables();
}

void TableJoins::KeepAwayFromTables(SFSClient& client, QObject* owner) {
    LeaveTables(client);
    client.on.roomJoin.Add(owner, [&client](const SFSRoom& room) {
        if (room.name == LobbyRoomName) return;
        // The result does not matter here, since the room is left either way, but the answered
        // request must still leave the queue.
        TakeJoin(room);
        LeaveTables(client);
    });
    client.on.roomJoinError.Add(owner, [](int, const QString&) { TakeRefusal(); });
}
