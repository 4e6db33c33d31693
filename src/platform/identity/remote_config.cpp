#include "platform/identity/remote_config.h"

#include <QUuid>

#include "platform/http.h"
#include "platform/json.h"
#include "platform/settings.h"

void RemoteConfig::Fetch(std::function<void(bool)> done) {
    static const QString instanceId = QUuid::createUuid().toString(QUuid::Id128);
    const QString url = Settings::Text("identity.configUrl") + "/v1/projects/" + Settings::Text("identity.projectId") +
                        "/namespaces/firebase:fetch?key=" + QUrl::toPercentEncoding(Settings::Text("identity.apiKey"));
    const QJsonObject body{{"appId", Settings::Text("identity.appId")}, {"appInstanceId", instanceId}};

    Http::PostJson(&_lifetime, {url}, body, [this, done](const Http::Response& response) {
        const QJsonValue reply = Json::Document(response.body);
        if (!response.Succeeded() || !reply.isObject()) return done(false);
        const QJsonObject entries = reply["entries"].toObject();
        _fetched.clear();
        for (const QString& key : entries.keys()) _fetched.insert(key, entries[key].toVariant().toString());
        done(true);
    });
}

std::optional<bool> RemoteConfig::Boolean(const QString& key) const {
    const QString word = Text(key).trimmed().toLower();
    if (QStringList{"1", "true", "t", "yes", "y", "on"}.contains(word)) return true;
    if (QStringList{"0", "false", "f", "no", "n", "off", ""}.contains(word)) return false;
    return std::nullopt;
}
