#pragma once

#include <QMap>
#include <QRectF>
#include <QString>

#include "server/store/types.h"

namespace Server {

/// The folder, ports, zone name and the limits of requests and connections are read when the server is made, the rest
/// each time that they are needed.
struct Settings {
    /// Empty keeps everything in memory.
    QString dataFolder;
    /// 0 picks a free port.
    quint16 gamePort = 0;
    quint16 httpPort = 0;
    /// Sockets that listen already, served on in place of the ports and closed with the server. -1 for none.
    qintptr gameSocket = -1;
    qintptr httpSocket = -1;
    QString zone = "Zerinth";
    /// In bytes. A request with a larger body is refused before the body is read.
    qint64 largestBody = 4 << 20;
    /// A connection that owes a whole request, or on the game port a login, for this long is closed.
    double idleSeconds = 60;
    /// On each port. One more makes room by closing the one that has waited longest for its client, and is refused
    /// only when none waits for nothing else.
    int mostConnections = 256;

    QString projectId = "demo-zerinth";
    QString apiKey = "local-key";
    int tokenSeconds = 3600;
    /// The entries of the remote configuration, such as "latest_release" and "in_maintenance".
    QMap<QString, QString> remoteConfig;

    /// When not empty, the version reply announces maintenance with this text and the zone refuses logins.
    QString maintenanceNote;
    /// The client's own code is 1.
    int newestVersionCode = 1;
    /// Play is refused from here: x is longitude, y latitude.
    QRectF refusedRegion;

    Wallets startingWallets{.main = 1000};
    /// The gift at each day's first visit to the lobby.
    int dailyCoins = 0;
    int houseSharePercent = 10;
    double documentReviewSeconds = 5;
    bool rejectDocuments = false;
};

}  // namespace Server
