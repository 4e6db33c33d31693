/*
 * Links lobby screens to the server by filtering incoming variables by response name and
 * addressing outgoing commands to the lobby room, and brings panels into view.
 */
#include "lobby/lobby_screen.h"

#include "network/network_entity_service.h"

void LobbyListener::Start() { Contexts::sharedInstance().network.CreateEntity()->AddAnySFSObjectVarListener(this); }

void LobbyListener::OnAnySFSObjectVar(NetworkEntity*, const QString& name, const SFSObject& value) {
    if (name == _responseName) OnResponse(value);
}

void SendToLobby(CommandType command, SFSObject parameters) {
    NetworkEntityService::Singleton().CreateObjectMessageEntity(command, std::move(parameters), LobbyRoomName);
}

void ShowPanel(QQuickItem* panel) {
    // The walk starts at the panel itself and goes on to the root, so nested holders are opened
    // too, the innermost first.
    for (QQuickItem* item = panel; item; item = item->parentItem()) {
        if (auto* holder = qobject_cast<LazyPanel*>(item)) holder->Open();
    }
    panel->setVisible(true);
}
