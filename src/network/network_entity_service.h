#pragma once

#include <QObject>

#include "state/contexts.h"

inline constexpr char LobbyRoomName[] = "The Lobby";

/// The road of every command to the game server, or offline to the local rules.
class NetworkEntityService {
public:
    static NetworkEntityService& Singleton();

    /// Each scene that sends commands calls this when it starts.
    void Initialize(Contexts& contexts, bool offline);
    /// Online, the entity is made once the identity token is there, which goes with it as "token", unless the scene
    /// has ended by then. Without a room name the command goes to the last joined room.
    void CreateObjectMessageEntity(CommandType commandType, SFSObject message = {}, const QString& roomName = {});

private:
    void CreateEntity(CommandType commandType, const SFSObject& message, const QString& roomName);

    QObject _lifetime;
    Contexts* _contexts = &Contexts::sharedInstance();
    bool _offline = false;
};

/// Sets `SceneToLoad` and makes a `LeaveRoomCommand`: the way out of every table.
void LeaveTable(Contexts& contexts, const QString& sceneToLoad);
