#pragma once

#include <QMap>
#include <QObject>
#include <functional>
#include <optional>

/// A client of Firebase Remote Config. It keeps no cache: every fetch asks the server.
class RemoteConfig {
public:
    using Values = QMap<QString, QString>;

    void SetDefaults(const Values& defaults) { _defaults = defaults; }
    void Fetch(std::function<void(bool succeeded)> done);
    /// Puts the last fetched values to use.
    void Activate() { _active = _fetched; }

    QString Text(const QString& key) const { return _active.value(key, _defaults.value(key)); }
    /// None when the text is not one of the service's words for true and false.
    std::optional<bool> Boolean(const QString& key) const;

private:
    Values _defaults;
    Values _fetched;
    Values _active;
    QObject _lifetime;
};
