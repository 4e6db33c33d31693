#include "platform/preferences.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "engine/log.h"

namespace {

QString filePath;
QJsonObject values;

void Write() {
    if (filePath.isEmpty()) return;
    QFileInfo(filePath).dir().mkpath(".");
    QSaveFile file(filePath);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(QJsonDocument(values).toJson()) >= 0 && file.commit();
    if (!written) Log::Error("Could not save " + filePath + ": " + file.errorString());
}

void Store(const QString& key, const QJsonValue& value) {
    if (values.value(key) == value) return;
    values.insert(key, value);
    Write();
}

void SetAside(const QString& path) {
    const QString aside = path + ".damaged";
    QFile::remove(aside);
    QFile::rename(path, aside);
    Log::Warning("The preferences could not be read and were kept as " + aside);
}

}  // namespace

void Preferences::Open(const QString& path) {
    filePath = path;
    values = {};
    QFile file(path);
    if (path.isEmpty() || !file.exists()) return;

    const auto document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    file.close();
    if (!document.isObject()) SetAside(path);
    values = document.object();
}

QString Preferences::Path() { return filePath; }

bool Preferences::HasKey(const QString& key) { return values.contains(key); }
int Preferences::GetInt(const QString& key, int fallback) { return values.value(key).toInt(fallback); }
float Preferences::GetFloat(const QString& key, float fallback) { return values.value(key).toDouble(fallback); }

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return values.value(key).toString(fallback);
}

void Preferences::SetInt(const QString& key, int value) { Store(key, value); }
void Preferences::SetFloat(const QString& key, float value) { Store(key, value); }
void Preferences::SetString(const QString& key, const QString& value) { Store(key, value); }

void Preferences::DeleteKey(const QString& key) {
    if (!values.take(key).isUndefined()) Write();
}

void Preferences::DeleteAll() {
    values = {};
    Write();
}
