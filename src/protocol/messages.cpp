/*
 * Translates messages, rooms, users and variables to and from SFS values, and keeps sent frames
 * for a resumed connection. Records are arrays whose fields are known by position, so each Write
 * and its reader must agree on the order. The readers throw Error for what is missing or mistyped.
 * Outbox numbers its frames from 0: Add appends, TakeUnsent hands out what is not yet written, and
 * Rewind steps back to the peer's count.
 */
#include "protocol/messages.h"

#include <algorithm>
#include <utility>

namespace Protocol {

namespace {

constexpr size_t KeptBytes = 256 * 1024;

// These numbers go over the wire with each variable, so their order must not change.
enum Kind { NullKind, BoolKind, IntKind, DoubleKind, StringKind, ObjectKind, ArrayKind };

// The tests ask whether an accessor has a result, not what it is, so false is still a BoolKind.
// AsDouble also accepts integers and must come after AsInt.
Kind KindOf(const SFSValue& value) {
    if (value.IsNull()) return NullKind;
    if (value.AsBool()) return BoolKind;
    if (value.AsInt()) return IntKind;
    if (value.AsDouble()) return DoubleKind;
    if (value.AsObject()) return ObjectKind;
    if (value.AsArray()) return ArrayKind;
    if (value.AsString()) return StringKind;
    throw Error("a variable cannot hold bytes");
}

/// Variables have no long kind.
SFSValue Narrowed(const SFSValue& value) {
    if (value.Type() != SFSDataType::Long) return value;
    const int64_t number = *value.AsLong();
    // A long 5 becomes the int 5, while 3000000000 does not fit and becomes a double, which is
    // exact only up to 2^53.
    return std::in_range<int>(number) ? SFSValue(static_cast<int>(number)) : SFSValue(static_cast<double>(number));
}

// Extra fields are accepted, as a game room has two more than ReadRoom asks for. The reference
// points into `value`, which must outlive it.
const SFSArray& Fields(const SFSValue& value, size_t count) {
    const SFSArray* fields = value.AsArray();
    if (!fields || fields->size() < count) throw Error("a message has a missing or wrongly typed record");
    return *fields;
}

}  // namespace

SFSObject Write(const Message& message) {
    return {{Key::Controller, SFSValue::Byte(message.action == Action::Extension ? 1 : 0)},
            {Key::Action, SFSValue::Short(static_cast<int>(message.action))},
            {Key::Parameters, message.parameters}};
}

SFSValue Write(const RoomRecord& room) {
    const bool hasPassword = false;
    // ReadRoom picks these by index and skips the password flag at 5.
    SFSArray fields{room.id,
                    room.name,
                    room.group,
                    room.isGame,
                    room.isHidden,
                    hasPassword,
                    SFSValue::Short(room.userCount),
                    SFSValue::Short(room.maxUsers),
                    Write(room.variables, Scope::Room)};
    // The spectator count and limit.
    if (room.isGame) fields.insert(fields.end(), 2, SFSValue::Short(0));
    return fields;
}

SFSValue Write(const UserRecord& user) {
    const SFSValue privilege = SFSValue::Short(0);
    return SFSArray{user.id, user.name, privilege, SFSValue::Short(user.playerNumber),
                    Write(user.variables, Scope::User)};
}

SFSValue Write(const std::vector<SFSVariable>& variables, Scope scope) {
    SFSArray list;
    for (const SFSVariable& variable : variables) {
        // Narrowed first, so that the kind written describes the value that follows it.
        const SFSValue value = Narrowed(variable.value);
        SFSArray fields{variable.name, SFSValue::Byte(KindOf(value)), value, variable.isPrivate};
        if (scope == Scope::Room) fields.push_back(variable.isPersistent);
        list.push_back(std::move(fields));
    }
    return list;
}

Message ReadMessage(const SFSObject& object) {
    // The controller must be present as an integer, but its value is ignored.
    Require(object.GetInt(Key::Controller));
    const int action = Require(object.GetInt(Key::Action));
    // Action is 16 bits wide, so the check has to precede the cast. Numbers in range that the enum
    // does not name pass through.
    if (!std::in_range<int16_t>(action)) throw Error("a message's action is out of range");
    return {static_cast<Action>(action), Require(object.GetObject(Key::Parameters))};
}

RoomRecord ReadRoom(const SFSValue& value) {
    const SFSArray& fields = Fields(value, 9);
    return {.id = Require(fields[0].AsInt()),
            .name = Require(fields[1].AsString()),
            .group = Require(fields[2].AsString()),
            .isGame = Require(fields[3].AsBool()),
            .isHidden = Require(fields[4].AsBool()),
            .userCount = Require(fields[6].AsInt()),
            .maxUsers = Require(fields[7].AsInt()),
            .variables = ReadVariables(fields[8])};
}

UserRecord ReadUser(const SFSValue& value) {
    const SFSArray& fields = Fields(value, 5);
    return {.id = Require(fields[0].AsInt()),
            .name = Require(fields[1].AsString()),
            .playerNumber = Require(fields[3].AsInt()),
            .variables = ReadVariables(fields[4])};
}

std::vector<SFSVariable> ReadVariables(const SFSValue& value) {
    std::vector<SFSVariable> variables;
    for (const SFSValue& item : Fields(value, 0)) {
        const SFSArray& fields = Fields(item, 4);
        // The stated kind must match the value's own type, or the sender and this reader disagree
        // about the variable.
        if (Require(fields[1].AsInt()) != KindOf(fields[2])) throw Error("a variable's value is not of its kind");
        variables.push_back({.name = Require(fields[0].AsString()),
                             .value = fields[2],
                             .isPrivate = Require(fields[3].AsBool()),
                             .isPersistent = fields.size() > 4 && Require(fields[4].AsBool())});
    }
    return variables;
}

void Outbox::Add(std::string frame) {
    _bytes += frame.size();
    _frames.push_back(std::move(frame));
    // Drops the oldest frames over the limit but keeps the newest, however large. Frames of 200
    // KiB and then 100 KiB leave only the second, and `_first` becomes 1, so `_frames[i]` always
    // has the number `_first + i`.
    for (; _bytes > KeptBytes && _frames.size() > 1; ++_first) {
        _bytes -= _frames.front().size();
        _frames.pop_front();
    }
}

bool Outbox::Rewind(std::optional<int64_t> receivedByPeer) {
    // Without a count from the peer, the position stays as it is. With `_first` 3 and `_next` 7,
    // counts from 3 to 7 are accepted: 2 asks for a dropped frame, and 8 claims one that was never
    // written.
    const int64_t next = receivedByPeer.value_or(_next);
    if (next < _first || next > _next) return false;
    _next = next;
    return true;
}

std::string Outbox::TakeUnsent() {
    std::string bytes;
    // Starting no lower than `_first` keeps the index from going negative after Add has dropped
    // frames. `_next` ends past the last frame, so a second call returns nothing.
    for (_next = std::max(_next, _first); _next < _first + std::ssize(_frames); ++_next) {
        bytes += _frames[_next - _first];
    }
    return bytes;
}

}  // namespace Protocol
