#include "support/slow_link.h"

#include <QNetworkProxy>
#include <algorithm>

#include "protocol/message_socket.h"
#include "support/game_traffic.h"

SlowLink::SlowLink(Server::Clock& clock, quint16 zonePort) : _clock(clock), _zonePort(zonePort) {
    _listener.setProxy(QNetworkProxy::NoProxy);
    if (!_listener.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("The slow link found no port");
    connect(&_listener, &QTcpServer::newConnection, this, [this] { Accept(); });
    TrafficRelays()[this] = [this] { return IsSettled(); };
}

SlowLink::~SlowLink() {
    TrafficRelays().erase(this);
    for (const auto& line : _lines) {
        line->client->disconnect(this);
        line->zone->disconnect(this);
    }
}

void SlowLink::SetDelay(double toZone, double toClient) {
    _toZone = toZone;
    _toClient = toClient;
}

void SlowLink::Cut() {
    for (const auto& line : _lines) Close(*line);
}

void SlowLink::Accept() {
    while (QTcpSocket* accepted = _listener.nextPendingConnection()) {
        auto& line = *_lines.emplace_back(std::make_unique<Line>());
        accepted->setParent(nullptr);
        line.client.reset(accepted);
        line.zone = std::make_unique<QTcpSocket>();
        line.zone->setProxy(QNetworkProxy::NoProxy);
        line.toZone = {.from = line.client.get(), .to = line.zone.get(), .isToZone = true};
        line.toClient = {.from = line.zone.get(), .to = line.client.get()};
        for (Pipe* pipe : {&line.toZone, &line.toClient}) {
            connect(pipe->from, &QTcpSocket::readyRead, this, [this, pipe] { Pass(*pipe); });
            // The other end hears of the close once what was sent before it has gone on.
            connect(pipe->from, &QTcpSocket::disconnected, this, [this, pipe, &line] {
                pipe->isClosing = true;
                if (pipe->held.empty()) Close(line);
            });
        }
        // What the client sent before the zone took the connection goes on once it has.
        connect(line.zone.get(), &QTcpSocket::connected, this, [this, &line] { Pass(line.toZone); });
        line.zone->connectToHost(QHostAddress::LocalHost, _zonePort);
    }
}

void SlowLink::Pass(Pipe& pipe) {
    // What the client sends before the zone has taken the connection waits for it.
    if (IsOpening(*pipe.to)) return;
    const QByteArray bytes = pipe.from->readAll();
    pipe.read += bytes.size();
    // The other end has gone, and nothing reaches it any more.
    if (bytes.isEmpty() || pipe.to->state() != QTcpSocket::ConnectedState) return;
    const double seconds = pipe.isToZone ? _toZone : _toClient;
    if (seconds <= 0 && pipe.held.empty()) return Write(pipe, bytes);
    // Each timer lets the oldest chunk go, so that the order holds when the delay changes.
    pipe.held.push_back(bytes);
    _clock.After(this, seconds, [this, &pipe, line = LineOf(pipe)] {
        if (!line->isOpen) return;
        const QByteArray oldest = pipe.held.front();
        pipe.held.pop_front();
        Write(pipe, oldest);
        if (pipe.isClosing && pipe.held.empty()) Close(*line);
    });
}

void SlowLink::Write(Pipe& pipe, const QByteArray& bytes) {
    if (pipe.to->state() != QTcpSocket::ConnectedState) return;
    pipe.written += pipe.to->write(bytes);
    pipe.to->flush();
}

bool SlowLink::IsOpening(const QTcpSocket& socket) {
    return socket.state() == QTcpSocket::HostLookupState || socket.state() == QTcpSocket::ConnectingState;
}

SlowLink::Line* SlowLink::LineOf(const Pipe& pipe) const {
    const auto found = std::ranges::find_if(
        _lines, [&](const auto& line) { return &line->toZone == &pipe || &line->toClient == &pipe; });
    return found->get();
}

void SlowLink::Close(Line& line) {
    if (!line.isOpen) return;
    line.isOpen = false;
    // Kept to the end, since a call on its way may still name it.
    for (QTcpSocket* socket : {line.client.get(), line.zone.get()}) {
        socket->disconnect(this);
        socket->abort();
    }
}

bool SlowLink::IsSettled() const {
    const auto& sockets = Protocol::MessageSocket::Open();
    // The message socket at the far end of one of ours, found by its ports.
    const auto far = [&](const QTcpSocket* socket) -> const Protocol::MessageSocket* {
        if (socket->state() != QTcpSocket::ConnectedState) return nullptr;
        const auto found = std::ranges::find_if(sockets, [&](const Protocol::MessageSocket* other) {
            return other->GetTraffic().localPort == socket->peerPort() &&
                   other->GetTraffic().peerPort == socket->localPort();
        });
        return found == sockets.end() ? nullptr : *found;
    };
    for (const auto& line : _lines) {
        if (!line->isOpen) continue;
        if (IsOpening(*line->zone)) return false;
        for (const Pipe* pipe : {&line->toZone, &line->toClient}) {
            const Protocol::MessageSocket* source = far(pipe->from);
            const Protocol::MessageSocket* target = far(pipe->to);
            if (pipe->from->bytesAvailable() > 0) return false;
            if (pipe->to->state() == QTcpSocket::ConnectedState && pipe->to->bytesToWrite() > 0) return false;
            if (source && source->GetTraffic().written != pipe->read) return false;
            if (target && target->GetTraffic().read != pipe->written) return false;
        }
    }
    return true;
}
