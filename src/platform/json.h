#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>
#include <tuple>
#include <vector>

/// Makes a struct a JSON record whose members are named like the listed fields. A trailing underscore is not part of
/// the name, so that a member can be called "private".
///
///     struct Row { QString name; int points = 0; JSON_FIELDS(name, points) };
#define JSON_FIELDS(...)                                        \
    static constexpr const char* jsonFieldNames = #__VA_ARGS__; \
    auto JsonFields() { return std::tie(__VA_ARGS__); }

/// Reads JSON into typed values. An absent or null member keeps its start value, an unknown one is ignored, numbers
/// and texts stand in for each other where they can, and any other mismatch fails the whole read.
namespace Json {

template <typename T>
concept Record = requires(T record) {
    record.JsonFields();
};

template <typename T>
concept List = requires(T list) {
    list.push_back(typename T::value_type());
};

bool Read(const QJsonValue& json, bool& value);
bool Read(const QJsonValue& json, int& value);
bool Read(const QJsonValue& json, qint64& value);
bool Read(const QJsonValue& json, float& value);
bool Read(const QJsonValue& json, double& value);
bool Read(const QJsonValue& json, QString& value);
bool Read(const QJsonValue& json, QJsonValue& value);
template <typename T>
bool Read(const QJsonValue& json, std::optional<T>& value);
template <List T>
bool Read(const QJsonValue& json, T& list);
template <Record T>
bool Read(const QJsonValue& json, T& record);

/// The object or array in a text; undefined when it holds neither.
QJsonValue Document(const QByteArray& text);
QStringList SplitFieldNames(const char* names);

template <typename T>
std::optional<T> Parse(const QString& text) {
    T value{};
    if (!Read(Document(text.toUtf8()), value)) return std::nullopt;
    return value;
}

/// The rows of a JSON array that arrived as text; none when it cannot be read.
template <typename Row>
std::vector<Row> ParseList(const QString& text) {
    return Parse<std::vector<Row>>(text).value_or(std::vector<Row>());
}

template <typename T>
bool Read(const QJsonValue& json, std::optional<T>& value) {
    return Read(json, value.emplace());
}

template <List T>
bool Read(const QJsonValue& json, T& list) {
    list.clear();
    for (const QJsonValue item : json.toArray()) {
        typename T::value_type value{};
        if (!Read(item, value)) return false;
        list.push_back(std::move(value));
    }
    return json.isArray();
}

template <Record T>
bool Read(const QJsonValue& json, T& record) {
    static const QStringList names = SplitFieldNames(T::jsonFieldNames);
    auto name = names.begin();
    const auto readNext = [&](auto& field) {
        const QJsonValue member = json[*name++];
        return member.isUndefined() || member.isNull() || Read(member, field);
    };
    return json.isObject() &&
           std::apply([&](auto&... fields) { return (readNext(fields) && ...); }, record.JsonFields());
}

}  // namespace Json
