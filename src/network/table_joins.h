#pragma once

#include <QObject>
#include <deque>

#include "platform/game_server/sfs_client.h"

/// The seats that table scenes ask the server for. The server answers each request in turn, with a room join or a
/// refusal. A request is given up when its table scene ends or stops waiting for it: the room that answers it is left
/// the moment it arrives, before its game can begin and take a stake.
class TableJoins {
public:
    TableJoins() = delete;

    /// Sends a table scene's request for a seat.
    static void Ask(SFSClient& client, const QString& request, const SFSObject& parameters);
    /// At a table scene's end, or when it stops waiting: nobody waits for the answers still to come.
    static void GiveUp();
    /// Takes the request that this table room answers, and says whether it was given up. A room that answers none of
    /// them, as one that the server seats the player at by itself, is not counted, and is not given up.
    static bool TakeJoin(const SFSRoom& room);
    /// Takes the request that a refusal answers, the oldest, and says whether it was given up.
    static bool TakeRefusal();
    /// At a login, whose session hears nothing of the last one's requests: whether one of them had gone unanswered. A
    /// login comes only after the sign-in scene has started, and so after every table scene has given its request up.
    static bool NewSession();

    /// Leaves every joined room but the lobby.
    static void LeaveTables(SFSClient& client);
    /// Leaves the tables, and every table room that the client joins until the owner ends.
    static void KeepAwayFromTables(SFSClient& client, QObject* owner);

private:
    struct Request {
        /// The room group of the game.
        QString game;
        /// The stake asked for at a public table; a private one is known by its code alone.
        std::optional<int> boot;
        bool isPrivate = false;
        bool isGivenUp = false;

        bool IsAnsweredBy(const SFSRoom& room) const;
    };

    /// Awaited, oldest first.
    static inline std::deque<Request> _awaited;
};
