#pragma once

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include "platform/game_server/sfs_client.h"
#include "server/local_server.h"
#include "support/game_traffic.h"
#include "support/printers.h"

namespace Server {

/// A local server, reached over HTTP and the game socket. Its books must add up after every test.
class LocalServerTest : public testing::Test {
protected:
    using Fields = QList<std::pair<QByteArray, QByteArray>>;

    struct Reply {
        int httpStatus;
        QByteArray body;
        QUrl url;

        QJsonValue operator[](const char* key) const { return QJsonDocument::fromJson(body)[key]; }
        int Status() const { return (*this)["status"].toInt(-1); }
        QJsonArray Rows() const { return (*this)["data"].toArray(); }
        QString Refusal() const { return (*this)["error"]["message"].toString().section(' ', 0, 0); }
    };

    struct Player {
        QString token;
        AccountId id;
    };

    /// A game connection that keeps what the server answers.
    struct Connection {
        SFSClient client;
        QString token;
        int loginError = 0;
        std::vector<std::pair<QString, SFSObject>> responses;

        /// The newest response of that name, or an empty object.
        SFSObject Last(const QString& name) const {
            const auto found =
                std::ranges::find(responses.rbegin(), responses.rend(), name, &std::pair<QString, SFSObject>::first);
            return found == responses.rend() ? SFSObject() : found->second;
        }
        QJsonArray LastList(const QString& name, const char* key = "value") const {
            return QJsonDocument::fromJson(GetText(Last(name), key).value().toUtf8()).array();
        }
    };

    void TearDown() override { EXPECT_TRUE(server->store.ledger.Check().AddsUp()); }

    void Restart() {
        const Settings settings = server->settings;
        connections.clear();
        network.clearConnectionCache();
        server.emplace(settings);
        ASSERT_TRUE(server->IsRunning());
    }

    QNetworkRequest To(const QString& path, const QString& token = {}, const char* contentType = nullptr) {
        QNetworkRequest request(path.startsWith('/') ? server->Url(path) : path);
        request.setTransferTimeout(20'000);
        if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        if (contentType) request.setRawHeader("Content-Type", contentType);
        return request;
    }

    Reply Await(QNetworkReply* reply) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Settle();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply->url()};
    }

    Reply Get(const QString& path, const QString& token = {}) { return Await(network.get(To(path, token))); }

    Reply Post(const QString& path, const QString& token, const Fields& fields = {}) {
        QByteArray body = "token=";
        for (const auto& [name, value] : fields) body += '&' + name + '=' + value.toPercentEncoding();
        return Await(network.post(To(path, token, "application/x-www-form-urlencoded"), body));
    }

    Reply Upload(const QString& path, const QString& token, const Fields& fields) {
        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        for (const auto& [name, value] : fields) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", "form-data; filename=\"../../x.png\"; name=\"" + name + '"');
            part.setBody(value);
            form.append(part);
        }
        return Await(network.post(To(path, token), &form));
    }

    Reply Identify(const QString& operation, const QJsonObject& body = {}) {
        const QString path = "/identitytoolkit.googleapis.com/v1/accounts:" + operation + "?key=local-key";
        return Await(network.post(To(path, {}, "application/json"), QJsonDocument(body).toJson()));
    }

    static QJsonObject Credential(const QString& provider, const QString& subject, const QString& email = {}) {
        const QByteArray person = QJsonDocument(QJsonObject{{"sub", subject}, {"email", email}}).toJson();
        return {{"postBody", "providerId=" + provider + "&id_token=" + person.toPercentEncoding()}};
    }

    Player Guest() {
        const QString token = Identify("signUp")["idToken"].toString();
        return {token, Post("/api/firebase_login", token)["data"].toInt()};
    }

    Wallets WalletsOf(const Player& player) { return server->store.accounts.Find(player.id).value().wallets; }

    /// A settled game against a house player, in which the winner gets 180.
    void Play(const Player& player, Game game, bool won) {
        Pots& pots = server->store.pots;
        const AccountId house = server->store.accounts.HousePlayers().front().id;
        const PotId pot = pots.Open({game, "T1", 100});
        ASSERT_TRUE(pots.TakeStake(pot, player.id, 100) && pots.TakeStake(pot, house, 100));
        ASSERT_TRUE(pots.Settle(pot, {{.account = won ? player.id : house, .payout = 180, .won = true}}));
        Settle();
    }

    Connection& Connect(const QString& token) {
        Connection& connection = connections.emplace_back();
        SFSClient& client = connection.client;
        connection.token = token;
        client.on.loginError.Add(&client, [&](int code, const QString&) { connection.loginError = code; });
        client.on.extensionResponse.Add(&client, [&](const QString& name, const SFSObject& parameters) {
            connection.responses.emplace_back(name, parameters);
        });
        client.Connect({"127.0.0.1", server->settings.gamePort, "Zerinth"});
        Settle();
        client.Login("", "", "Zerinth", {{"token", token}});
        Settle();
        return connection;
    }

    void Command(Connection& connection, const QString& name, SFSObject parameters = {}) {
        connection.client.SendExtension("control." + name, parameters.Put("token", connection.token),
                                        connection.client.GetRoomByName("The Lobby"));
        Settle();
    }

    void Step(double seconds) {
        server->Step(seconds);
        Settle();
    }

    void Settle() {
        SettleGameTraffic(server->settings.gamePort);
        for (Connection& connection : connections) connection.client.ProcessEvents();
    }

    QTemporaryDir folder;
    std::optional<LocalServer> server{Settings{.dataFolder = folder.path()}};
    QNetworkAccessManager network;
    std::list<Connection> connections;
};

}  // namespace Server
