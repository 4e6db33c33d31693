#pragma once

#include <QTcpServer>
#include <list>

#include "protocol/message_socket.h"
#include "server/zone/zone.h"

namespace Server {

/// One accepted socket.
struct Line : QObject {
    Protocol::MessageSocket* socket = nullptr;
    Session* session = nullptr;
    double lastHeardAt = 0;
    /// When it last sent anything but a ping.
    double lastActiveAt = 0;
    /// How many more values it may send now, as of `creditAt`.
    double credit = 0;
    double creditAt = 0;
    /// The frames that lag holds back.
    std::deque<std::string> held;
};

/// What a client has from its handshake on. It outlives a broken line for a while, holding back what is sent.
class Session : public QObject {
public:
    User* user = nullptr;

    Session(Gateway& gateway, std::string token) : _gateway(gateway), _token(std::move(token)) {}

    void Send(const Protocol::Message& message);
    void Kick();
    void CutLine();
    bool HasLine() const { return _line != nullptr; }

private:
    friend class Gateway;

    Gateway& _gateway;
    std::string _token;
    Line* _line = nullptr;
    Protocol::Outbox _outbox;
    int64_t _received = 0;
    Timer _expiry;
};

/// The zone's sockets and sessions: handshakes, pings, silence and resuming.
class Gateway : public QObject {
public:
    QTcpServer listener;
    bool isReachable = true;
    bool refusesResuming = false;
    double lag = 0;

    explicit Gateway(Zone& zone);

    void CutAll();

private:
    friend class Session;

    void Accept(QTcpSocket* socket);
    /// The line that a new one may take the place of: of those that have not logged in, else of the players at no
    /// table, the one that has done nothing for longest.
    Line* Idlest();
    /// Takes what a message cost from the line's credit; false when that closed the line.
    bool Charge(Line& line, size_t values);
    void Receive(Line& line, const Protocol::Message& message);
    void Handshake(Line& line, const SFSObject& parameters);
    Session* FindResumable(const std::string& token) const;
    void Write(Line& line, std::string frames);
    void CutSilentLines();
    /// Ends the line; a logged-in session waits to be resumed.
    void Cut(Line& line);
    /// Ends the line and its session, with last words if there are any.
    void Close(Line& line, const std::optional<Protocol::Message>& farewell = std::nullopt);
    void Forget(Line& line);
    void End(Session& session);

    Zone& _zone;
    std::list<Line> _lines;
    std::map<std::string, std::unique_ptr<Session>> _sessions;
};

}  // namespace Server
