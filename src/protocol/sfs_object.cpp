/*
 * Implements a tagged value, the keyed object built from such values, and a list of named
 * variables. A value's type tells which storage counts: one 64-bit number for flags, integers and
 * floating point, a string for text and bytes, a list of items, or an object. Accessors give
 * nothing when the type does not fit, and widen from int to long to double but never narrow.
 * Lookups are linear searches, and a missing key or variable reads as one shared null value.
 */
#include "protocol/sfs_object.h"

#include <algorithm>
#include <bit>
#include <charconv>

using enum SFSDataType;

namespace {

// Strings up to 32767 bytes become String, longer ones Text.
constexpr size_t LongestString = 0x7fff;

// There is a single instance, and ContainsKey relies on its address.
const SFSValue& NullValue() {
    static const SFSValue null;
    return null;
}

// One item of the wrong type voids the whole result, while an empty array gives an empty vector.
template <typename Item>
std::optional<std::vector<Item>> ReadAll(const SFSArray* items, std::optional<Item> (SFSValue::*read)() const) {
    if (!items) return std::nullopt;
    std::vector<Item> result;
    for (const SFSValue& item : *items) {
        std::optional<Item> value = (item.*read)();
        if (!value) return std::nullopt;
        result.push_back(std::move(*value));
    }
    return result;
}

}  // namespace

SFSObject::SFSObject() = default;
SFSObject::SFSObject(std::initializer_list<SFSEntry> entries) {
    // Going through Put means that a repeated key keeps its first position and takes the last
    // value.
    for (const auto& [key, value] : entries) Put(key, value);
}
// Takes the entries as they are, without looking for repeated keys, so the caller must have ruled
// them out.
SFSObject::SFSObject(std::vector<SFSEntry> entries) : _entries(std::move(entries)) {}
SFSObject::SFSObject(const SFSObject&) = default;
SFSObject::SFSObject(SFSObject&&) noexcept = default;
SFSObject& SFSObject::operator=(const SFSObject&) = default;
SFSObject& SFSObject::operator=(SFSObject&&) noexcept = default;
SFSObject::~SFSObject() = default;

SFSObject& SFSObject::Put(std::string_view key, SFSValue value) {
    // Replacing a value keeps the entry's place, and so the order in which the object is iterated
    // and encoded.
    if (const auto entry = std::ranges::find(_entries, key, &SFSEntry::key); entry != _entries.end()) {
        entry->value = std::move(value);
    } else {
        _entries.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

void SFSObject::Remove(std::string_view key) {
    std::erase_if(_entries, [key](const SFSEntry& entry) { return entry.key == key; });
}

// Compares addresses rather than values, so a key that holds an explicit null still counts as
// present.
bool SFSObject::ContainsKey(std::string_view key) const { return &Get(key) != &NullValue(); }

// The reference into an entry lasts only until the object is changed or destroyed.
const SFSValue& SFSObject::Get(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &SFSEntry::key);
    return entry == _entries.end() ? NullValue() : entry->value;
}

std::optional<bool> SFSObject::GetBool(std::string_view key) const { return Get(key).AsBool(); }
std::optional<int> SFSObject::GetInt(std::string_view key) const { return Get(key).AsInt(); }
std::optional<int64_t> SFSObject::GetLong(std::string_view key) const { return Get(key).AsLong(); }
std::optional<double> SFSObject::GetDouble(std::string_view key) const { return Get(key).AsDouble(); }
std::optional<std::string> SFSObject::GetString(std::string_view key) const { return Get(key).AsString(); }
std::optional<std::vector<int>> SFSObject::GetIntArray(std::string_view key) const { return Get(key).AsIntArray(); }
std::optional<std::vector<std::string>> SFSObject::GetStringArray(std::string_view key) const {
    return Get(key).AsStringArray();
}
const SFSObject* SFSObject::GetObject(std::string_view key) const { return Get(key).AsObject(); }
const SFSArray* SFSObject::GetArray(std::string_view key) const { return Get(key).AsArray(); }

size_t SFSObject::Size() const { return _entries.size(); }
const SFSEntry* SFSObject::begin() const { return _entries.data(); }
const SFSEntry* SFSObject::end() const { return _entries.data() + _entries.size(); }

// Order does not matter: {a: 1, b: 2} equals {b: 2, a: 1}.
bool SFSObject::operator==(const SFSObject& other) const {
    return std::ranges::is_permutation(_entries, other._entries, [](const SFSEntry& left, const SFSEntry& right) {
        return left.key == right.key && left.value == right.value;
    });
}

SFSValue::SFSValue() = default;
SFSValue::SFSValue(SFSDataType type, int64_t integer) : _type(type), _number(integer) {}
// Floats are stored as the bits of a double, so AsDouble reads both types the same way.
SFSValue::SFSValue(float value) : SFSValue(Float, std::bit_cast<int64_t>(static_cast<double>(value))) {}
SFSValue::SFSValue(double value) : SFSValue(Double, std::bit_cast<int64_t>(value)) {}
SFSValue::SFSValue(std::string value)
    : _type(value.size() > LongestString ? SFSDataType::Text : String), _text(std::move(value)) {}
SFSValue::SFSValue(const std::vector<int>& values) : _type(IntArray), _items(values.begin(), values.end()) {}
SFSValue::SFSValue(const std::vector<std::string>& values) : _type(StringArray), _items(values.begin(), values.end()) {}
SFSValue::SFSValue(SFSArray value) : _type(Array), _items(std::move(value)) {}
SFSValue::SFSValue(SFSObject value) : _type(Object), _object(std::move(value)) {}
SFSValue::SFSValue(const SFSValue&) = default;
SFSValue::SFSValue(SFSValue&&) noexcept = default;
SFSValue& SFSValue::operator=(const SFSValue&) = default;
SFSValue& SFSValue::operator=(SFSValue&&) noexcept = default;
SFSValue::~SFSValue() = default;

// The constructor picks a text type by length, which is then overwritten with the one asked for.
SFSValue SFSValue::OfBytes(SFSDataType type, std::string bytes) {
    SFSValue value(std::move(bytes));
    value._type = type;
    return value;
}

// The items are not checked against the type here; encoding throws if one does not match.
SFSValue SFSValue::TypedArray(SFSDataType type, SFSArray items) {
    SFSValue value(std::move(items));
    value._type = type;
    return value;
}

std::optional<bool> SFSValue::AsBool() const {
    if (_type != Bool) return std::nullopt;
    return _number != 0;
}

std::optional<int> SFSValue::AsInt() const {
    // A Long gives nothing here, even if its number would fit an int.
    if (_type != SFSDataType::Byte && _type != SFSDataType::Short && _type != Int) return std::nullopt;
    return static_cast<int>(_number);
}

std::optional<int64_t> SFSValue::AsLong() const {
    if (_type == Long) return _number;
    // An empty result passes through as empty, and an int is widened.
    return AsInt();
}

std::optional<double> SFSValue::AsDouble() const {
    if (_type == Float || _type == Double) return std::bit_cast<double>(_number);
    // Integers beyond 2^53 may be rounded on this path.
    return AsLong();
}

std::optional<std::string> SFSValue::AsString() const {
    if (_type != String && _type != SFSDataType::Text) return std::nullopt;
    return _text;
}

std::optional<std::string> SFSValue::AsBytes() const {
    if (_type != SFSDataType::ByteArray) return std::nullopt;
    return _text;
}

std::optional<std::vector<int>> SFSValue::AsIntArray() const { return ReadAll(AsArray(), &SFSValue::AsInt); }
std::optional<std::vector<std::string>> SFSValue::AsStringArray() const {
    return ReadAll(AsArray(), &SFSValue::AsString);
}

const SFSObject* SFSValue::AsObject() const { return _type == Object ? &_object : nullptr; }

const SFSArray* SFSValue::AsArray() const {
    // The byte array's code falls within the range of the arrays, but its content is in `_text`,
    // so it has to be excepted.
    return _type >= BoolArray && _type <= Array && _type != SFSDataType::ByteArray ? &_items : nullptr;
}

std::string SFSValue::Dump() const {
    if (const auto flag = AsBool()) return *flag ? "true" : "false";
    // Has to come before AsDouble, which accepts integers as well.
    if (const auto integer = AsLong()) return std::to_string(*integer);
    if (const auto number = AsDouble()) {
        char digits[32];
        // Without a format, to_chars writes the shortest digits that read back as the same double,
        // which 32 characters can hold.
        return {digits, std::to_chars(digits, std::end(digits), *number).ptr};
    }
    if (AsString()) return '"' + _text + '"';
    if (AsBytes()) return std::to_string(_text.size()) + " bytes";

    std::string list;
    // At most one of the two loops finds anything, since a value has either items or an object.
    // Nested values recurse, giving for example {a: 1, b: [2, 3]}.
    for (const SFSValue& item : _items) list += (list.empty() ? "" : ", ") + item.Dump();
    for (const auto& [key, value] : _object) list += (list.empty() ? "" : ", ") + key + ": " + value.Dump();
    return IsNull() ? "null" : _type == Object ? '{' + list + '}' : '[' + list + ']';
}

bool SFSValue::operator==(const SFSValue& other) const {
    return _type == other._type && _number == other._number && _text == other._text && _items == other._items &&
           _object == other._object;
}

void SFSVariables::Set(SFSVariable variable) {
    const auto known = std::ranges::find(_variables, variable.name, &SFSVariable::name);
    // Setting a variable to null removes it, and does nothing if the name is unknown.
    if (variable.value.IsNull()) {
        if (known != _variables.end()) _variables.erase(known);
    } else if (known != _variables.end()) {
        *known = std::move(variable);
    } else {
        _variables.push_back(std::move(variable));
    }
}

// The pointer is good only until the next Set, which may move or erase variables.
const SFSVariable* SFSVariables::Find(std::string_view name) const {
    const auto variable = std::ranges::find(_variables, name, &SFSVariable::name);
    return variable == _variables.end() ? nullptr : &*variable;
}

const SFSValue& SFSVariables::Get(std::string_view name) const {
    const SFSVariable* variable = Find(name);
    return variable ? variable->value : NullValue();
}
