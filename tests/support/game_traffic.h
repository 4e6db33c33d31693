#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <map>

#include "protocol/message_socket.h"

/// What carries game traffic on between sockets of a test, such as a slow link, by whom it is kept: each says whether
/// it has passed on whatever is due.
inline std::map<const void*, std::function<bool()>>& TrafficRelays() {
    static std::map<const void*, std::function<bool()>> relays;
    return relays;
}

/// True when every game connection of this process has been read to its end, and none is still opening or closing.
/// A peer that is not ours, such as a test's bare socket, is not waited for.
inline bool IsGameTrafficSettled(quint16 zonePort) {
    constexpr auto Paired = "paired";
    const auto& sockets = Protocol::MessageSocket::Open();
    bool settled = true;
    for (Protocol::MessageSocket* socket : sockets) {
        const auto& own = socket->GetTraffic();
        const auto peer = std::ranges::find_if(sockets, [&](const Protocol::MessageSocket* other) {
            return other->GetTraffic().localPort == own.peerPort && other->GetTraffic().peerPort == own.localPort;
        });
        if (own.localPort == 0) {
            settled = false;
        } else if (peer != sockets.end()) {
            if (!socket->property(Paired).toBool()) socket->setProperty(Paired, true);
            settled &= own.written == (*peer)->GetTraffic().read;
        } else {
            // Its other end has closed, or the zone has yet to accept it.
            settled &= !socket->property(Paired).toBool() && own.peerPort != zonePort;
        }
    }
    for (const auto& [owner, isSettled] : TrafficRelays()) settled &= isSettled();
    return settled;
}

/// Runs the event loop until the traffic between game clients and the zone has settled; no clock moves. It costs
/// nothing when nothing is on its way. Call it after each step of the clocks.
inline void SettleGameTraffic(quint16 zonePort) {
    const QDeadlineTimer deadline(20'000);
    while (!IsGameTrafficSettled(zonePort)) {
        ASSERT_FALSE(deadline.hasExpired()) << "The game traffic did not settle";
        QCoreApplication::processEvents();
    }
}
