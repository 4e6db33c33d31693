#include "network/table_joins.h"

#include "engine/log.h"
#include "network/network_entity_service.h"

void TableJoins::Ask(SFSClient& client, const QString& request, const SFSObject& parameters) {
    if (client.SendExtension(request, parameters)) ++_awaited;
}

void TableJoins::GiveUp() { _givenUp = _awaited; }

bool TableJoins::TakeAnswer() {
    if (_awaited == 0) return false;
    --_awaited;
    if (_givenUp == 0) return false;
    --_givenUp;
    return true;
}

bool TableJoins::NewSession() {
    const bool hadUnanswered = _awaited > 0;
    _awaited = _givenUp = 0;
    return hadUnanswered;
}

void TableJoins::LeaveTables(SFSClient& client) {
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
        TakeAnswer();
        LeaveTables(client);
    });
    client.on.roomJoinError.Add(owner, [](int, const QString&) { TakeAnswer(); });
}
