#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>

#include "engine/frame_clock.h"
#include "protocol/message_socket.h"

/// The line under SFSClient: handshake, keep-alive and resuming. It outlives its sockets.
class GameServerSession : public QObject {
public:
    static constexpr auto ApiVersion = "1.0.0";

    /// These run as things happen, outside the event pump.
    struct Callbacks {
        std::function<void(bool success)> connection;
        std::function<void()> retry;
        std::function<void()> resume;
        std::function<void(const QString& reason)> lost;
        std::function<void(const Protocol::Message&)> message;
        std::function<void(int milliseconds)> lag;
    };

    explicit GameServerSession(Callbacks callbacks) : _callbacks(std::move(callbacks)) {}

    void Open(const QString& host, int port);
    /// Tells the server that the session is over, and calls nothing back.
    void Close();
    bool IsClosed() const { return _state == State::Closed; }
    bool IsConnected() const { return _state == State::Connected; }

    /// False when it was dropped, as without a session.
    bool Send(const Protocol::Message& message);
    void MonitorLag(bool enabled, double intervalSeconds);

private:
    enum class State { Closed, Connecting, Connected, Resuming };
    struct Ping {
        double sentAt;
        bool isReported;
    };

    void Dial();
    void HangUp();
    void WriteNow(const Protocol::Message& message);
    void Receive(const Protocol::Message& message);
    void FinishHandshake(const SFSObject& parameters);
    void SendPing(bool isReported);
    void KeepAlive();
    void Dropped(const QString& reason);
    void Fail(const QString& reason);

    Callbacks _callbacks;
    State _state = State::Closed;
    QString _host;
    int _port = 0;
    QPointer<Protocol::MessageSocket> _socket;

    std::string _resumeToken;
    int _resumeSeconds = 0;
    size_t _compressionThreshold = Protocol::NeverCompress;
    size_t _maxMessageSize = Protocol::DefaultMaxMessageSize;
    Protocol::Outbox _outbox;
    int64_t _received = 0;

    std::deque<Ping> _pings;
    double _lastPingAt = 0;
    double _lastHeardAt = 0;
    double _retryDelay = 0;
    /// What the present socket waits for: its turn to dial, the handshake, or the next keep-alive check.
    TimedCall _socketTimer;
    TimedCall _resumeDeadline;
    TimedCall _lagMonitor;
};
