#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "engine/event.h"
#include "platform/game_server/sfs_room.h"
#include "protocol/sfs_qt.h"

class GameServerSession;
namespace Protocol {
struct Message;
struct RoomRecord;
struct UserRecord;
}  // namespace Protocol

struct GameServerSettings {
    QString host;
    int port = 0;
    QString zone;
    /// Logs the action and command of each message, never its parameters.
    bool debug = false;

    QString ToString() const;
};

/// Subscribe with `client.on.roomJoin.Add(owner, ...)`. Listeners run inside ProcessEvents only.
struct GameServerEvents {
    Event<bool /*success*/> connection;
    /// The line broke after login, and the client is trying to resume.
    Event<> connectionRetry;
    Event<> connectionResume;
    /// For good: "manual", "idle", "kick", "ban", or what went wrong.
    Event<const QString& /*reason*/> connectionLost;
    Event<const SFSUser&> login;
    Event<int /*errorCode*/, const QString& /*errorMessage*/> loginError;
    Event<const SFSRoom&> roomJoin;
    Event<int /*errorCode*/, const QString& /*errorMessage*/> roomJoinError;
    /// A deleted variable is named too, and is no longer held.
    Event<const SFSRoom&, const QStringList& /*changedVars*/> roomVariablesUpdate;
    Event<const SFSUser&, const QStringList& /*changedVars*/> userVariablesUpdate;
    Event<const SFSRoom&, const SFSUser&> userEnterRoom;
    /// Raised while the user is still in the client's copy of the room; the client then takes the user out, the own
    /// user included. Not raised for a room that the client itself asked to leave.
    Event<const SFSRoom&, const SFSUser&> userExitRoom;
    Event<const SFSRoom&> userCountChange;
    Event<const QString& /*cmd*/, const SFSObject& /*params*/> extensionResponse;
    /// The round trip of a ping in milliseconds.
    Event<int /*lagValue*/> pingPong;
};

/// The connection to the game server, and a copy of the rooms and users that it has told us about. What arrives is
/// queued, and the copy changes only as ProcessEvents delivers it: a room or user pointer is good until then.
class SFSClient : public QObject {
public:
    static QString Version();
    static QString ConnectionMode() { return QStringLiteral("socket"); }
    /// The message of any refusal with this code; "{0}" stands for the server's first parameter, and so on.
    static void SetErrorMessage(int code, const QString& text);

    GameServerEvents on;

    SFSClient();
    /// Closes the connection.
    ~SFSClient() override;

    /// Does nothing while connecting, connected or resuming.
    void Connect(const GameServerSettings& settings);
    /// Ends the session on purpose: the events still queued give way to one connectionLost.
    void Disconnect();
    bool IsConnected() const;
    /// Why the last session ended for good, as connectionLost gave it; empty until then, and again on Connect.
    const QString& LostReason() const { return _lostReason; }
    const GameServerSettings& Settings() const { return _settings; }

    void ProcessEvents();
    void RemoveAllEventListeners() { on = {}; }

    // Requests made while resuming are sent afterwards; without a session they are logged and dropped.
    void Login(const QString& userName, const QString& password, const QString& zone, const SFSObject& parameters);
    /// To the zone when there is no room. False when it was dropped.
    bool SendExtension(const QString& command, const SFSObject& parameters, const SFSRoom* room = nullptr);
    void SubscribeRoomGroup(const QString& group);
    /// The copy changes when the server confirms them.
    void SetUserVariables(const std::vector<SFSVariable>& variables);
    void SetRoomVariables(const std::vector<SFSVariable>& variables, const SFSRoom& room);
    /// The room stops counting as joined at once, and what was still on its way from it is dropped.
    void LeaveRoom(const SFSRoom& room);
    void EnableLagMonitor(bool enabled, double intervalSeconds = 5);

    /// Null before login.
    const SFSUser* MySelf() const { return _myself.get(); }
    /// Empties the own user's variables in the copy; nothing is sent.
    void ClearMyVariables();

    const SFSRoom* GetRoomByName(const QString& name) const;
    /// In the order of joining.
    std::vector<const SFSRoom*> JoinedRooms() const { return {_joined.begin(), _joined.end()}; }
    /// The newest of the joined rooms, so the lobby again after a table.
    const SFSRoom* LastJoinedRoom() const { return _joined.empty() ? nullptr : _joined.back(); }

private:
    void Abandon(const QString& reason);
    void QueueLoss(const QString& reason);
    bool Send(const Protocol::Message& message);
    void Trace(const char* direction, const Protocol::Message& message) const;
    void Apply(const Protocol::Message& message);
    void ApplyLogin(const SFSObject& parameters);
    void ApplyRoomJoin(const SFSObject& parameters);
    void ApplyRoomVariables(const SFSObject& parameters);
    void ApplyUserVariables(const SFSObject& parameters);
    void ApplyUserEnter(const SFSObject& parameters);
    void ApplyUserCount(const SFSObject& parameters);
    void ApplyUserExit(int roomId, int userId);
    void ApplyUserLoss(int userId);
    void ApplyRoomRemoval(int roomId);
    void ApplyRefusal(const Protocol::Message& message);

    std::shared_ptr<SFSRoom> FindRoom(int id) const;
    std::shared_ptr<SFSUser> FindUser(int id) const;
    std::shared_ptr<SFSRoom> StoreRoom(const Protocol::RoomRecord& record);
    void StoreRooms(const SFSValue& list);
    std::shared_ptr<SFSUser> StoreMember(SFSRoom& room, const Protocol::UserRecord& record);
    void MarkLeft(SFSRoom& room);

    GameServerSettings _settings;
    std::unique_ptr<GameServerSession> _session;
    std::deque<std::function<void()>> _queue;

    std::shared_ptr<SFSUser> _myself;
    std::map<int, std::shared_ptr<SFSRoom>> _rooms;
    std::vector<SFSRoom*> _joined;
    /// The rooms that we asked to leave, until the server confirms it.
    std::set<int> _leaving;
    std::set<QString> _groups;
    QString _lostReason;
};
