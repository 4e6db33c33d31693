/*
 * Turns the session's messages into rooms, users and events. What the session reports is put in a
 * queue, and `ProcessEvents` later runs it in order, so listeners hear of a change while the
 * client's state matches it. Requests skip that queue and go straight to the session. `_rooms`
 * owns the known rooms and `_joined` points to those we are in, so a room must leave `_joined`
 * before it is erased. An `Error` thrown while an event is delivered ends the connection.
 */
#include "platform/game_server/sfs_client.h"

#include "engine/log.h"
#include "platform/game_server/game_server_session.h"

using namespace Protocol;

namespace {

// Shared by all clients and kept across connections.
std::map<int, QString> errorTexts;

QString ErrorText(int code, const QStringList& parameters) {
    const auto registered = errorTexts.find(code);
    if (registered == errorTexts.end()) {
        // With no registered text, the parameters stand in for it, and without those the number,
        // as in "Error 7".
        return parameters.isEmpty() ? QStringLiteral("Error %1").arg(code) : parameters.join(", ");
    }
    QString text = registered->second;
    // "Table {0} is full" with the parameter "7" becomes "Table 7 is full". A placeholder without
    // a parameter stays as it is.
    for (qsizetype i = parameters.size() - 1; i >= 0; --i) text.replace(QStringLiteral("{%1}").arg(i), parameters[i]);
    return text;
}

// Applies the changes in order and returns their names, which the update events pass on to
// listeners.
QStringList SetAll(SFSVariables& held, const std::vector<SFSVariable>& changes) {
    QStringList names;
    for (const SFSVariable& variable : changes) {
        held.Set(variable);
        names.append(ToQString(variable.name));
    }
    return names;
}

void RemoveMember(SFSRoom& room, int userId) {
    std::erase_if(room.members, [userId](const SFSRoom::Member& member) { return member.user->id == userId; });
}

}  // namespace

QString GameServerSettings::ToString() const {
    return QStringLiteral("[Host: %1, Port: %2, Zone: %3]").arg(host, QString::number(port), zone);
}

QString SFSClient::Version() { return GameServerSession::ApiVersion; }
void SFSClient::SetErrorMessage(int code, const QString& text) { errorTexts[code] = text; }

// Each entry holds its own copy of the message or reason, since it runs after the session's
// callback has returned.
SFSClient::SFSClient()
    : _session(std::make_unique<GameServerSession>(GameServerSession::Callbacks{
          .connection = [this](bool success) { _queue.push_back([this, success] { on.connection.Raise(success); }); },
          .retry = [this] { _queue.push_back([this] { on.connectionRetry.Raise(); }); },
          .resume = [this] { _queue.push_back([this] { on.connectionResume.Raise(); }); },
          .lost = [this](const QString& reason) { QueueLoss(reason); },
          .message = [this](const Message& message) { _queue.push_back([this, message] { Apply(message); }); },
          .lag = [this](int lag) { _queue.push_back([this, lag] { on.pingPong.Raise(lag); }); },
      })) {}

SFSClient::~SFSClient() { _session->Close(); }

void SFSClient::Connect(const GameServerSettings& settings) {
    // A session that is connecting, connected or resuming is left alone, and the new settings are
    // not taken.
    if (!_session->IsClosed()) return;
    _settings = settings;
    _lostReason.clear();
    _session->Open(settings.host, settings.port);
}

void SFSClient::Disconnect() {
    // The listeners hear of this too, as a loss with the reason "manual", at the next pump.
    if (!_session->IsClosed()) Abandon("manual");
}

bool SFSClient::IsConnected() const { return _session->IsConnected(); }

void SFSClient::Abandon(const QString& reason) {
    _session->Close();
    // Messages not yet delivered are dropped, so that the loss is the next thing listeners hear.
    // Clearing after `QueueLoss` would drop the loss itself.
    _queue.clear();
    QueueLoss(reason);
}

void SFSClient::QueueLoss(const QString& reason) {
    // The state is cleared when this entry runs and not now, because messages queued earlier still
    // need the user and the rooms. It is cleared before the event, so listeners find no rooms
    // left.
    _queue.push_back([this, reason] {
        _myself.reset();
        _joined.clear();
        _leaving.clear();
        _rooms.clear();
        _lostReason = reason;
        on.connectionLost.Raise(reason);
    });
}

void SFSClient::ProcessEvents() {
    if (_queue.empty()) return;
    // A listener may destroy the client.
    const QPointer<QObject> alive(this);
    // `alive` is tested first, since the queue is gone with the client. Entries added during a
    // delivery are handled in the same pump.
    while (alive && !_queue.empty()) {
        // Taken out of the queue before it runs, because a listener that disconnects clears the
        // queue, which would destroy the function in the middle of its call.
        const std::function<void()> deliver = std::move(_queue.front());
        _queue.pop_front();
        try {
            deliver();
        } catch (const Error& error) {
            // A message that lacks a required field or comes out of turn ends up here, and the
            // connection is given up with that reason.
            Abandon(error.what());
        }
    }
}

void SFSClient::Login(const QString& userName, const QString& password, const QString& zone,
                      const SFSObject& parameters) {
    Send({Action::Login,
          {{Key::Zone, zone}, {Key::UserName, userName}, {Key::Password, password}, {Key::Parameters, parameters}}});
}

bool SFSClient::SendExtension(const QString& command, const SFSObject& parameters, const SFSRoom* room) {
    // Without a room the request carries `NoRoom`.
    return Send({Action::Extension,
                 {{Key::Command, command}, {Key::Room, room ? room->id : NoRoom}, {Key::Parameters, parameters}}});
}

void SFSClient::SubscribeRoomGroup(const QString& group) { Send({Action::SubscribeGroup, {{Key::Group, group}}}); }

void SFSClient::SetUserVariables(const std::vector<SFSVariable>& variables) {
    Send({Action::UserVariables, {{Key::Variables, Write(variables, Scope::User)}}});
}

void SFSClient::SetRoomVariables(const std::vector<SFSVariable>& variables, const SFSRoom& room) {
    Send({Action::RoomVariables, {{Key::Room, room.id}, {Key::Variables, Write(variables, Scope::Room)}}});
}

void SFSClient::LeaveRoom(const SFSRoom& room) {
    // The room is looked up by number because the caller's is constant. One that is unknown or
    // already left sends nothing.
    const auto held = FindRoom(room.id);
    if (!held || !held->isJoined) return;
    Send({Action::LeaveRoom, {{Key::Room, room.id}}});
    // We count as out of the room at once, without waiting for the server. `_leaving` remembers
    // the number until the server confirms the exit, removes the room or lets us join it again.
    _leaving.insert(room.id);
    MarkLeft(*held);
}

void SFSClient::EnableLagMonitor(bool enabled, double intervalSeconds) {
    _session->MonitorLag(enabled, intervalSeconds);
}

void SFSClient::ClearMyVariables() {
    // Clears our own copy and sends nothing to the server.
    if (_myself) _myself->variables = {};
}

const SFSRoom* SFSClient::GetRoomByName(const QString& name) const {
    for (const auto& [id, room] : _rooms) {
        if (room->name == name) return room.get();
    }
    return nullptr;
}

bool SFSClient::Send(const Message& message) {
    Trace("out", message);
    return _session->Send(message);
}

void SFSClient::Trace(const char* direction, const Message& message) const {
    if (!_settings.debug) return;
    Log::Info(QStringLiteral("Game server %1: action %2 %3")
                  .arg(direction, QString::number(static_cast<int>(message.action)),
                       GetText(message.parameters, Key::Command).value_or(QString())));
}

void SFSClient::Apply(const Message& message) {
    Trace("in", message);
    const SFSObject& parameters = message.parameters;
    // Refusals are sorted out first, because a refused login has to get through while there is no
    // user yet.
    if (parameters.ContainsKey(Key::ErrorCode)) return ApplyRefusal(message);
    if (message.action == Action::Login) return ApplyLogin(parameters);
    // The handlers below look users up with `FindUser`, which needs `_myself`.
    if (!_myself) throw Error("a message came before the login");

    switch (message.action) {
        case Action::RoomJoined:
            return ApplyRoomJoin(parameters);
        case Action::RoomAdded:
            StoreRoom(ReadRoom(parameters.Get(Key::Room)));
            return;
        case Action::RoomRemoved:
            return ApplyRoomRemoval(Require(parameters.GetInt(Key::Room)));
        case Action::RoomVariables:
            return ApplyRoomVariables(parameters);
        case Action::UserVariables:
            return ApplyUserVariables(parameters);
        case Action::Extension:
            return on.extensionResponse.Raise(Require(GetText(parameters, Key::Command)),
                                              Require(parameters.GetObject(Key::Parameters)));
        case Action::SubscribeGroup:
            // Remembered because `ApplyUserExit` keeps the visible rooms of subscribed groups
            // after we leave them.
            _groups.insert(Require(GetText(parameters, Key::Group)));
            return StoreRooms(parameters.Get(Key::RoomList));
        case Action::UserEntered:
            return ApplyUserEnter(parameters);
        case Action::UserCount:
            return ApplyUserCount(parameters);
        case Action::UserLeft:
            return ApplyUserExit(Require(parameters.GetInt(Key::Room)), Require(parameters.GetInt(Key::User)));
        case Action::UserLost:
            return ApplyUserLoss(Require(parameters.GetInt(Key::User)));
        default:
            return Log::Info(QStringLiteral("Unknown game-server action %1").arg(static_cast<int>(message.action)));
    }
}

void SFSClient::ApplyRefusal(const Message& message) {
    const int code = Require(message.parameters.GetInt(Key::ErrorCode));
    const QString text =
        ErrorText(code, AsTextList(message.parameters.Get(Key::ErrorParameters)).value_or(QStringList()));
    if (message.action == Action::Login) return on.loginError.Raise(code, text);
    if (message.action == Action::RoomJoined) return on.roomJoinError.Raise(code, text);
    // Other refusals raise no event and show up in the log alone.
    Log::Info(QStringLiteral("The game server refused action %1: ").arg(static_cast<int>(message.action)) + text);
}

void SFSClient::ApplyLogin(const SFSObject& parameters) {
    const auto user = std::make_shared<SFSUser>(Require(parameters.GetInt(Key::UserId)),
                                                Require(GetText(parameters, Key::UserName)), true);
    StoreRooms(parameters.Get(Key::RoomList));
    // Set before the event, so a listener can already act as the logged-in user.
    _myself = user;
    _groups = {DefaultGroup};
    on.login.Raise(*user);
}

void SFSClient::ApplyRoomJoin(const SFSObject& parameters) {
    const RoomRecord record = ReadRoom(parameters.Get(Key::Room));
    const auto room = StoreRoom(record);
    // Clears what an earlier stay left behind and takes the room out of `_joined`, so joining it
    // twice does not list it twice.
    MarkLeft(*room);
    SetAll(room->variables, record.variables);
    for (const SFSValue& user : Require(parameters.GetArray(Key::UserList))) StoreMember(*room, ReadUser(user));
    room->isJoined = true;
    _joined.push_back(room.get());
    _leaving.erase(room->id);
    // Raised last, when the members and variables are complete and the room counts as joined.
    on.roomJoin.Raise(*room);
}

void SFSClient::ApplyRoomVariables(const SFSObject& parameters) {
    const auto room = FindRoom(Require(parameters.GetInt(Key::Room)));
    const auto changes = ReadVariables(parameters.Get(Key::Variables));
    // The changes are stored before the event is raised, so listeners read the new values. For a
    // room we are not in they are dropped, as `ApplyRoomJoin` fills in the variables afresh.
    if (room && room->isJoined) on.roomVariablesUpdate.Raise(*room, SetAll(room->variables, changes));
}

void SFSClient::ApplyUserVariables(const SFSObject& parameters) {
    const auto user = FindUser(Require(parameters.GetInt(Key::User)));
    const auto changes = ReadVariables(parameters.Get(Key::Variables));
    if (!user) return;
    // The players of a table that we are leaving are in the lobby too, where they would pass for the next table's.
    const auto playsWithUs = [&](const SFSRoom* room) { return room->isGame && room->ContainsUser(*user); };
    // Say we left table 5 and are in the lobby alone: until the exit from 5 is confirmed, updates
    // are dropped. If we have joined table 6 meanwhile, those of its players pass.
    if (!_leaving.empty() && std::ranges::none_of(_joined, playsWithUs)) return;
    on.userVariablesUpdate.Raise(*user, SetAll(user->variables, changes));
}

void SFSClient::ApplyUserEnter(const SFSObject& parameters) {
    const auto room = FindRoom(Require(parameters.GetInt(Key::Room)));
    const UserRecord record = ReadUser(parameters.Get(Key::User));
    // Rooms that we are not in keep no members, so entries there are ignored.
    if (room && room->isJoined) on.userEnterRoom.Raise(*room, *StoreMember(*room, record));
}

void SFSClient::ApplyUserCount(const SFSObject& parameters) {
    const auto room = FindRoom(Require(parameters.GetInt(Key::Room)));
    const int count = Require(parameters.GetInt(Key::UserCount));
    // Unlike the members, the count is kept for rooms we have not joined too.
    if (!room) return;
    room->userCount = count;
    on.userCountChange.Raise(*room);
}

void SFSClient::ApplyUserExit(int roomId, int userId) {
    const auto room = FindRoom(roomId);
    const auto user = FindUser(userId);
    if (!room || !user) return;

    const QPointer<QObject> alive(this);
    // Raised before the member is removed, so listeners still find the user in the room. After our
    // own `LeaveRoom` the members are already gone, and the confirmation raises nothing.
    if (room->ContainsUser(*user)) on.userExitRoom.Raise(*room, *user);
    // A listener may have destroyed the client, and the steps below use its members.
    if (!alive) return;
    if (!user->isItMe) return RemoveMember(*room, userId);

    MarkLeft(*room);
    // The server has confirmed the exit, so this room no longer holds back user updates.
    _leaving.erase(roomId);
    // Nobody will tell us when such a room goes.
    if (room->isHidden || !_groups.contains(room->group)) _rooms.erase(roomId);
}

void SFSClient::ApplyUserLoss(int userId) {
    std::vector<int> roomIds;
    // The numbers are copied first, since our own exit shortens `_joined`, and listeners may leave
    // rooms as well.
    for (const SFSRoom* room : _joined) roomIds.push_back(room->id);
    const QPointer<QObject> alive(this);
    for (const int roomId : roomIds) {
        if (alive) ApplyUserExit(roomId, userId);
    }
}

void SFSClient::ApplyRoomRemoval(int roomId) {
    // Has to come before the erase below, or `_joined` would keep a pointer to a destroyed room.
    if (const auto room = FindRoom(roomId)) MarkLeft(*room);
    _leaving.erase(roomId);
    _rooms.erase(roomId);
}

std::shared_ptr<SFSRoom> SFSClient::FindRoom(int id) const {
    const auto found = _rooms.find(id);
    return found == _rooms.end() ? nullptr : found->second;
}

std::shared_ptr<SFSUser> SFSClient::FindUser(int id) const {
    if (id == _myself->id) return _myself;
    // Looks only in joined rooms, so somebody known just from a room we have left is not found.
    for (const SFSRoom* room : _joined) {
        for (const SFSRoom::Member& member : room->members) {
            if (member.user->id == id) return member.user;
        }
    }
    return nullptr;
}

std::shared_ptr<SFSRoom> SFSClient::StoreRoom(const RoomRecord& record) {
    // A known room is updated in place, which keeps pointers to it valid. Whether it is joined,
    // its members and its variables stay untouched, so a new room list does not disturb a running
    // game.
    std::shared_ptr<SFSRoom>& room = _rooms[record.id];
    if (!room) room = std::make_shared<SFSRoom>();
    room->id = record.id;
    room->name = ToQString(record.name);
    room->group = ToQString(record.group);
    room->isGame = record.isGame;
    room->isHidden = record.isHidden;
    room->userCount = record.userCount;
    room->maxUsers = record.maxUsers;
    return room;
}

void SFSClient::StoreRooms(const SFSValue& list) {
    for (const SFSValue& room : Require(list.AsArray())) StoreRoom(ReadRoom(room));
}

std::shared_ptr<SFSUser> SFSClient::StoreMember(SFSRoom& room, const UserRecord& record) {
    // Somebody who is already in another joined room is the same object there, so a variable
    // update reaches both rooms at once.
    std::shared_ptr<SFSUser> user = FindUser(record.id);
    if (!user) user = std::make_shared<SFSUser>(record.id, ToQString(record.name));
    // The record replaces the old variables and is not merged into them, so values missing from it
    // disappear.
    user->variables = {};
    SetAll(user->variables, record.variables);
    // Removing the old entry first keeps a user who is reported twice from being listed twice.
    RemoveMember(room, record.id);
    room.members.push_back({user, record.playerNumber < 0});
    return user;
}

// Forgets our stay but not the room, which remains in `_rooms` until a caller erases it. Calling
// this for a room that we are not in does no harm.
void SFSClient::MarkLeft(SFSRoom& room) {
    room.isJoined = false;
    room.members.clear();
    room.variables = {};
    std::erase(_joined, &room);
}
