#include "platform/settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Reads a file that holds one JSON object, and returns what is wrong with it.
QString ReadObject(const QString& path, QJsonObject& object) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        return QString("line %1: %2").arg(text.left(error.offset).count('\n') + 1).arg(error.errorString());
    }
    if (!document.isObject()) return "expected a JSON object";
    object = document.object();
    return {};
}

const QJsonObject& Defaults() {
    static const QJsonObject defaults = [] {
        QJsonObject object;
        const QString error = ReadObject(":/config/local.json", object);
        if (!error.isEmpty()) qFatal("config/local.json: %s", qPrintable(error));
        return object;
    }();
    return defaults;
}

QJsonObject& Values() {
    static QJsonObject values = Defaults();
    return values;
}

QJsonValue Value(const QString& key) {
    const QJsonValue value = Values().value(key);
    if (value.isUndefined()) qFatal("config/local.json has no setting \"%s\"", qPrintable(key));
    return value;
}

bool IsWhole(const QJsonValue& value) { return value.isDouble() && value.toInt() == value.toDouble(); }

bool IsTextList(const QJsonValue& value) {
    const QJsonArray items = value.toArray();
    return value.isArray() && std::all_of(items.begin(), items.end(), [](auto item) { return item.isString(); });
}

/// What is wrong with a value, judged by the default of its key.
QString Fault(const QString& key, const QJsonValue& value) {
    const QJsonValue model = Defaults().value(key);
    if (model.isUndefined()) return "is not a setting";
    if (model.isString()) return value.isString() ? "" : "must be a text";
    if (model.isBool()) return value.isBool() ? "" : "must be true or false";
    if (model.isArray()) return IsTextList(value) ? "" : "must be a list of texts";
    if (IsWhole(model)) return IsWhole(value) ? "" : "must be a whole number";
    return value.isDouble() ? "" : "must be a number";
}

}  // namespace

QString Settings::Text(const QString& key) { return Value(key).toString(); }
QStringList Settings::Texts(const QString& key) { return Value(key).toVariant().toStringList(); }
int Settings::Int(const QString& key) { return Value(key).toInt(); }
double Settings::Number(const QString& key) { return Value(key).toDouble(); }
bool Settings::Bool(const QString& key) { return Value(key).toBool(); }

QString Settings::Load(const QString& path) {
    QJsonObject overrides;
    if (const QString error = ReadObject(path, overrides); !error.isEmpty()) return path + ": " + error;

    QJsonObject values = Values();
    for (const QString& key : overrides.keys()) {
        const QString fault = Fault(key, overrides.value(key));
        if (!fault.isEmpty()) return QString("%1: \"%2\" %3").arg(path, key, fault);
        values.insert(key, overrides.value(key));
    }
    Values() = values;
    return {};
}

void Settings::Set(const QString& key, const QJsonValue& value) {
    const QString fault = Fault(key, value);
    if (!fault.isEmpty()) qFatal("\"%s\" %s", qPrintable(key), qPrintable(fault));
    Values().insert(key, value);
}

void Settings::RestoreDefaults() { Values() = Defaults(); }
