#pragma once

#include <QtGlobal>

#include "server/settings.h"

/// A loopback port that stays the test's while its servers come and go. Nothing else can take it meanwhile, and a
/// connection to it is refused while no server listens on it, as when a server is down.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    quint16 Number() const { return _number; }
    /// A new socket that listens on the port, for a server to take and close.
    qintptr Listen() const;

private:
    int _hold;
    quint16 _number = 0;
};

/// The two ports of a local server, held for the whole test.
struct HeldPorts {
    HeldPort game, http;

    /// These settings, with sockets that listen on the held ports.
    Server::Settings Listening(Server::Settings settings) const {
        settings.gameSocket = game.Listen();
        settings.httpSocket = http.Listen();
        return settings;
    }
};
