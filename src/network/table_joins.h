#pragma once

#include <QObject>

#include "platform/game_server/sfs_client.h"

/// The seats that table scenes ask the server for. The server answers each request in turn, with a room join or a
/// refusal. A request whose table scene has ended is given up: the room that answers it is left the moment it arrives,
/// before its game can begin and take a stake.
class TableJoins {
public:
    TableJoins() = delete;

    /// Sends a table scene's request for a seat.
    static void Ask(SFSClient& client, const QString& request, const SFSObject& parameters);
    /// At a table scene's end: nobody waits for the answers still to come.
    static void GiveUp();
    /// Takes the next answer, and says whether its request was given up.
    static bool TakeAnswer();
    /// At a login, whose session hears nothing of the last one's requests: whether one of them had gone unanswered.
    static bool NewSession();

    /// Leaves every joined room but the lobby.
    static void LeaveTables(SFSClient& client);
    /// Leaves the tables, and every table room that the client joins until the owner ends.
    static void KeepAwayFromTables(SFSClient& client, QObject* owner);

private:
    static inline int _awaited = 0;
    /// The oldest of the awaited requests that were given up.
    static inline int _givenUp = 0;
};
