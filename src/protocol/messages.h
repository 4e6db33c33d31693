#pragma once

// Every id and key of the game-server messages. They have run against the local server only.

#include <deque>

#include "protocol/codec.h"

namespace Protocol {

enum class Action : int16_t {
    Handshake = 0,
    Login = 1,
    RoomJoined = 4,
    RoomAdded = 6,
    RoomVariables = 11,
    UserVariables = 12,
    Extension = 13,
    LeaveRoom = 14,
    SubscribeGroup = 15,
    ManualDisconnect = 26,
    Ping = 29,
    UserEntered = 1000,
    UserCount = 1001,
    UserLost = 1002,
    RoomRemoved = 1003,
    UserLeft = 1004,
    Disconnected = 1005,
    ResumeFailed = 1006,
};

enum class DisconnectReason { Idle = 0, Kicked = 1, Banned = 2 };

/// The room id of an extension request to the zone.
constexpr int NoRoom = -1;
/// The room group that every user follows from login on.
constexpr auto DefaultGroup = "default";

namespace Key {

constexpr auto Controller = "c";
constexpr auto Action = "a";
constexpr auto Parameters = "p";
constexpr auto ErrorCode = "ec";
constexpr auto ErrorParameters = "ep";

constexpr auto ApiVersion = "api";
constexpr auto ClientName = "cl";
constexpr auto ResumeToken = "rt";
constexpr auto SessionToken = "tk";
constexpr auto CompressionThreshold = "ct";
constexpr auto MaxMessageSize = "ms";
/// Our own addition to a resuming handshake, optional on both sides: see Outbox.
constexpr auto ReceivedCount = "rc";

constexpr auto Zone = "zn";
constexpr auto UserName = "un";
constexpr auto Password = "pw";
constexpr auto UserId = "id";
constexpr auto Privilege = "pi";
constexpr auto ResumeSeconds = "rs";

constexpr auto Room = "r";
constexpr auto RoomList = "rl";
constexpr auto User = "u";
constexpr auto UserList = "ul";
constexpr auto UserCount = "uc";
constexpr auto Variables = "vl";
constexpr auto Command = "c";
constexpr auto Group = "g";
constexpr auto Reason = "dr";

}  // namespace Key

struct Message {
    Action action;
    SFSObject parameters = {};
};

struct RoomRecord {
    int id = 0;
    std::string name;
    std::string group;
    bool isGame = false;
    bool isHidden = false;
    int userCount = 0;
    int maxUsers = 0;
    std::vector<SFSVariable> variables = {};
};

struct UserRecord {
    int id = 0;
    std::string name;
    /// From 1 in a game room, 0 in any other; a spectator's is negative.
    int playerNumber = 0;
    std::vector<SFSVariable> variables = {};
};

enum class Scope { User, Room };

SFSObject Write(const Message& message);
SFSValue Write(const RoomRecord& room);
SFSValue Write(const UserRecord& user);
SFSValue Write(const std::vector<SFSVariable>& variables, Scope scope);

/// These throw Error for a missing or wrongly typed field.
Message ReadMessage(const SFSObject& object);
RoomRecord ReadRoom(const SFSValue& value);
UserRecord ReadUser(const SFSValue& value);
std::vector<SFSVariable> ReadVariables(const SFSValue& value);

/// What a getter gave, for a field that a message must have.
template <typename Found>
auto Require(const Found& found) {
    if (!found) throw Error("a message has a missing or wrongly typed field");
    return *found;
}

/// The frames that one side of a session has sent or holds back, so that a resumed connection loses none. Each side
/// counts the messages that it receives, and the other goes on from that count.
class Outbox {
public:
    /// Handshakes and pings belong to one socket, so they are neither counted nor sent again.
    static bool Counts(Action action) { return action != Action::Handshake && action != Action::Ping; }

    void Add(std::string frame);
    /// Goes back to what the peer says it has received. False when those frames are no longer kept.
    bool Rewind(std::optional<int64_t> receivedByPeer);
    /// The bytes to write now.
    std::string TakeUnsent();

private:
    std::deque<std::string> _frames;
    size_t _bytes = 0;
    /// The numbers of the oldest frame kept and of the first that is not yet written.
    int64_t _first = 0;
    int64_t _next = 0;
};

}  // namespace Protocol
