/*
 * Keeps one session going over a succession of sockets. `Open` dials, and a good handshake makes
 * the session connected. After a login that grants time for resuming, a lost socket leads to
 * repeated dialling until a handshake resumes the session or the deadline ends it in `Fail`. The
 * outbox and the count of received messages carry over between sockets, so that both ends can
 * agree on where to go on.
 */
#include "platform/game_server/game_server_session.h"

#include "engine/log.h"

using namespace Protocol;

namespace {

constexpr double HandshakeSeconds = 8;
constexpr double CheckSeconds = 0.5;
// A silent server is noticed within the sum of these two and a check each.
constexpr double PingSeconds = 5;
constexpr double AnswerSeconds = 8;
constexpr double FirstLagSeconds = 1;
constexpr double FirstRetrySeconds = 0.5;
constexpr double LongestRetrySeconds = 4;

QString ReasonText(int reason) {
    static const QStringList texts{"idle", "kick", "ban"};
    // A number outside 0 to 2 gives "unknown".
    return texts.value(reason, "unknown");
}

}  // namespace

void GameServerSession::Open(const QString& host, int port) {
    _state = State::Connecting;
    _host = host;
    _port = port;
    // Until a login sets this, a dropped socket ends the session instead of resuming it.
    _resumeSeconds = 0;
    _outbox = {};
    _received = 0;
    Dial();
}

void GameServerSession::Close() {
    // The farewell must be written before `HangUp` lets go of the socket.
    if (IsConnected() && _socket) WriteNow({Action::ManualDisconnect});
    HangUp();
    _resumeDeadline.Cancel();
    _state = State::Closed;
}

bool GameServerSession::Send(const Message& message) {
    try {
        // While resuming, a request is accepted but waits in the outbox until `FinishHandshake`
        // writes it. While still connecting, it is refused.
        if (_state != State::Connected && _state != State::Resuming) throw Error("there is no connection");
        const SFSObject object = Write(message);
        // The limit applies to the size before compression.
        if (Encode(object).size() > _maxMessageSize) throw Error("it is larger than the server allows");
        _outbox.Add(EncodeFrame(object, _compressionThreshold));
        if (IsConnected()) _socket->Write(_outbox.TakeUnsent());
        return true;
    } catch (const Error& error) {
        Log::Error(QStringLiteral("A request to the game server was not sent: ") + error.what());
        return false;
    }
}

void GameServerSession::MonitorLag(bool enabled, double intervalSeconds) {
    _lagMonitor.Cancel();
    if (!enabled) return;
    // The first report comes soon, so that a new screen need not wait a whole interval to show the line, but not in
    // the frames that load that screen, which would count as lag.
    _lagMonitor = FrameClock::AfterRealTime(this, FirstLagSeconds, [this, intervalSeconds] {
        SendPing(true);
        _lagMonitor = FrameClock::EveryRealTime(this, intervalSeconds, [this] { SendPing(true); });
    });
}

void GameServerSession::Dial() {
    _socket = new MessageSocket(new QTcpSocket, DefaultMaxMessageSize, this);
    _socket->onConnected = [this] {
        SFSObject parameters{{Key::ApiVersion, ApiVersion}, {Key::ClientName, "Zerinth"}};
        // The token names the session to take up again, and the count tells the server how many
        // messages have arrived here.
        if (_state == State::Resuming) {
            parameters.Put(Key::ResumeToken, _resumeToken).Put(Key::ReceivedCount, _received);
        }
        WriteNow({Action::Handshake, parameters});
    };
    _socket->onMessage = [this](const Message& message) { Receive(message); };
    _socket->onBadInput = [this](const QString& reason) { Fail(reason); };
    _socket->onDropped = [this](const QString& reason) { Dropped(reason); };
    // One timer serves the socket's whole life: this time limit is replaced by the keep-alive
    // check after the handshake, or by the wait for the next dial after a drop.
    _socketTimer = FrameClock::AfterRealTime(this, HandshakeSeconds, [this] { Dropped("the server did not answer"); });
    _socket->ConnectTo(_host, static_cast<quint16>(_port));
}

void GameServerSession::HangUp() {
    // The member is emptied first, so anything that runs during the close finds no socket.
    if (_socket) std::exchange(_socket, nullptr)->Close();
    _socketTimer.Cancel();
    // Answers to these pings can no longer come. Left in the queue, they would be paired with the
    // answers on the next socket.
    _pings.clear();
}

// Bypasses the outbox, so handshakes, pings and the farewell are not repeated after a resume.
void GameServerSession::WriteNow(const Message& message) { _socket->Write(EncodeFrame(Write(message))); }

void GameServerSession::Receive(const Message& message) {
    _lastHeardAt = FrameClock::RealTime();
    const SFSObject& parameters = message.parameters;
    switch (message.action) {
        case Action::Handshake:
            return FinishHandshake(parameters);
        case Action::Disconnected:
            return Fail(ReasonText(Require(parameters.GetInt(Key::Reason))));
        case Action::ResumeFailed:
            return Fail("the server no longer holds the session");
        case Action::Ping:
            if (!_pings.empty()) {
                // An answer carries no number and is taken to belong to the oldest ping. One sent
                // at 10.00 and answered at 10.08 reports 80 ms; keep-alive pings report nothing.
                const Ping ping = _pings.front();
                _pings.pop_front();
                if (ping.isReported) _callbacks.lag(qRound((_lastHeardAt - ping.sentAt) * 1000));
            }
            return;
        default:
            if (!IsConnected()) throw Error("a message came before the handshake");
            if (message.action == Action::Login && !parameters.ContainsKey(Key::ErrorCode)) {
                _resumeSeconds = Require(parameters.GetInt(Key::ResumeSeconds));
            }
            // Handshakes, pings and endings do not come this far. This count is what the next
            // resume reports, so it must cover just the messages handed on.
            ++_received;
            _callbacks.message(message);
    }
}

void GameServerSession::FinishHandshake(const SFSObject& parameters) {
    if (IsConnected()) throw Error("a second handshake came");
    if (parameters.ContainsKey(Key::ErrorCode)) return Fail("the server refused the handshake");
    _resumeToken = Require(parameters.GetString(Key::SessionToken));
    // As an unsigned size, a negative number would become a huge one, so it is raised to zero.
    _compressionThreshold = std::max(0, Require(parameters.GetInt(Key::CompressionThreshold)));
    _maxMessageSize = std::max(0, Require(parameters.GetInt(Key::MaxMessageSize)));
    const bool resumed = _state == State::Resuming;
    // The server's own count tells the outbox how far to go back. This must happen before
    // `TakeUnsent` below picks what to write.
    if (resumed && !_outbox.Rewind(parameters.GetLong(Key::ReceivedCount))) return Fail("requests were lost");

    _state = State::Connected;
    _resumeDeadline.Cancel();
    _socketTimer.Cancel();
    _socketTimer = FrameClock::EveryRealTime(this, CheckSeconds, [this] { KeepAlive(); });
    _lastPingAt = FrameClock::RealTime();
    _socket->Write(_outbox.TakeUnsent());
    // The callbacks come last, when the state and the timers are already those of a connected
    // session.
    resumed ? _callbacks.resume() : _callbacks.connection(true);
}

void GameServerSession::SendPing(bool isReported) {
    // The lag monitor keeps ticking through a drop, and its ticks do nothing until the line is
    // back.
    if (!IsConnected()) return;
    _lastPingAt = FrameClock::RealTime();
    _pings.push_back({_lastPingAt, isReported});
    WriteNow({Action::Ping});
}

// Silence counts from a ping and not from the last message, so a long frame or a suspended app is no broken line.
void GameServerSession::KeepAlive() {
    const double now = FrameClock::RealTime();
    // Anything heard since the ping also puts off the verdict: with a ping sent at 100 and a
    // message heard at 104, the line counts as silent after 112, not 108.
    if (!_pings.empty() && now - std::max(_pings.front().sentAt, _lastHeardAt) > AnswerSeconds) {
        Dropped("the server fell silent");
    } else if (now - _lastPingAt > PingSeconds) {
        SendPing(false);
    }
}

void GameServerSession::Dropped(const QString& reason) {
    HangUp();
    if (_resumeSeconds <= 0) return Fail(reason);

    if (_state == State::Resuming) {
        // Failed attempts wait 0.5, 1, 2 and then 4 seconds each.
        _retryDelay = std::min(2 * _retryDelay, LongestRetrySeconds);
    } else {
        _state = State::Resuming;
        _retryDelay = FirstRetrySeconds;
        // Set at the first drop alone, so further failed attempts do not extend it, and the reason
        // reported at the end is that of the first drop.
        _resumeDeadline = FrameClock::AfterRealTime(this, _resumeSeconds, [this, reason] { Fail(reason); });
        _callbacks.retry();
    }
    _socketTimer = FrameClock::AfterRealTime(this, _retryDelay, [this] { Dial(); });
}

void GameServerSession::Fail(const QString& reason) {
    // Must be read before `Close` changes the state, as it decides between a failed connection and
    // a lost one.
    const bool wasConnecting = _state == State::Connecting;
    HangUp();
    Close();
    if (wasConnecting) Log::Info("Could not connect to the game server: " + reason);
    wasConnecting ? _callbacks.connection(false) : _callbacks.lost(reason);
}
