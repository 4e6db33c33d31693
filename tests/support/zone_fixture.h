/*
 * Runs real clients against a real zone in one process, and keeps what each client saw as lines of
 * text that a test can compare. The clients' subscriptions fill the record while Settle passes the
 * traffic on and lets every client process its events, so a test settles or waits after sending
 * and before reading. Time moves only through Wait, which steps the zone's clock and the frame
 * clock together. The base fixture reaches the zone through GetZone, so a derived fixture decides
 * which zone it is and how it is set up.
 */
#pragma once

#include <gmock/gmock.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <list>

#include "engine/frame_clock.h"
#include "platform/game_server/sfs_client.h"
#include "server/zone/zone.h"
#include "support/game_traffic.h"
#include "support/printers.h"
#include "support/wire_bytes.h"

/// A real client that writes down its events, a line each. User counts and lag reports are kept apart.
class RecordingClient : public SFSClient {
public:
    QString token;
    QStringList events;
    std::vector<std::pair<QString, SFSObject>> responses;
    std::vector<int> lags;
    // The code of the latest refused login. A later successful login does not set it back to 0.
    int loginError = 0;

    RecordingClient() {
        const auto error = [this](const char* name) {
            // The returned handler outlives this call, so it copies the name; capturing by
            // reference would leave it dangling. A line reads like "join error 4 " and then the
            // text.
            return [=, this](int code, const QString& text) { events << QString("%1 %2 ").arg(name).arg(code) + text; };
        };
        const auto member = [this](const char* name) {
            return [=, this](const SFSRoom& room, const SFSUser& user) { events << user.name + name + room.name; };
        };
        // Generic, because rooms and users both have a name and variables. Each changed variable
        // gets a line of its own, as holder.variable=value.
        const auto changes = [this](const auto& holder, const QStringList& names) {
            for (const QString& name : names) {
                events << holder.name + '.' + name + '=' + ToQString(holder.variables.Get(name.toStdString()).Dump());
            }
        };
        on.connection.Add(this, [this](bool success) { events << (success ? "connected" : "not connected"); });
        on.connectionRetry.Add(this, [this] { events << "retry"; });
        on.connectionResume.Add(this, [this] { events << "resume"; });
        on.connectionLost.Add(this, [this](const QString& reason) { events << "lost: " + reason; });
        on.login.Add(this, [this](const SFSUser& user) { events << "login " + user.name; });
        on.loginError.Add(this, error("login error"));
        on.loginError.Add(this, [this](int code, const QString&) { loginError = code; });
        on.roomJoin.Add(this, [this](const SFSRoom& room) { events << "joined " + room.name; });
        on.roomJoinError.Add(this, error("join error"));
        on.roomVariablesUpdate.Add(this, changes);
        on.userVariablesUpdate.Add(this, changes);
        on.userEnterRoom.Add(this, member(" entered "));
        on.userExitRoom.Add(this, member(" left "));
        on.pingPong.Add(this, [this](int lag) { lags.push_back(lag); });
        on.extensionResponse.Add(this, [this](const QString& command, const SFSObject& parameters) {
            events << command;
            responses.emplace_back(command, parameters);
        });
    }

    // Leaves the list empty, so the next call gives only what came since. The responses and lags
    // stay.
    QStringList Take() { return std::exchange(events, {}); }

    /// The parameters of every response of that name.
    std::vector<SFSObject> Responses(const QString& command) const {
        std::vector<SFSObject> found;
        for (const auto& [name, parameters] : responses) {
            if (name == command) found.push_back(parameters);
        }
        return found;
    }

    /// The newest response of that name, or an empty object.
    SFSObject Last(const QString& command) const {
        const auto found = Responses(command);
        return found.empty() ? SFSObject() : found.back();
    }

    // Reads a response whose text under the key is itself JSON. Text that does not parse, or is no
    // array, gives an empty list.
    QJsonArray LastList(const QString& command, const char* key = "value") const {
        return QJsonDocument::fromJson(GetText(Last(command), key).value().toUtf8()).array();
    }
};

/// Real clients and a zone on one stepped clock.
class ClientsFixture : public testing::Test {
protected:
    virtual Server::Zone& GetZone() = 0;

    /// Connects and logs in; the events so far stay on record.
    RecordingClient& Connect(const QString& token) {
        RecordingClient& client = clients.emplace_back();
        client.token = token;
        client.Connect({"127.0.0.1", GetZone().Port(), "Zerinth", true});
        // The connection has to be up before the login is sent, and the login answered before the
        // caller uses the client.
        Settle();
        client.Login("", "", "Zerinth", {{"token", token}});
        Settle();
        return client;
    }

    void Settle() {
        SettleGameTraffic(GetZone().Port());
        for (RecordingClient& client : clients) client.ProcessEvents();
    }

    // Settles once even for 0 seconds, then after every step, so that what one step sets off
    // arrives before the next. Stopping at half a step absorbs rounding: taking 0.1 from 1.0 ten
    // times leaves slightly more than 0, which would otherwise add an eleventh step.
    void Wait(double seconds) {
        constexpr double step = 0.1;
        for (Settle(); seconds > step / 2; seconds -= step) {
            GetZone().GetClock().Step(step);
            FrameClock::Step(step);
            Settle();
        }
    }

    // A list, because Connect hands out references and the handlers hold this: adding a client
    // must not move the earlier ones.
    std::list<RecordingClient> clients;
};

/// A bare zone, where a token is its holder's name. Everyone joins "Lobby", and "sit" joins the game room "Table".
class ZoneFixture : public ClientsFixture {
protected:
    explicit ZoneFixture(Server::ZoneSettings settings = {}) : zone(clock, std::move(settings)) {
        // Port 0 lets the system pick a free one, which Connect then asks the zone for.
        EXPECT_TRUE(zone.Listen(0));
        zone.authenticate = [](const SFSObject& login) { return Server::LoginVerdict{*GetText(login, "token")}; };
        zone.onLogin = [this](Server::User& user) { lobby.Join(user); };
        zone.Handle("sit", [this](Server::User& user, const SFSObject&) { table.Join(user); });
    }

    Server::Zone& GetZone() override { return zone; }
    // The user must be logged in, as the result of the search is dereferenced unchecked.
    Server::User& UserNamed(const QString& name) { return *zone.FindUser(name); }

    /// A client at the table. Everyone's events are cleared.
    RecordingClient& Seated(const QString& name) {
        RecordingClient& client = Connect(name);
        client.SendExtension("sit", {});
        Settle();
        for (RecordingClient& each : clients) each.Take();
        return client;
    }

    // The order matters: the zone is built on the clock, and the rooms are made by the zone.
    Server::Clock clock;
    Server::Zone zone;
    Server::Room& lobby = zone.CreateRoom({.name = "Lobby"});
    Server::Room& table = zone.CreateRoom({.name = "Table", .group = "Games", .maxUsers = 2, .isGame = true});
};
