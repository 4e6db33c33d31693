#pragma once

#include <QJsonValue>
#include <QStringList>

/// The settings of a deployment. config/local.json is built in and names every key with its type and default, so
/// asking for any other key is a programming error and ends the program.
namespace Settings {

QString Text(const QString& key);
QStringList Texts(const QString& key);
int Int(const QString& key);
double Number(const QString& key);
bool Bool(const QString& key);

/// Lays the values of a JSON file over the current ones. Returns what is wrong with it, in which case nothing changes,
/// or an empty text.
[[nodiscard]] QString Load(const QString& path);

void Set(const QString& key, const QJsonValue& value);
void RestoreDefaults();

}  // namespace Settings
