/*
 * Runs a whole server in the test's process and gives tests short ways to use it. HTTP helpers
 * build a request with To and pass it to Await, which blocks until the answer is complete and
 * returns it as a Reply. Guest signs up over HTTP, Command speaks over the game socket, and Play
 * and WalletsOf go straight to the server's store. The data folder and the ports outlive the
 * server object, which lets Restart bring up a new server on the same data.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include "server/local_server.h"
#include "support/held_port.h"
#include "support/zone_fixture.h"

namespace Server {

/// A local server, reached over HTTP and the game socket. Its books must add up after every test.
class LocalServerTest : public ClientsFixture {
protected:
    using Fields = QList<std::pair<QByteArray, QByteArray>>;

    struct Reply {
        int httpStatus;
        QByteArray body;
        QUrl url;
        QList<QNetworkReply::RawHeaderPair> headers;

        // Header names are compared without regard to case. An absent header gives an empty array,
        // the same as an empty one.
        QByteArray Header(const QByteArray& name) const {
            const auto found =
                std::ranges::find(headers, name.toLower(), [](const auto& pair) { return pair.first.toLower(); });
            return found == headers.end() ? QByteArray() : found->second;
        }

        // Parses the body anew on each call. A body that is not JSON gives an undefined value,
        // which the helpers below turn into -1, an empty list or an empty string.
        QJsonValue operator[](const char* key) const { return QJsonDocument::fromJson(body)[key]; }
        // -1 stands for a missing status and so stays apart from 0, which the tests expect for a
        // refusal.
        int Status() const { return (*this)["status"].toInt(-1); }
        QJsonArray Rows() const { return (*this)["data"].toArray(); }
        // Keeps the first word of the message, the code, and drops any explanation after a space.
        QString Refusal() const { return (*this)["error"]["message"].toString().section(' ', 0, 0); }
    };

    struct Player {
        QString token;
        AccountId id;
    };

    Zone& GetZone() override { return server->zone; }
    void TearDown() override { EXPECT_TRUE(server->store.ledger.Check().AddsUp()); }

    void Restart() {
        // Copied first, because the settings belong to the server that is about to be destroyed.
        // Changes a test made to them carry over.
        const Settings settings = server->settings;
        clients.clear();
        // Drops kept-alive connections, which lead to the old server and would fail on the next
        // request.
        network.clearConnectionCache();
        // The old server must be gone before the new one opens the same data folder.
        server.reset();
        const Settings listening = ports.Listening(settings);
        server.emplace(listening);
        ASSERT_TRUE(server->IsRunning()) << "database open: " << server->store.database.IsOpen() << ", HTTP port "
                                         << server->settings.httpPort << " on " << Descriptor(listening.httpSocket)
                                         << ", game port " << server->settings.gamePort << " on "
                                         << Descriptor(listening.gameSocket);
    }

    /// What a descriptor of this process is now, such as "socket:[1234]" or a file's path.
    static std::string Descriptor(qintptr descriptor) {
        // readlink does not terminate its result. The zeroed buffer and the size less one
        // guarantee the final zero.
        char target[256] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        return ::readlink(link.c_str(), target, sizeof target - 1) < 0 ? "nothing" : target;
    }

    QNetworkRequest To(const QString& path, const QString& token = {}, const char* contentType = nullptr) {
        // A path is taken on the local server; anything else, such as a picture's full URL from an
        // answer, is used as it is.
        QNetworkRequest request(path.startsWith('/') ? server->Url(path) : path);
        // Bounds the wait in Await: a request that gets no answer is aborted after 20 seconds,
        // which also ends its loop.
        request.setTransferTimeout(20'000);
        if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        if (contentType) request.setRawHeader("Content-Type", contentType);
        return request;
    }

    Reply Await(QNetworkReply* reply) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (server) Settle();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply->url(),
                reply->rawHeaderPairs()};
    }

    Reply Get(const QString& path, const QString& token = {}) { return Await(network.get(To(path, token))); }

    Reply Post(const QString& path, const QString& token, const Fields& fields = {}) {
        // The empty first field lets each further one start with '&', as in
        // "token=&ticket=abc&amount=100". Values are percent-encoded, names are not, so a name
        // must be plain.
        QByteArray body = "token=";
        for (const auto& [name, value] : fields) body += '&' + name + '=' + value.toPercentEncoding();
        return Await(network.post(To(path, token, "application/x-www-form-urlencoded"), body));
    }

    Reply Upload(const QString& path, const QString& token, const Fields& fields) {
        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        for (const auto& [name, value] : fields) {
            QHttpPart part;
            // Each part claims a file name that climbs out of its folder, so the uploads also show
            // that the server does not rely on it.
            part.setRawHeader("Content-Disposition", "form-data; filename=\"../../x.png\"; name=\"" + name + '"');
            part.setBody(value);
            form.append(part);
        }
        // The form lives on this stack frame and must exist until the upload ends, which holds
        // because Await returns only then.
        return Await(network.post(To(path, token), &form));
    }

    Reply Identify(const QString& operation, const QJsonObject& body = {}) {
        // The leading slash makes To send this to the local server, which answers in place of the
        // public service.
        const QString path = "/identitytoolkit.googleapis.com/v1/accounts:" + operation + "?key=local-key";
        return Await(network.post(To(path, {}, "application/json"), QJsonDocument(body).toJson()));
    }

    /// Signs in at the stand-in provider, which answers with an "assertion".
    Reply StandIn(const QString& provider, const QString& email, const QString& password, bool newAccount = false) {
        const QJsonObject body{
            {"providerId", provider}, {"email", email}, {"password", password}, {"newAccount", newAccount}};
        return Await(
            network.post(To("/stand-in/v1/accounts:signIn", {}, "application/json"), QJsonDocument(body).toJson()));
    }

    /// The body of signInWithIdp for a provider's token.
    static QJsonObject Idp(const QString& provider, const QByteArray& token) {
        // postBody is itself a form inside JSON, so the token needs its own percent-encoding.
        return {{"postBody", "providerId=" + provider + "&id_token=" + token.toPercentEncoding()}};
    }

    /// The body for the person whom the stand-in provider knows by this e-mail, who is made at first sight.
    QJsonObject Credential(const QString& provider, const QString& email) {
        // Tries to create the person first; EMAIL_EXISTS means an earlier call did so, and the
        // same password then signs in.
        Reply reply = StandIn(provider, email, "open sesame", true);
        if (reply.Refusal() == "EMAIL_EXISTS") reply = StandIn(provider, email, "open sesame");
        return Idp(provider, reply["assertion"].toString().toUtf8());
    }

    // Signing up gives the token, and the login with it gives the account's number. The guest has
    // no game connection until a test calls Connect.
    Player Guest() {
        const QString token = Identify("signUp")["idToken"].toString();
        return {token, Post("/api/firebase_login", token)["data"].toInt()};
    }

    Wallets WalletsOf(const Player& player) { return server->store.accounts.Find(player.id).value().wallets; }

    /// A settled game against a house player, in which the winner gets 180.
    void Play(const Player& player, Game game, bool won) {
        Pots& pots = server->store.pots;
        const AccountId house = server->store.accounts.HousePlayers().front().id;
        // Both sides stake 100 and the winner gets 180 of the 200. A win therefore moves the
        // player by -100 in main and +180 in win, a loss by -100.
        const PotId pot = pots.Open({game, "T1", 100});
        ASSERT_TRUE(pots.TakeStake(pot, player.id, 100) && pots.TakeStake(pot, house, 100));
        ASSERT_TRUE(pots.Settle(pot, {{.account = won ? player.id : house, .payout = 180, .won = true}}));
        Settle();
    }

    void Command(RecordingClient& client, const QString& name, SFSObject parameters = {}) {
        // Sends client.token, not the token of the login, so a test can swap it. The parameters
        // are a copy, and adding the token leaves the caller's object alone.
        client.SendExtension("control." + name, parameters.Put("token", client.token),
                             client.GetRoomByName("The Lobby"));
        Settle();
    }

    void Step(double seconds) {
        server->Step(seconds);
        Settle();
    }

    // Order matters: the server's initialiser uses the folder and the ports, and destruction runs
    // backwards, so the server goes before the folder it writes to.
    QTemporaryDir folder;
    HeldPorts ports;
    std::optional<LocalServer> server{ports.Listening({.dataFolder = folder.path()})};
    QNetworkAccessManager network;
};

}  // namespace Server
