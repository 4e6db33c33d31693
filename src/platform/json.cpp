#include "platform/json.h"

#include <QJsonDocument>
#include <cmath>
#include <utility>

bool Json::Read(const QJsonValue& json, bool& value) {
    value = json.toBool() || json == 1;
    return json.isBool() || json == 0 || json == 1;
}

bool Json::Read(const QJsonValue& json, int& value) {
    qint64 wide = 0;
    if (!Read(json, wide) || !std::in_range<int>(wide)) return false;
    value = int(wide);
    return true;
}

bool Json::Read(const QJsonValue& json, qint64& value) {
    bool isNumber = false;
    value = json.isString() ? json.toString().toLongLong(&isNumber) : json.toInteger();
    return isNumber || (json.isDouble() && double(value) == json.toDouble());
}

bool Json::Read(const QJsonValue& json, float& value) {
    double wide = 0;
    if (!Read(json, wide)) return false;
    value = float(wide);
    return std::isfinite(value);
}

bool Json::Read(const QJsonValue& json, double& value) {
    bool isNumber = json.isDouble();
    value = json.isString() ? json.toString().toDouble(&isNumber) : json.toDouble();
    return isNumber && std::isfinite(value);
}

bool Json::Read(const QJsonValue& json, QString& value) {
    value = json.toVariant().toString();
    return json.isString() || json.isDouble();
}

bool Json::Read(const QJsonValue& json, QJsonValue& value) {
    value = json;
    return !json.isUndefined();
}

QJsonValue Json::Document(const QByteArray& text) {
    const auto document = QJsonDocument::fromJson(text);
    if (document.isArray()) return document.array();
    if (document.isObject()) return document.object();
    return QJsonValue::Undefined;
}

QStringList Json::SplitFieldNames(const char* names) {
    QStringList list = QString(names).remove(' ').split(',');
    for (QString& name : list) {
        if (name.endsWith('_')) name.chop(1);
    }
    return list;
}
