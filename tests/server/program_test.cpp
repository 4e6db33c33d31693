#include <QProcess>

#include "server/local_server_fixture.h"

namespace Server {
namespace {

/// The real program, in real time, on the data that the fixture's own server has prepared.
class ProgramTest : public LocalServerTest {
protected:
    /// Gives the game port, or 0.
    quint16 Launch() {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationDirPath() + "/../bin/zerinth-server",
                      {"--data", folder.path(), "--game-port=0", "--http-port=0", "--daily-coins=0"});
        while (!program.canReadLine() && program.waitForReadyRead(60'000)) continue;
        return QRegularExpression("game port (\\d+)").match(program.readLine()).captured(1).toUShort();
    }

    void Kill() {
        program.kill();
        program.waitForFinished();
    }

    void Join(quint16 port, const Player& player, const QString& request, const SFSObject& terms) {
        SFSClient& client = clients.emplace_back();
        client.on.connection.Add(&client, [&client, player](bool) {
            client.Login("", "", "Zerinth", {{"token", player.token}});
        });
        client.on.login.Add(&client, [=, &client](const SFSUser&) { client.SendExtension(request, terms); });
        client.Connect({"127.0.0.1", port, "Zerinth"});
    }

    /// Reads the file as it is: a Store would refund the pots itself.
    qint64 Number(const char* sql) { return Database(folder.filePath("zerinth.db")).Number(sql); }
    qint64 OpenPots() { return Number("SELECT COUNT(*) FROM pots WHERE open"); }
    qint64 InWallets() { return Number("SELECT SUM(main + win + extra) FROM accounts WHERE NOT house"); }

    QProcess program;
};

TEST_F(ProgramTest, KilledWithAGameOfEachKindRunningItReturnsEveryStakeOnce) {
    const Player players[] = {Guest(), Guest(), Guest(), Guest()};
    const Settings settings = server->settings;
    server.reset();

    const quint16 port = Launch();
    EXPECT_NE(port, 0);
    for (const int i : {0, 1}) Join(port, players[i], "req::join::ludo", {{"boot_amount", 25}, {"max_players", 2}});
    for (const int i : {2, 3}) Join(port, players[i], "req::join::rummy", {{"points", 2}});
    for (const QDeadlineTimer deadline(60'000); OpenPots() < 2 && !deadline.hasExpired();) {
        if (program.waitForFinished(50)) break;
        QCoreApplication::processEvents();
        for (SFSClient& client : clients) client.ProcessEvents();
    }
    Kill();
    clients.clear();
    EXPECT_EQ(OpenPots(), 2);
    EXPECT_EQ(InWallets(), 4000 - 2 * 25 - 2 * 160);

    for (int start = 0; start < 2; ++start) {
        EXPECT_NE(Launch(), 0);
        Kill();
        EXPECT_EQ(OpenPots(), 0);
        EXPECT_EQ(InWallets(), 4000);
    }
    server.emplace(Settings{.dataFolder = folder.path()});
    for (const Player& player : players) EXPECT_EQ(WalletsOf(player), settings.startingWallets);
}

}  // namespace
}  // namespace Server
