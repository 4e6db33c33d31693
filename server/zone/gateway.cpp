/*
 * Turns sockets into sessions for the zone. Accept ties a socket to a Line; a message is charged
 * to the line's credit, passes Receive, and reaches Zone::Receive once a handshake has given the
 * line a session. What the zone sends goes through the session's outbox, which keeps it while
 * there is no line. Cut drops a line but lets a logged-in session wait for a resume, whereas Close
 * ends both. Either one destroys the Line, so nothing may touch it afterwards.
 */
#include "server/zone/gateway.h"

namespace Server {

using namespace Protocol;

namespace {

// Writes 128 random bits as 32 hex digits. Whoever shows the token in a handshake takes over the
// session, so it must not be predictable.
std::string NewToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toStdString();
}

std::string Frame(const Message& message) { return EncodeFrame(Protocol::Write(message)); }

}  // namespace

void Session::Send(const Message& message) {
    try {
        // The outbox gets the message even without a line, and Handshake sends it after a resume.
        // An encoding error ends here, so a loop over a room's members still reaches the rest.
        _outbox.Add(EncodeFrame(Protocol::Write(message), _gateway._zone.Settings().compressionThreshold));
    } catch (const Error& error) {
        qWarning("A message was not sent: %s", error.what());
    }
    if (_line) _gateway.Write(*_line, _outbox.TakeUnsent());
}

void Session::Kick() {
    // Either way the session is out of `_sessions` and its user detached on return, which
    // Zone::Login counts on.
    if (!_line) return _gateway.End(*this);
    const SFSValue reason = SFSValue::Byte(static_cast<int>(DisconnectReason::Kicked));
    _gateway.Close(*_line, Message{Action::Disconnected, {{Key::Reason, reason}}});
}

void Session::CutLine() {
    if (_line) _gateway.Cut(*_line);
}

Gateway::Gateway(Zone& zone) : _zone(zone) {
    listener.setProxy(QNetworkProxy::NoProxy);
    connect(&listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) Accept(socket);
    });
    zone.GetClock().Every(this, 1, [this] { CutSilentLines(); });
}

void Gateway::CutAll() {
    while (!_lines.empty()) Cut(_lines.front());
}

void Gateway::Accept(QTcpSocket* socket) {
    if (std::ssize(_lines) >= _zone.Settings().mostLines) {
        if (Line* idlest = Idlest()) {
            const SFSValue reason = SFSValue::Byte(static_cast<int>(DisconnectReason::Idle));
            Close(*idlest, Message{Action::Disconnected, {{Key::Reason, reason}}});
        }
    }
    if (std::ssize(_lines) >= _zone.Settings().mostLines) {
        socket->abort();
        return socket->deleteLater();
    }
    // A std::list keeps its elements in place, so the callbacks, timers and session may hold this
    // address until Forget.
    Line& line = _lines.emplace_back();
    line.socket = new MessageSocket(socket, _zone.Settings().maxMessageSize, this, _zone.Settings().mostValues);
    line.lastHeardAt = line.lastActiveAt = line.creditAt = _zone.GetClock().Seconds();
    line.credit = _zone.Settings().valuesPerSecond;
    line.socket->onMessage = [this, &line](const Message& message) {
        if (Charge(line, line.socket->LastValues())) Receive(line, message);
    };
    line.socket->onDropped = [this, &line](const QString&) { Cut(line); };
    line.socket->onBadInput = [this, &line](const QString& reason) {
        Close(line);
        _zone.onBadInput(reason);
    };
    // Pings keep a line from being silent, but only a login makes it a player's.
    _zone.GetClock().After(&line, _zone.Settings().loginSeconds, [this, &line] {
        if (line.session && line.session->user) return;
        const SFSValue reason = SFSValue::Byte(static_cast<int>(DisconnectReason::Idle));
        Close(line, Message{Action::Disconnected, {{Key::Reason, reason}}});
    });
}

Line* Gateway::Idlest() {
    const auto isSeated = [](const Line& line) {
        return std::ranges::any_of(line.session->user->Rooms(),
                                   [](const Room* room) { return room->Settings().isGame; });
    };
    Line* idlest = nullptr;
    bool isIdlestLoggedIn = true;
    for (Line& line : _lines) {
        const bool isLoggedIn = line.session && line.session->user;
        if (isLoggedIn && isSeated(line)) continue;
        // A line without a login goes before one with; among equals the longer idle one does. With
        // A logged in and active at 10, B not logged in at 50 and C not logged in at 40, B
        // replaces A, then C replaces B.
        if (!idlest || (isIdlestLoggedIn && !isLoggedIn) ||
            (isIdlestLoggedIn == isLoggedIn && line.lastActiveAt < idlest->lastActiveAt)) {
            idlest = &line;
            isIdlestLoggedIn = isLoggedIn;
        }
    }
    return idlest;
}

bool Gateway::Charge(Line& line, size_t values) {
    const double now = _zone.GetClock().Seconds(), rate = _zone.Settings().valuesPerSecond;
    // Refills first, up to one second's worth, then pays. At a rate of 2048, a credit of 48 is
    // 1072 half a second later; a message of 1000 values leaves 72, while one of 1100 gives -28
    // and closes the line.
    line.credit = std::min(rate, line.credit + (now - line.creditAt) * rate) - double(values);
    line.creditAt = now;
    if (line.credit >= 0) return true;
    Close(line);
    _zone.onBadInput("a line sent more values than it may in its time");
    return false;
}

void Gateway::Receive(Line& line, const Message& message) {
    line.lastHeardAt = _zone.GetClock().Seconds();
    if (message.action != Action::Ping) line.lastActiveAt = line.lastHeardAt;
    if (message.action == Action::Handshake) return Handshake(line, message.parameters);
    if (!line.session) throw Error("a message came before the handshake");
    if (message.action == Action::Ping) return Write(line, Frame({Action::Ping}));
    if (message.action == Action::ManualDisconnect) return Close(line);
    // A resuming client is told this number, so it counts just the messages handed to the zone,
    // not pings or handshakes.
    ++line.session->_received;
    _zone.Receive(*line.session, message);
}

void Gateway::Handshake(Line& line, const SFSObject& parameters) {
    if (line.session) throw Error("a second handshake came");
    Require(parameters.GetString(Key::ApiVersion));
    if (!isReachable) return Cut(line);

    SFSObject reply{{Key::CompressionThreshold, _zone.Settings().compressionThreshold},
                    {Key::MaxMessageSize, _zone.Settings().maxMessageSize}};
    Session* session = nullptr;
    if (parameters.ContainsKey(Key::ResumeToken)) {
        session = FindResumable(Require(parameters.GetString(Key::ResumeToken)));
        // The client may notice a broken line before we do.
        if (session) session->CutLine();
        if (!session || refusesResuming || !session->_outbox.Rewind(parameters.GetLong(Key::ReceivedCount))) {
            // Ended here, because the new line is not yet tied to the session and Close would
            // leave it behind.
            if (session) End(*session);
            return Close(line, Message{Action::ResumeFailed});
        }
        session->_expiry.Cancel();
        reply.Put(Key::ReceivedCount, session->_received);
    } else {
        const std::string token = NewToken();
        session = (_sessions[token] = std::make_unique<Session>(*this, token)).get();
    }

    line.session = session;
    session->_line = &line;
    // The reply skips the outbox and goes ahead of the messages waiting there, so the client knows
    // its session before they arrive.
    Write(line, Frame({Action::Handshake, reply.Put(Key::SessionToken, session->_token)}));
    Write(line, session->_outbox.TakeUnsent());
}

Session* Gateway::FindResumable(const std::string& token) const {
    const auto found = _sessions.find(token);
    const bool resumable = found != _sessions.end() && found->second->user && _zone.Settings().resumeSeconds > 0;
    return resumable ? found->second.get() : nullptr;
}

void Gateway::Write(Line& line, std::string frames) {
    // Held frames make new ones queue even when the lag is 0 again. If A is held at 0 s for 2 s
    // and the lag ends at 1 s, B queues behind it; B's timer then sends A, and A's timer sends B
    // at 2 s.
    if (lag <= 0 && line.held.empty()) return line.socket->Write(frames);

    // Each timer lets the oldest frames go, so their order holds when the lag changes.
    line.held.push_back(std::move(frames));
    _zone.GetClock().After(&line, lag, [&line] {
        line.socket->Write(line.held.front());
        line.held.pop_front();
    });
}

void Gateway::CutSilentLines() {
    const double limit = _zone.GetClock().Seconds() - _zone.Settings().silenceSeconds;
    const auto isSilent = [limit](const Line& line) { return line.lastHeardAt < limit; };
    // Searches from the start after each cut, since Cut erases the line, and ending a session runs
    // handlers that may close others.
    for (auto line = _lines.end(); (line = std::ranges::find_if(_lines, isSilent)) != _lines.end();) Cut(*line);
}

void Gateway::Cut(Line& line) {
    Session* session = line.session;
    line.socket->Abort();
    Forget(line);
    if (!session) return;
    if (!FindResumable(session->_token)) return End(*session);
    session->_expiry =
        _zone.GetClock().After(session, _zone.Settings().resumeSeconds, [this, session] { End(*session); });
}

void Gateway::Close(Line& line, const std::optional<Message>& farewell) {
    Session* session = line.session;
    // Held frames go out at once, lag or not, so that the farewell comes last.
    for (const std::string& frames : line.held) line.socket->Write(frames);
    if (farewell) line.socket->Write(Frame(*farewell));
    line.socket->Close();
    Forget(line);
    if (session) End(*session);
}

void Gateway::Forget(Line& line) {
    if (line.session) line.session->_line = nullptr;
    _lines.remove_if([&line](const Line& other) { return &other == &line; });
}

void Gateway::End(Session& session) {
    session._expiry.Cancel();
    // Leaves the map first, so the token no longer resumes, while DeleteSoon keeps the object
    // alive for EndSession. The session must still be in the map, so End may run just once for it.
    _zone.DeleteSoon(std::move(_sessions.extract(session._token).mapped()));
    _zone.EndSession(session);
}

}  // namespace Server
