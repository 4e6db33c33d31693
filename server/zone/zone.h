#pragma once

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "protocol/messages.h"
#include "protocol/sfs_qt.h"
#include "server/clock.h"

namespace Server {

class Gateway;
class Room;
class Session;
class User;
class Zone;

using CommandHandler = std::function<void(User& sender, const SFSObject& parameters)>;

/// Someone in the zone: a player, a player who is away but still holds a seat, or a house player. It lives while it is
/// online or in a room; keep it as a QPointer beyond that.
class User : public QObject {
public:
    int Id() const { return _id; }
    /// The player id.
    const QString& Name() const { return _name; }
    /// Has a session, though its line may be broken for the moment.
    bool IsOnline() const { return _session != nullptr; }
    /// Online, and its line is up.
    bool IsConnected() const;
    const std::vector<Room*>& Rooms() const { return _rooms; }
    bool IsIn(const Room& room) const;

    /// Variables belong to a game: they reach the owner and, unless private, those who share a game room with the
    /// owner, and they end on leaving it. Each one given is sent, in order, whether or not it changed.
    void SetVariables(const std::vector<SFSVariable>& variables);
    const SFSVariables& Variables() const { return _variables; }

    /// An extension response.
    void Send(const QString& command, const SFSObject& parameters = {});
    /// Makes the client raise a room-join error.
    void RefuseJoin(int errorCode, const QString& message);
    /// Ends the session for good.
    void Kick();

private:
    friend class Room;
    friend class Zone;
    User(int id, QString name) : _id(id), _name(std::move(name)) {}

    void Deliver(const Protocol::Message& message);
    bool PlaysWith(const User& other) const;
    std::vector<SFSVariable> VisibleTo(const User& viewer, std::vector<SFSVariable> variables) const;

    int _id;
    QString _name;
    Session* _session = nullptr;
    std::vector<Room*> _rooms;
    std::set<std::string> _groups;
    SFSVariables _variables;
};

struct RoomSettings {
    QString name;
    QString group = Protocol::DefaultGroup;
    int maxUsers = 10000;
    bool isGame = false;
    /// Known to its members only.
    bool isHidden = false;
};

class Room : public QObject {
public:
    /// The user has gone from the room, by asking, by Leave or with the session.
    std::function<void(User&)> onLeft;
    /// A member's session has ended. True keeps the user in the room, away, until Join or Leave.
    std::function<bool(User&)> keepsAbsentUser;
    /// A member has sent a command to the room, or set its own variables: its client has heard of the join.
    std::function<void(User&)> onHeardFrom;

    int Id() const { return _id; }
    const RoomSettings& Settings() const { return _settings; }
    const std::vector<User*>& Users() const { return _users; }

    /// False when the room is full. A member, such as one who was away, is sent the room again.
    bool Join(User& user);
    void Leave(User& user);

    /// Each one given is sent to the members, in order, whether or not it changed.
    void SetVariables(const std::vector<SFSVariable>& variables);
    const SFSVariables& Variables() const { return _variables; }

    /// An extension response to every member.
    void Broadcast(const QString& command, const SFSObject& parameters = {}, const User* except = nullptr);
    /// Takes a command that members send to this room.
    void Handle(const QString& command, CommandHandler handler) { _handlers[command] = std::move(handler); }
    /// Lets members set this variable to a number.
    void AllowIntVariable(std::string name) { _allowedVariables.insert(std::move(name)); }

private:
    friend class Zone;
    Room(Zone& zone, int id, RoomSettings settings) : _zone(zone), _id(id), _settings(std::move(settings)) {}

    SFSValue Record(bool withVariables) const;
    SFSValue MemberRecord(const User& member, const User& viewer) const;
    void Deliver(const Protocol::Message& message, const User* except = nullptr);
    bool IsListedFor(const User& user) const;
    void Announce(const Protocol::Message& message);
    void AnnounceCount();

    Zone& _zone;
    int _id;
    RoomSettings _settings;
    std::vector<User*> _users;
    SFSVariables _variables;
    std::set<std::string> _allowedVariables;
    std::map<QString, CommandHandler> _handlers;
};

struct ZoneSettings {
    QString name = "Zerinth";
    /// How long a broken line may take to resume.
    int resumeSeconds = 30;
    /// A line that is silent for this long counts as broken; clients ping every 5 s.
    double silenceSeconds = 14;
    int compressionThreshold = 1024;
    int maxMessageSize = 64 * 1024;
    /// A line that has not logged in for this long is closed, though it pings.
    double loginSeconds = 60;
    /// One more line takes the place of the one that has done nothing for longest, of those that have not logged in,
    /// else of the players at no table; it is refused only when every player is at a table.
    int mostLines = 256;
    /// A message may hold no more values than this, counting the values in its objects and arrays.
    int mostValues = 1024;
    /// Each line may send this many values a second, and this many at once after a second of quiet. One that sends
    /// more is closed, so that no line takes the server's time from the others.
    double valuesPerSecond = 2048;
};

/// The player id, or a refusal when that is empty. The client shows its own text for the codes 200 to 203, and the
/// error parameters for any other.
struct LoginVerdict {
    QString userName = {};
    int errorCode = 0;
    QStringList errorParameters = {};
};

/// The game server's end of the protocol: sessions, users, rooms, variables and commands. It knows no game.
class Zone : public QObject {
public:
    /// Judges the parameters of a login. Without it nobody gets in.
    std::function<LoginVerdict(const SFSObject& parameters)> authenticate;
    /// After the login reply. An older session of the same player has been kicked by then.
    std::function<void(User&)> onLogin;
    /// The session has ended; the user is out of every room that does not keep absent users.
    std::function<void(User&)> onLogout;
    /// Asked before every command; false drops it. The room is null for a command to the zone.
    std::function<bool(User&, Room*, const QString& command, const SFSObject& parameters)> authorize;
    /// A connection was closed for breaking the protocol. Logs a warning unless replaced.
    std::function<void(const QString& reason)> onBadInput;

    explicit Zone(Clock& clock, ZoneSettings settings = {});
    /// Drops every line, and calls nothing back.
    ~Zone() override;

    /// Port 0 takes any free one.
    bool Listen(quint16 port, const QHostAddress& address = QHostAddress::LocalHost);
    /// Serves on a socket that listens already, and closes it at the end.
    bool Serve(qintptr socket);
    quint16 Port() const;
    Clock& GetClock() { return _clock; }
    const ZoneSettings& Settings() const { return _settings; }

    /// Takes a command that is sent to the zone and not to a room.
    void Handle(const QString& command, CommandHandler handler) { _handlers[command] = std::move(handler); }
    /// Lets clients set this variable of their own to the values that pass. They can set no other.
    void AllowUserVariable(const std::string& name, std::function<bool(User&, const SFSValue&)> isValid);

    Room& CreateRoom(RoomSettings settings);
    /// Its members leave without onLeft. The object lasts until the clock next moves.
    void RemoveRoom(Room& room);

    /// A user without a session; join it to a room at once.
    User& CreateHouseUser(const QString& name);
    User* FindUser(const QString& name) const;
    std::vector<User*> OnlineUsers() const;

    // Faults of the network, for trying clients against.
    /// Breaks every line, or one player's; what was on its way is lost.
    void CutConnections();
    void CutConnection(User& user);
    /// While unreachable, new connections are dropped at once, so a client keeps retrying.
    void SetReachable(bool reachable);
    void SetResumingRefused(bool refused);
    /// Holds back everything sent from now on for this long.
    void SetLag(double seconds);
    /// Runs this command so long after it arrives, as a busy server would; the line stays lively meanwhile.
    void SetCommandDelay(const QString& command, double seconds) { _commandDelays[command] = seconds; }

private:
    friend class Gateway;
    friend class Room;

    void Receive(Session& session, const Protocol::Message& message);
    void Login(Session& session, const SFSObject& parameters);
    void RunCommand(User& user, const SFSObject& parameters);
    void SetRoomVariables(User& user, const SFSObject& parameters);
    void SetOwnVariables(User& user, const SFSObject& parameters);
    void Subscribe(User& user, const std::string& group);
    SFSArray ListRooms(const std::string& group) const;
    User& AddUser(const QString& name);
    Room* FindJoinedRoom(const User& user, int id) const;
    void EndSession(Session& session);
    void ReleaseIfUnused(User& user);
    void DeleteSoon(std::shared_ptr<QObject> object);

    Clock& _clock;
    ZoneSettings _settings;
    std::map<QString, CommandHandler> _handlers;
    std::map<std::string, std::function<bool(User&, const SFSValue&)>> _allowedVariables;
    std::map<QString, double> _commandDelays;
    std::map<QString, std::unique_ptr<User>> _users;
    std::map<int, std::unique_ptr<Room>> _rooms;
    int _lastUserId = 0;
    int _lastRoomId = 0;
    std::unique_ptr<Gateway> _gateway;
};

}  // namespace Server
