#include <QFile>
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
        const auto ports = QRegularExpression("game port (\\d+), (\\S+)").match(program.readLine());
        url = ports.captured(2);
        return ports.captured(1).toUShort();
    }

    /// In KiB, from the kernel's account of the program: its resident memory, or the most that it ever had.
    qint64 Memory(const char* field = "VmRSS") {
        QFile status(QString("/proc/%1/status").arg(program.processId()));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        const auto match = QRegularExpression(QString("%1:\\s*(\\d+) kB").arg(field)).match(status.readAll());
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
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
        // As the game's own tables do once they show a seat.
        client.on.roomJoin.Add(&client, [&client, player](const SFSRoom& room) {
            if (room.isGame) client.SendExtension("control.chips", {{"token", player.token}}, &room);
        });
        client.Connect({"127.0.0.1", port, "Zerinth"});
    }

    /// Reads the file as it is: a Store would refund the pots itself.
    qint64 Number(const char* sql) { return Database(folder.filePath("zerinth.db")).Number(sql); }
    qint64 OpenPots() { return Number("SELECT COUNT(*) FROM pots WHERE open"); }
    qint64 InWallets() { return Number("SELECT SUM(main + win + extra) FROM accounts WHERE NOT house"); }

    QProcess program;
    /// The program's address for HTTP, such as http://127.0.0.1:8933.
    QString url;
};

/// A body of zeros that is made as it is read.
class Zeros : public QIODevice {
public:
    explicit Zeros(qint64 size) : _size(size) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return _size; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min(most, _size - pos());
        std::fill_n(data, count, 0);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 _size;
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

TEST_F(ProgramTest, AnUploadOverTheLimitIsRefusedWithoutFillingTheServersMemory) {
    const Player player = Guest();
    server.reset();
    // Under the address sanitizer freed memory is held back for a while, and would count as the body's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? "" : sanitizer + ":") + "quarantine_size_mb=0");
    program.setProcessEnvironment(environment);
    ASSERT_NE(Launch(), 0);
    ASSERT_EQ(Get(url + "/probe").httpStatus, 200);
    const qint64 resident = Memory(), most = Memory("VmHWM");
    ASSERT_GT(resident, 0);

    Zeros body(400 << 20);
    QNetworkRequest request = To(url + "/api/profile_update", player.token, "multipart/form-data; boundary=x");
    EXPECT_EQ(Await(network.post(request, &body)).httpStatus, 413);
    EXPECT_LT(Memory("VmHWM") - most, 8 << 10);
    EXPECT_LT(Memory() - resident, 8 << 10);
    EXPECT_EQ(Get(url + "/probe").httpStatus, 200);
    Kill();
    server.emplace(Settings{.dataFolder = folder.path()});
}

}  // namespace
}  // namespace Server
