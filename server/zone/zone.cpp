/*
 * Keeps the users and rooms and decides who hears what. The gateway hands client messages to
 * Zone::Receive, which handles a login or, for a logged-in user, a command, variables, leaving a
 * room or subscribing to a group. Answers and announcements go out through User::Deliver to the
 * user's session. Users and rooms point at each other, and Join and Leave keep both lists in step.
 * Whatever ends leaves its map at once, but the object lasts until the clock next runs, so a
 * handler may end it in mid-call.
 */
#include "server/zone/zone.h"

#include "server/zone/gateway.h"

namespace Server {

using namespace Protocol;

namespace {

constexpr int BadZoneCode = 1;
constexpr int RefusedCode = 2;

Message Refusal(Action action, int code, const QStringList& texts) {
    std::vector<std::string> parameters;
    for (const QString& text : texts) parameters.push_back(text.toStdString());
    return {action, {{Key::ErrorCode, SFSValue::Short(code)}, {Key::ErrorParameters, parameters}}};
}

Message Response(const QString& command, const SFSObject& parameters) {
    return {Action::Extension, {{Key::Command, command}, {Key::Parameters, parameters}}};
}

}  // namespace

bool User::IsConnected() const { return _session && _session->HasLine(); }

bool User::IsIn(const Room& room) const { return std::ranges::find(_rooms, &room) != _rooms.end(); }

void User::SetVariables(const std::vector<SFSVariable>& variables) {
    for (const SFSVariable& variable : variables) _variables.Set(variable);

    // A set, so that someone who shares two game rooms with this user hears once. The owner is in
    // it even outside a game.
    std::set<User*> viewers{this};
    for (const Room* room : _rooms) {
        if (room->Settings().isGame) viewers.insert(room->Users().begin(), room->Users().end());
    }
    for (User* viewer : viewers) {
        const auto visible = viewer->IsOnline() ? VisibleTo(*viewer, variables) : std::vector<SFSVariable>();
        if (visible.empty()) continue;
        viewer->Deliver({Action::UserVariables, {{Key::User, _id}, {Key::Variables, Write(visible, Scope::User)}}});
    }
}

void User::Send(const QString& command, const SFSObject& parameters) { Deliver(Response(command, parameters)); }
void User::RefuseJoin(int errorCode, const QString& message) {
    Deliver(Refusal(Action::RoomJoined, errorCode, {message}));
}

void User::Kick() {
    if (_session) _session->Kick();
}

void User::Deliver(const Message& message) {
    // Without a session, as for a house player or one who is away, the message is dropped; with a
    // session but no line it waits in the outbox.
    if (_session) _session->Send(message);
}

bool User::PlaysWith(const User& other) const {
    return std::ranges::any_of(_rooms, [&](const Room* room) { return room->Settings().isGame && other.IsIn(*room); });
}

std::vector<SFSVariable> User::VisibleTo(const User& viewer, std::vector<SFSVariable> variables) const {
    if (&viewer == this) return variables;
    if (!PlaysWith(viewer)) return {};
    std::erase_if(variables, [](const SFSVariable& variable) { return variable.isPrivate; });
    return variables;
}

// The limit is for newcomers: with maxUsers 4 and four members, a fifth gets false, while a member
// who was away is sent the room again and nobody else is told.
bool Room::Join(User& user) {
    const bool isNew = !user.IsIn(*this);
    if (isNew) {
        if (std::ssize(_users) >= _settings.maxUsers) return false;
        _users.push_back(&user);
        user._rooms.push_back(this);
    }

    // Built for this viewer, and after both lists are updated, since VisibleTo shows variables
    // just to those who already share the game room.
    SFSArray members;
    for (const User* member : _users) members.push_back(MemberRecord(*member, user));
    user.Deliver({Action::RoomJoined, {{Key::Room, Record(true)}, {Key::UserList, std::move(members)}}});
    if (!isNew) return true;

    for (User* member : _users) {
        if (member == &user) continue;
        member->Deliver({Action::UserEntered, {{Key::Room, _id}, {Key::User, MemberRecord(user, *member)}}});
    }
    AnnounceCount();
    return true;
}

void Room::Leave(User& user) {
    if (!user.IsIn(*this)) return;
    // Sent while the user is still a member, so the one who leaves hears it too.
    Deliver({Action::UserLeft, {{Key::Room, _id}, {Key::User, user.Id()}}});
    std::erase(_users, &user);
    std::erase(user._rooms, this);
    if (_settings.isGame) user._variables = {};
    AnnounceCount();
    // May take the user out of the zone, but the object lasts until the clock next runs, so the
    // handler below can still use it.
    _zone.ReleaseIfUnused(user);
    // A copy, since the handler may remove the room.
    if (const auto handler = onLeft) handler(user);
}

void Room::SetVariables(const std::vector<SFSVariable>& variables) {
    for (const SFSVariable& variable : variables) _variables.Set(variable);
    Deliver({Action::RoomVariables, {{Key::Room, _id}, {Key::Variables, Write(variables, Scope::Room)}}});
}

void Room::Broadcast(const QString& command, const SFSObject& parameters, const User* except) {
    Deliver(Response(command, parameters), except);
}

// Variables go along just in the reply to a join; lists and announcements leave them out, since
// those also reach people outside the room.
SFSValue Room::Record(bool withVariables) const {
    RoomRecord record{.id = _id,
                      .name = _settings.name.toStdString(),
                      .group = _settings.group.toStdString(),
                      .isGame = _settings.isGame,
                      .isHidden = _settings.isHidden,
                      .userCount = static_cast<int>(_users.size()),
                      .maxUsers = _settings.maxUsers};
    if (withVariables) record.variables.assign(_variables.begin(), _variables.end());
    return Write(record);
}

SFSValue Room::MemberRecord(const User& member, const User& viewer) const {
    // Players are numbered from 1 by their place in `_users`. With A, B and C in the room C is 3;
    // once A has left, a new record for C says 2. The member must be in the room for this to hold.
    const int place = static_cast<int>(std::ranges::find(_users, &member) - _users.begin());
    return Write(UserRecord{
        .id = member.Id(),
        .name = member.Name().toStdString(),
        .playerNumber = _settings.isGame ? place + 1 : 0,
        .variables = member.VisibleTo(viewer, {member.Variables().begin(), member.Variables().end()}),
    });
}

void Room::Deliver(const Message& message, const User* except) {
    for (User* member : _users) {
        if (member != except) member->Deliver(message);
    }
}

// Members hear of a room even when it is hidden or in a group they have not subscribed to; for
// others it must be in one of their groups and not hidden.
bool Room::IsListedFor(const User& user) const {
    return user.IsIn(*this) || (!_settings.isHidden && user._groups.contains(_settings.group.toStdString()));
}

void Room::Announce(const Message& message) {
    for (User* user : _zone.OnlineUsers()) {
        if (IsListedFor(*user)) user->Deliver(message);
    }
}

void Room::AnnounceCount() {
    const SFSValue count = SFSValue::Short(static_cast<int>(_users.size()));
    Announce({Action::UserCount, {{Key::Room, _id}, {Key::UserCount, count}}});
}

// The gateway is the last member, so it is built after the clock, which its constructor asks for,
// and destroyed before the users and rooms.
Zone::Zone(Clock& clock, ZoneSettings settings)
    : onBadInput([](const QString& reason) { qWarning("Closed a game connection: %s", qUtf8Printable(reason)); }),
      _clock(clock),
      _settings(std::move(settings)),
      _gateway(std::make_unique<Gateway>(*this)) {}

Zone::~Zone() = default;

bool Zone::Listen(quint16 port, const QHostAddress& address) { return _gateway->listener.listen(address, port); }
bool Zone::Serve(qintptr socket) { return _gateway->listener.setSocketDescriptor(socket); }
quint16 Zone::Port() const { return _gateway->listener.serverPort(); }

void Zone::AllowUserVariable(const std::string& name, std::function<bool(User&, const SFSValue&)> isValid) {
    _allowedVariables[name] = std::move(isValid);
}

Room& Zone::CreateRoom(RoomSettings settings) {
    const int id = ++_lastRoomId;
    Room& room = *(_rooms[id] = std::unique_ptr<Room>(new Room(*this, id, std::move(settings))));
    room.Announce({Action::RoomAdded, {{Key::Room, room.Record(false)}}});
    return room;
}

void Zone::RemoveRoom(Room& room) {
    // Leaves the map first, so a second call returns early and no room list shows it while the
    // members leave. `entry` keeps the room alive until DeleteSoon takes over.
    auto entry = _rooms.extract(room.Id());
    if (entry.empty()) return;
    room.onLeft = nullptr;
    while (!room.Users().empty()) room.Leave(*room.Users().back());
    room.Announce({Action::RoomRemoved, {{Key::Room, room.Id()}}});
    DeleteSoon(std::move(entry.mapped()));
}

User& Zone::CreateHouseUser(const QString& name) {
    // AddUser replaces, and so destroys, a user who already has the name, so the name must be
    // free.
    Q_ASSERT(!FindUser(name));
    return AddUser(name);
}

User& Zone::AddUser(const QString& name) {
    return *(_users[name] = std::unique_ptr<User>(new User(++_lastUserId, name)));
}

User* Zone::FindUser(const QString& name) const {
    const auto found = _users.find(name);
    return found == _users.end() ? nullptr : found->second.get();
}

std::vector<User*> Zone::OnlineUsers() const {
    std::vector<User*> users;
    for (const auto& [name, user] : _users) {
        if (user->IsOnline()) users.push_back(user.get());
    }
    return users;
}

void Zone::CutConnections() { _gateway->CutAll(); }

void Zone::CutConnection(User& user) {
    if (user._session) user._session->CutLine();
}

void Zone::SetReachable(bool reachable) { _gateway->isReachable = reachable; }
void Zone::SetResumingRefused(bool refused) { _gateway->refusesResuming = refused; }
void Zone::SetLag(double seconds) { _gateway->lag = seconds; }

void Zone::Receive(Session& session, const Message& message) {
    const SFSObject& parameters = message.parameters;
    if (message.action == Action::Login) return Login(session, parameters);
    if (!session.user) return session.Send(Refusal(message.action, RefusedCode, {"Log in first"}));

    User& user = *session.user;
    switch (message.action) {
        case Action::Extension:
            return RunCommand(user, parameters);
        case Action::UserVariables:
            return SetOwnVariables(user, parameters);
        case Action::RoomVariables:
            return SetRoomVariables(user, parameters);
        case Action::LeaveRoom:
            if (Room* room = FindJoinedRoom(user, Require(parameters.GetInt(Key::Room)))) room->Leave(user);
            return;
        case Action::SubscribeGroup:
            return Subscribe(user, Require(parameters.GetString(Key::Group)));
        default:
            return session.Send(Refusal(message.action, RefusedCode, {"Not allowed"}));
    }
}

void Zone::Login(Session& session, const SFSObject& parameters) {
    const QString zoneName = Require(GetText(parameters, Key::Zone));
    const SFSObject* credentials = parameters.GetObject(Key::Parameters);
    // In the right zone this verdict stands when there is no `authenticate` or the session is
    // logged in already, so a second login on one session is refused without asking.
    LoginVerdict verdict{.errorCode = RefusedCode, .errorParameters = {"Login refused"}};
    if (zoneName != _settings.name) {
        verdict = {.errorCode = BadZoneCode, .errorParameters = {"There is no such zone"}};
    } else if (authenticate && !session.user) {
        verdict = authenticate(credentials ? *credentials : SFSObject());
    }
    if (verdict.userName.isEmpty()) {
        return session.Send(Refusal(Action::Login, verdict.errorCode, verdict.errorParameters));
    }

    if (User* older = FindUser(verdict.userName)) older->Kick();
    // Looked up again, since the kick may have released the older user. Whoever is still there is
    // taken over with the same id, rooms and variables; otherwise the player starts as a new user.
    User* away = FindUser(verdict.userName);
    User& user = away ? *away : AddUser(verdict.userName);
    session.user = &user;
    user._session = &session;
    // Set anew at each login, so a returning player must subscribe to other groups again.
    user._groups = {DefaultGroup};
    session.Send({Action::Login,
                  {{Key::Zone, _settings.name},
                   {Key::UserName, user.Name()},
                   {Key::UserId, user.Id()},
                   {Key::Privilege, SFSValue::Short(0)},
                   {Key::ResumeSeconds, SFSValue::Short(_settings.resumeSeconds)},
                   {Key::RoomList, ListRooms(DefaultGroup)}}});
    if (onLogin) onLogin(user);
}

void Zone::RunCommand(User& user, const SFSObject& parameters) {
    const QString command = Require(GetText(parameters, Key::Command));
    const int roomId = Require(parameters.GetInt(Key::Room));
    const SFSObject arguments = Require(parameters.GetObject(Key::Parameters));

    // A command may cross the news that its sender is out of the room.
    Room* room = FindJoinedRoom(user, roomId);
    if (!room && roomId != NoRoom) return;
    if (authorize && !authorize(user, room, command, arguments)) return;

    // Comes before the lookup, so even an unknown command shows that the client knows it is in the
    // room.
    if (room && room->onHeardFrom) room->onHeardFrom(user);
    const auto& handlers = room ? room->_handlers : _handlers;
    const auto found = handlers.find(command);
    if (found == handlers.end()) return user.Deliver(Refusal(Action::Extension, RefusedCode, {"Unknown command"}));
    if (const auto delay = _commandDelays.find(command); delay != _commandDelays.end() && delay->second > 0) {
        // The handler and arguments are copied, since the message, and perhaps the room, may be
        // gone by the time it runs.
        _clock.After(&user, delay->second, [&user, handler = found->second, arguments] { handler(user, arguments); });
        return;
    }
    // Runs a copy, so the handler may register another under the same name meanwhile.
    CommandHandler(found->second)(user, arguments);
}

void Zone::SetOwnVariables(User& user, const SFSObject& parameters) {
    const std::vector<SFSVariable> variables = ReadVariables(parameters.Get(Key::Variables));
    const auto isAllowed = [&](const SFSVariable& variable) {
        const auto rule = _allowedVariables.find(variable.name);
        return rule != _allowedVariables.end() && !variable.isPrivate && rule->second(user, variable.value);
    };
    // All or nothing: if one of three variables has no rule, is private or fails its check, none
    // is set.
    if (std::ranges::all_of(variables, isAllowed)) {
        user.SetVariables(variables);
    } else {
        user.Deliver(Refusal(Action::UserVariables, RefusedCode, {"That variable cannot be set"}));
    }
    // Told even after a refusal, since the sending alone shows that the client is there. The list
    // is copied, as a handler may take the user out of a room.
    for (Room* room : std::vector(user.Rooms())) {
        if (room->onHeardFrom) room->onHeardFrom(user);
    }
}

void Zone::SetRoomVariables(User& user, const SFSObject& parameters) {
    Room* room = FindJoinedRoom(user, Require(parameters.GetInt(Key::Room)));
    const std::vector<SFSVariable> variables = ReadVariables(parameters.Get(Key::Variables));
    const auto isAllowed = [&](const SFSVariable& variable) {
        return room->_allowedVariables.contains(variable.name) && !variable.isPrivate && variable.value.AsInt();
    };
    // The room is tested first, because isAllowed reads it. Someone outside the room gets the same
    // refusal as for a forbidden variable.
    if (room && std::ranges::all_of(variables, isAllowed)) return room->SetVariables(variables);
    user.Deliver(Refusal(Action::RoomVariables, RefusedCode, {"That variable cannot be set"}));
}

void Zone::Subscribe(User& user, const std::string& group) {
    constexpr size_t MostGroups = 16;
    // The default group counts towards the 16. Asking again for a group already held passes even
    // at the limit, and brings a fresh list.
    if (!user._groups.contains(group) && user._groups.size() >= MostGroups) {
        return user.Deliver(Refusal(Action::SubscribeGroup, RefusedCode, {"Too many groups"}));
    }
    user._groups.insert(group);
    user.Deliver({Action::SubscribeGroup, {{Key::Group, group}, {Key::RoomList, ListRooms(group)}}});
}

SFSArray Zone::ListRooms(const std::string& group) const {
    SFSArray list;
    for (const auto& [id, room] : _rooms) {
        const RoomSettings& settings = room->Settings();
        if (!settings.isHidden && settings.group == ToQString(group)) list.push_back(room->Record(false));
    }
    return list;
}

Room* Zone::FindJoinedRoom(const User& user, int id) const {
    const auto found = std::ranges::find(user.Rooms(), id, &Room::Id);
    return found == user.Rooms().end() ? nullptr : *found;
}

void Zone::EndSession(Session& session) {
    User* user = std::exchange(session.user, nullptr);
    if (!user) return;
    // Cleared before the rooms are left, so the user counts as offline there: Leave sends it
    // nothing and may release it, and a Kick from a handler does nothing.
    user->_session = nullptr;
    for (Room* room : std::vector(user->Rooms())) {
        // Works on a copy and looks again, since an onLeft handler may already have taken the user
        // out of a later room. Without `keepsAbsentUser` the user leaves.
        if (user->IsIn(*room) && !(room->keepsAbsentUser && room->keepsAbsentUser(*user))) room->Leave(*user);
    }
    if (onLogout) onLogout(*user);
    ReleaseIfUnused(*user);
}

void Zone::ReleaseIfUnused(User& user) {
    // The name check stops for a user already released, as by the last Leave in EndSession, or
    // whose name a newer user has; extract would then find nothing or the wrong user.
    if (user.IsOnline() || !user.Rooms().empty() || FindUser(user.Name()) != &user) return;
    DeleteSoon(std::move(_users.extract(user.Name()).mapped()));
}

// Callers up the stack may still hold it.
void Zone::DeleteSoon(std::shared_ptr<QObject> object) {
    // The callback does nothing but own the object, which dies when the clock lets the callback
    // go.
    _clock.After(this, 0, [object] {});
}

}  // namespace Server
