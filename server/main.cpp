/*
 * Turns the command line into Settings, locks the data folder, starts the server and then drives
 * it from a timer on Qt's event loop. Bad input or a failed start ends the process through Fail
 * with exit code 1. The order in main matters: the lock is taken before the server opens the data,
 * and time moves on only once the event loop runs the ticker.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include "server/local_server.h"

namespace {

[[noreturn]] void Fail(const QString& message) {
    QTextStream(stderr) << "zerinth-server: " << message << Qt::endl;
    std::exit(1);
}

// Both ends of the range are allowed. Text that is empty, fractional or too large for an int fails
// the conversion; "70000" for a port converts but is above 65535, so it ends the process too.
int Number(const QCommandLineParser& parser, const QString& option, int most) {
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value < 0 || value > most) Fail(QString("--%1 takes a number from 0 to %2").arg(option).arg(most));
    return value;
}

// Latitude comes first in the text, but x is longitude in the rectangle, so the pairs are swapped:
// "10,70,20,80" gives the corners (70, 10) and (80, 20).
QRectF Region(const QString& text) {
    QList<double> edges;
    bool areNumbers = true;
    for (const QString& edge : text.split(',')) {
        // Conversion stops at the first bad number, since a later good one would set the flag back
        // to true.
        if (areNumbers) edges << edge.toDouble(&areNumbers);
    }
    if (!areNumbers || edges.size() != 4) Fail("--refuse-region takes four numbers");
    return {QPointF(edges[1], edges[0]), QPointF(edges[3], edges[2])};
}

Server::Settings ReadSettings(const QCoreApplication& application) {
    Server::Settings settings;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Zerinth/server";
    QCommandLineParser parser;
    parser.setApplicationDescription("Zerinth's local server. It listens on 127.0.0.1 and holds play money only.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "The folder that accounts are kept in.", "dir", data},
        {"game-port", "The game server's port.", "port", "9933"},
        {"http-port", "The port of the REST and identity calls.", "port", "8933"},
        {"api-key", "The key that identity calls must give.", "key", settings.apiKey},
        {"daily-coins", "The gift at each day's first visit to the lobby.", "coins", "25"},
        {"maintenance", "Announce maintenance with this text.", "text"},
        {"newest-version", "The newest version code; above 1 the game asks for an update.", "code", "1"},
        {"remote-config", "An entry of the remote configuration. May be repeated.", "key=value"},
        {"refuse-region", "Refuse play from within these degrees.", "south,west,north,east"},
        {"reject-documents", "Reject identity documents."},
    });
    parser.process(application);

    settings.dataFolder = parser.value("data");
    settings.gamePort = Number(parser, "game-port", 65535);
    settings.httpPort = Number(parser, "http-port", 65535);
    settings.apiKey = parser.value("api-key");
    settings.dailyCoins = Number(parser, "daily-coins", 100000);
    settings.maintenanceNote = parser.value("maintenance");
    settings.newestVersionCode = Number(parser, "newest-version", 100000);
    settings.rejectDocuments = parser.isSet("reject-documents");
    if (parser.isSet("refuse-region")) settings.refusedRegion = Region(parser.value("refuse-region"));
    for (const QString& entry : parser.values("remote-config")) {
        // Only the first '=' separates, so "a=b=c" sets a to "b=c", and an entry without '=' gets
        // an empty value.
        settings.remoteConfig[entry.section('=', 0, 0)] = entry.section('=', 1);
    }
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const Server::Settings settings = ReadSettings(application);

    // A second server on the same data would refund the first one's open pots.
    QDir().mkpath(settings.dataFolder);
    QLockFile lock(QDir(settings.dataFolder).filePath("lock"));
    // A running server may hold the lock for days, so age alone must not make it stale. A lock
    // left by a dead process is still recognised by its process id.
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) Fail(settings.dataFolder + " is in use by another server, or cannot be written");

    // Declared after the lock, so at a normal exit the server is destroyed before the lock is
    // released.
    Server::LocalServer server(settings);
    if (!server.IsRunning()) Fail("the ports are in use, or the data cannot be opened");
    server.identityApi.onPhoneCode = [](const QString& number, const QString& code) {
        QTextStream(stdout) << "Sign-in code for " << number << ": " << code << Qt::endl;
    };
    QTextStream(stdout) << "Zerinth server: game port " << server.settings.gamePort << ", " << server.Url() << Qt::endl;

    // The calendar time, unlike a monotonic clock, also counts the hours for which the machine slept.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The step is measured, not assumed to be 20 ms, so a late tick loses no time: 50 ms
        // behind gives Step(0.05). If the calendar is set back, the difference is negative and the
        // server's clock waits until it is overtaken.
        const qint64 behind = QDateTime::currentMSecsSinceEpoch() - server.clock.UnixMilliseconds();
        if (behind > 0) server.Step(behind / 1000.0);
    });
    ticker.start(20);
    return application.exec();
}
