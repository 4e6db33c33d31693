#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The type codes of the wire format.
enum class SFSDataType : uint8_t {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Short = 3,
    Int = 4,
    Long = 5,
    Float = 6,
    Double = 7,
    String = 8,
    BoolArray = 9,
    ByteArray = 10,
    ShortArray = 11,
    IntArray = 12,
    LongArray = 13,
    FloatArray = 14,
    DoubleArray = 15,
    StringArray = 16,
    Array = 17,
    Object = 18,
    Text = 20,
};

class SFSValue;
struct SFSEntry;

/// Values in order: `SFSArray{1, "two", SFSObject{...}}`. Copy with parentheses, since braces nest.
using SFSArray = std::vector<SFSValue>;

/// Named values in the order in which they were first put: `SFSObject{{"id", 7}, {"name", name}}`.
/// A getter gives nothing when the key is missing or its value has another type.
class SFSObject {
public:
    SFSObject();
    SFSObject(std::initializer_list<SFSEntry> entries);
    /// The keys must differ.
    explicit SFSObject(std::vector<SFSEntry> entries);
    SFSObject(const SFSObject&);
    SFSObject(SFSObject&&) noexcept;
    SFSObject& operator=(const SFSObject&);
    SFSObject& operator=(SFSObject&&) noexcept;
    ~SFSObject();

    SFSObject& Put(std::string_view key, SFSValue value);
    void Remove(std::string_view key);

    bool ContainsKey(std::string_view key) const;
    /// The null value when the key is missing.
    const SFSValue& Get(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<int64_t> GetLong(std::string_view key) const;
    std::optional<double> GetDouble(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<std::vector<int>> GetIntArray(std::string_view key) const;
    std::optional<std::vector<std::string>> GetStringArray(std::string_view key) const;
    const SFSObject* GetObject(std::string_view key) const;
    const SFSArray* GetArray(std::string_view key) const;

    size_t Size() const;
    const SFSEntry* begin() const;
    const SFSEntry* end() const;

    /// The order of the entries does not count.
    bool operator==(const SFSObject& other) const;

private:
    std::vector<SFSEntry> _entries;
};

/// One typed value. A number can also be read as a wider type, never as a narrower one.
class SFSValue {
public:
    SFSValue();
    SFSValue(std::nullptr_t) : SFSValue() {}
    template <std::same_as<bool> Bool>
    SFSValue(Bool value) : SFSValue(SFSDataType::Bool, value) {}
    SFSValue(int value) : SFSValue(SFSDataType::Int, value) {}
    SFSValue(long value) : SFSValue(SFSDataType::Long, value) {}
    SFSValue(long long value) : SFSValue(SFSDataType::Long, value) {}
    SFSValue(float value);
    SFSValue(double value);
    /// Becomes long text when it is too long for a string.
    SFSValue(std::string value);
    SFSValue(std::string_view value) : SFSValue(std::string(value)) {}
    SFSValue(const char* value) : SFSValue(std::string(value)) {}
    /// Takes a QString.
    template <typename String>
    requires requires(const String& text) { text.toStdString(); }
    SFSValue(const String& value) : SFSValue(value.toStdString()) {}
    SFSValue(const std::vector<int>& values);
    SFSValue(const std::vector<std::string>& values);
    SFSValue(SFSArray value);
    SFSValue(SFSObject value);
    SFSValue(const SFSValue&);
    SFSValue(SFSValue&&) noexcept;
    SFSValue& operator=(const SFSValue&);
    SFSValue& operator=(SFSValue&&) noexcept;
    ~SFSValue();

    static SFSValue Byte(int value) { return SFSValue(SFSDataType::Byte, static_cast<int8_t>(value)); }
    static SFSValue Short(int value) { return SFSValue(SFSDataType::Short, static_cast<int16_t>(value)); }
    /// A string and a long text, whatever their length.
    static SFSValue ShortText(std::string text) { return OfBytes(SFSDataType::String, std::move(text)); }
    static SFSValue Text(std::string text) { return OfBytes(SFSDataType::Text, std::move(text)); }
    static SFSValue ByteArray(std::string bytes) { return OfBytes(SFSDataType::ByteArray, std::move(bytes)); }
    /// An array of one element type, such as DoubleArray. Every item must have that element type.
    static SFSValue TypedArray(SFSDataType type, SFSArray items);

    SFSDataType Type() const { return _type; }
    bool IsNull() const { return _type == SFSDataType::Null; }

    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;
    std::optional<std::string> AsBytes() const;
    /// From a typed or a mixed array, if every item has the type.
    std::optional<std::vector<int>> AsIntArray() const;
    std::optional<std::vector<std::string>> AsStringArray() const;
    const SFSObject* AsObject() const;
    /// The items of any array but a byte array.
    const SFSArray* AsArray() const;

    /// Like JSON, for messages of tests and tools. It shows everything, so it is not for the log.
    std::string Dump() const;

    bool operator==(const SFSValue& other) const;

private:
    SFSValue(SFSDataType type, int64_t integer);
    static SFSValue OfBytes(SFSDataType type, std::string bytes);

    SFSDataType _type = SFSDataType::Null;
    /// A whole number, or the bits of a double.
    int64_t _number = 0;
    std::string _text;
    SFSArray _items;
    SFSObject _object;
};

struct SFSEntry {
    std::string key;
    SFSValue value;
};

/// A variable of a user or a room. It holds a bool, int, double, string, object or array; null deletes it.
struct SFSVariable {
    std::string name;
    SFSValue value = {};
    /// A private user variable reaches its owner only.
    bool isPrivate = false;
    /// For room variables only.
    bool isPersistent = false;

    bool operator==(const SFSVariable&) const = default;
};

/// The variables of one user or room, in the order in which they were first set.
class SFSVariables {
public:
    /// Adds or replaces the variable, or deletes it when its value is null.
    void Set(SFSVariable variable);
    const SFSVariable* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The null value when there is no such variable.
    const SFSValue& Get(std::string_view name) const;

    size_t Size() const { return _variables.size(); }
    auto begin() const { return _variables.begin(); }
    auto end() const { return _variables.end(); }

private:
    std::vector<SFSVariable> _variables;
};
