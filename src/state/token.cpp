/*
 * Server objects become token records here, all or nothing: `FromSfsObject` reads key after key
 * through the `Read` overloads, which share `Take` for the check and the log line. The first
 * failure ends the reading, and the caller gets null instead of a half-filled token.
 */
#include "state/token.h"

#include "engine/log.h"
#include "foundation/helpers/format.h"
#include "protocol/sfs_qt.h"

namespace Ludo {

namespace {

// Writes the field only when the value is there, so a failed read leaves the default in place.
template <typename T>
bool Take(T& field, const std::optional<T>& value, const char* key) {
    if (!value) {
        Log::Error(Format("Token dropped: \"{0}\" is missing or has another type", key));
        return false;
    }
    field = *value;
    return true;
}

// The type of the field picks the overload, and with it the type that the server's value must
// have.
bool Read(const SFSObject& object, const char* key, int& field) { return Take(field, object.GetInt(key), key); }
bool Read(const SFSObject& object, const char* key, bool& field) { return Take(field, object.GetBool(key), key); }
bool Read(const SFSObject& object, const char* key, QString& field) { return Take(field, GetText(object, key), key); }

bool ReadHint(const SFSObject* object, HintData& hint) {
    if (!object) {
        Log::Error("Token dropped: \"hintData\" is no object");
        return false;
    }
    // `&&` stops at the first failure, so one bad object logs one line.
    return Read(*object, "position", hint.position) && Read(*object, "prevPosition", hint.prevPosition) &&
           Read(*object, "killTokenId", hint.killTokenId) && Read(*object, "killPlayerId", hint.killPlayerId);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

QString HintData::ToString() const {
    return Format("[Position: {0}, PrevPosition: {1}, KillTokenId: {2}]", position, prevPosition, killTokenId);
}

TokenPtr Token::FromSfsObject(const SFSObject& sfsObject) {
    auto token = std::make_shared<Token>();
    // The order matters only for the log: if "move" is missing, that key is reported and
    // "delayCount" is not looked at.
    if (!Read(sfsObject, "id", token->id) || !Read(sfsObject, "position", token->position) ||
        !Read(sfsObject, "prevPosition", token->prevPosition) || !Read(sfsObject, "hint", token->hint) ||
        !Read(sfsObject, "move", token->move) || !Read(sfsObject, "delayCount", token->delayCount)) {
        return nullptr;
    }
    // The hint may be absent, which leaves `hintData` null. Once the key is there, a wrong type or
    // an incomplete hint drops the whole token.
    if (sfsObject.ContainsKey("hintData")) {
        token->hintData = std::make_shared<HintData>();
        if (!ReadHint(sfsObject.GetObject("hintData"), *token->hintData)) return nullptr;
    }
    return token;
}

bool Token::EqualsValues(const Token& token) const {
    // Since `id` is left out, two different tokens in the same state compare equal; callers have
    // to pair them by id first.
    return position == token.position && prevPosition == token.prevPosition && move == token.move && hint == token.hint;
}

QString Token::ToString() const {
    return Format("[id: {0}, position: {1}, prevPosition: {2}, move: {3}, hint: {4}]", id, position, prevPosition,
                  BoolText(move), BoolText(hint));
}

}  // namespace Ludo
