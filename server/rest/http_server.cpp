#include "server/rest/http_server.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <deque>
#include <list>
#include <map>

namespace Server {
namespace {

QByteArray Decode(QByteArray text) { return QByteArray::fromPercentEncoding(text.replace('+', ' ')); }

/// The value of `name=value` or `name="value"` in a header.
QByteArray Parameter(const QByteArray& header, const QByteArray& name) {
    for (const QByteArray& piece : header.split(';')) {
        const QByteArray parameter = piece.trimmed();
        if (parameter.startsWith(name + '=')) return parameter.mid(name.size() + 1).replace('"', "");
    }
    return {};
}

Request Read(const QHttpServerRequest& source) {
    const QByteArray authorization = source.value("Authorization");
    const QByteArray contentType = source.value("Content-Type");
    Request request{.path = source.url().path(),
                    .query = Form::FromUrlEncoded(source.url().query(QUrl::FullyEncoded).toUtf8()),
                    .body = source.body(),
                    .cookies = Form::FromCookies(source.value("Cookie"))};
    if (authorization.startsWith("Bearer ")) request.bearer = authorization.mid(7);
    if (contentType.startsWith("multipart/form-data")) {
        request.form = Form::FromMultipart(request.body, Parameter(contentType, "boundary"));
    } else if (contentType.startsWith("application/x-www-form-urlencoded")) {
        request.form = Form::FromUrlEncoded(request.body);
    }
    return request;
}

}  // namespace

Form Form::FromUrlEncoded(const QByteArray& text) {
    Form form;
    for (const QByteArray& pair : text.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0) form._fields[Decode(pair.left(equals))] = Decode(pair.mid(equals + 1));
    }
    return form;
}

Form Form::FromMultipart(const QByteArray& body, const QByteArray& boundary) {
    const QByteArray text = "\r\n" + body, delimiter = "\r\n--" + boundary;
    Form form;
    for (qsizetype start = text.indexOf(delimiter), end; start >= 0; start = end) {
        end = text.indexOf(delimiter, start + delimiter.size());
        const qsizetype gap = text.indexOf("\r\n\r\n", start);
        if (gap < 0 || gap + 4 > end) break;
        for (const QByteArray& header : text.mid(start, gap - start).split('\n')) {
            if (header.toLower().startsWith("content-disposition:")) {
                form._fields[Parameter(header, "name")] = text.mid(gap + 4, end - gap - 4);
            }
        }
    }
    return form;
}

Form Form::FromCookies(const QByteArray& header) {
    Form form;
    for (const QByteArray& pair : header.split(';')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0) form._fields[pair.left(equals).trimmed()] = pair.mid(equals + 1).trimmed();
    }
    return form;
}

std::optional<int> Form::Integer(const QByteArray& name) const {
    bool isInteger = false;
    const int value = Text(name).toInt(&isInteger);
    return isInteger ? std::optional(value) : std::nullopt;
}

Response Response::Json(const QJsonObject& object, int status) {
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::Html(const QString& page, int status) { return {status, page.toUtf8(), "text/html; charset=utf-8"}; }

namespace {

/// An answer of our own, after which the connection closes.
QByteArray Refusal(int status, const QByteArray& reason) {
    const QByteArray text = reason + '\n';
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(text.size()) +
           "\r\nConnection: close\r\n\r\n" + text;
}

/// Reads the head of each request on a connection before Qt's parser takes it, and answers a body that is over the
/// limit, or whose length is not given, with a refusal before any of it is kept. The guard sees every byte once: at
/// each readyRead, what is new is what lies beyond the bytes that the parser left unread after the one before. The
/// parser takes one request at each readyRead, so the requests before a refused one are still taken and answered
/// first.
class BodyGuard : public QObject {
public:
    BodyGuard(QTcpSocket* socket, qint64 largestBody, const Clock& clock)
        : QObject(socket), _socket(socket), _largestBody(largestBody), _clock(clock), _since(clock.Seconds()) {
        setObjectName(kName);
        connect(socket, &QTcpSocket::readyRead, this, &BodyGuard::BeforeParser);
    }

    bool IsOpen() const { return _socket->state() != QAbstractSocket::UnconnectedState; }
    /// Owed no answer: it waits for nothing but its client.
    bool IsIdle() const { return _owed == 0 && IsOpen(); }
    double IdleSince() const { return _since; }
    /// Whether the next response to be written is the connection's last, as its request asked.
    bool ClosesAfterNext() const { return !_closeAfter.empty() && _closeAfter.front(); }

    /// Makes room for another connection.
    void Evict() { _socket->abort(); }

    static BodyGuard* Of(QTcpSocket* socket) {
        // By name, since the class has no meta-object of its own to be found by.
        return static_cast<BodyGuard*>(socket->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    /// Once the parser has connected to the socket.
    void Arm() {
        connect(_socket, &QTcpSocket::readyRead, this, [this] { _unread = _socket->bytesAvailable(); });
    }

    /// The parser has handed a request on.
    void Taken() {
        ++_taken;
        ++_owed;
        if (!_headsClose.empty()) {
            _closeAfter.push_back(_headsClose.front());
            _headsClose.pop_front();
        }
        _since = _clock.Seconds();
        CatchUp();
    }

    /// The response to a request that was handed on has been written.
    void Answered() {
        --_owed;
        _since = _clock.Seconds();
        const bool closes = ClosesAfterNext();
        if (!_closeAfter.empty()) _closeAfter.pop_front();
        if (closes) return _socket->disconnectFromHost();
        CatchUp();
    }

    /// Closes the connection if it is owed no answer and has owed a whole request since `limit` or before, such as one
    /// that sends nothing or half a request.
    void CloseIfIdleSince(double limit) {
        if (_owed > 0 || _since > limit || !IsOpen()) return;
        // A client that reads nothing would hold a graceful close open.
        if (_socket->bytesToWrite() > 0) return _socket->abort();
        _socket->disconnectFromHost();
    }

private:
    static constexpr qsizetype kLongestHead = 64 << 10;
    static constexpr qint64 kDropChunk = 64 << 10;
    static constexpr auto kName = "BodyGuard";

    void BeforeParser() {
        const QByteArray bytes = _socket->peek(_socket->bytesAvailable());
        qsizetype at = std::min<qint64>(_unread, bytes.size());
        while (at < bytes.size() && !_refused) at = _bodyLeft > 0 ? SkipBody(bytes, at) : ReadHead(bytes, at);
        if (!_refused) return;

        // What follows the refused head is the start of its body.
        _dropLeft -= bytes.size() - at;
        CatchUp();
    }

    /// Once the parser has taken every request before the refused one, it is given no more of the connection, and keeps
    /// nothing of what it read of the refused request. Once those requests are answered, the refusal follows. A body
    /// that was announced is still read, only to be dropped, so that the client is not cut off before it has the
    /// answer.
    void CatchUp() {
        if (!_refused) return;
        if (!_isParserCut && _taken == _passed) {
            _isParserCut = true;
            disconnect(_socket, &QTcpSocket::readyRead, nullptr, nullptr);
            connect(_socket, &QTcpSocket::readyRead, this, &BodyGuard::Drop);
            // What is dropped is read a little at a time, however much a busy server finds waiting at once.
            _socket->setReadBufferSize(kDropChunk);
            if (_socket->isTransactionStarted()) _socket->commitTransaction();
            _socket->skip(_socket->bytesAvailable());
        }
        if (!_isParserCut || _owed > 0 || _refusal.isEmpty()) return;
        _socket->write(std::exchange(_refusal, {}));
        if (_dropLeft <= 0) _socket->disconnectFromHost();
    }

    void Drop() {
        const qint64 available = _socket->bytesAvailable();
        _dropLeft -= available;
        _socket->skip(available);
        if (_dropLeft <= 0 && _refusal.isEmpty()) _socket->disconnectFromHost();
    }

    qsizetype SkipBody(const QByteArray& bytes, qsizetype at) {
        const qsizetype count = std::min<qint64>(_bodyLeft, bytes.size() - at);
        _bodyLeft -= count;
        return at + count;
    }

    qsizetype ReadHead(const QByteArray& bytes, qsizetype at) {
        // The parser skips blank lines before a request.
        while (_head.isEmpty() && at < bytes.size() && (bytes[at] == '\r' || bytes[at] == '\n')) ++at;
        if (at == bytes.size()) return at;
        const qsizetype start = _head.size();
        _head += bytes.mid(at, kLongestHead + 4 - start);
        // Like the parser, take the first empty line as the end, with LF alone ending a line as well as CRLF. The end
        // may straddle two reads.
        qsizetype lineEnd = _head.indexOf('\n', std::max<qsizetype>(0, start - 2));
        while (lineEnd >= 0 && _head.mid(lineEnd + 1, 1) != "\n" && _head.mid(lineEnd + 1, 2) != "\r\n") {
            lineEnd = _head.indexOf('\n', lineEnd + 1);
        }
        if (lineEnd < 0) {
            if (_head.size() > kLongestHead) Refuse(431, "Request Header Fields Too Large");
            return bytes.size();
        }
        const bool isBlankLf = _head[lineEnd + 1] == '\n';
        const qsizetype next = at + lineEnd + (isBlankLf ? 2 : 3) - start;
        // Only CRLF may end the last line and the empty one; what is before them is checked line by line.
        const bool endsWell = !isBlankLf && lineEnd > 0 && _head[lineEnd - 1] == '\r';
        const QByteArray head = _head.left(lineEnd - 1);
        _head.clear();
        _bodyLeft = endsWell ? BodyLength(head) : Refuse(400, "Bad Request");
        if (!_refused) {
            ++_passed;
            _headsClose.push_back(WantsClose(head));
        }
        return next;
    }

    /// The length that the head gives its body. A head that is refused gives 0.
    qint64 BodyLength(const QByteArray& head) {
        std::optional<qint64> length;
        const QList<QByteArray> lines = head.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Only CRLF ends a line, and no line is folded into the one before, so no parser can read another end.
            const bool isLast = i + 1 == lines.size();
            const QByteArray line = isLast ? lines[i] : lines[i].chopped(lines[i].endsWith('\r'));
            const bool isFolded = i > 0 && (line.startsWith(' ') || line.startsWith('\t'));
            if ((!isLast && !lines[i].endsWith('\r')) || line.contains('\r') || isFolded)
                return Refuse(400, "Bad Request");
            if (i == 0) continue;

            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).toLower(), value = line.mid(colon + 1).trimmed();
            if (colon <= 0 || name.contains(' ') || name.contains('\t')) return Refuse(400, "Bad Request");
            if (name == "transfer-encoding") return Refuse(411, "Length Required");
            if (name != "content-length") continue;
            bool isNumber = false;
            const qint64 given = value.toLongLong(&isNumber);
            isNumber = isNumber && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
            if (!isNumber || (length && *length != given)) return Refuse(400, "Bad Request");
            length = given;
        }
        if (length.value_or(0) <= _largestBody) return length.value_or(0);
        _dropLeft = *length;
        return Refuse(413, "Content Too Large");
    }

    /// HTTP/1.0 keeps no connection open after its answer, nor does a request that says "Connection: close".
    static bool WantsClose(const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        if (lines.value(0).trimmed().endsWith("HTTP/1.0")) return true;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed().toLower();
            if (!line.startsWith("connection:")) continue;
            for (const QByteArray& option : line.mid(11).split(',')) {
                if (option.trimmed() == "close") return true;
            }
        }
        return false;
    }

    /// Answers in place of the parser, once it has caught up.
    qint64 Refuse(int status, const QByteArray& reason) {
        _refused = true;
        _refusal = Refusal(status, reason);
        return 0;
    }

    QTcpSocket* _socket;
    const qint64 _largestBody;
    const Clock& _clock;
    /// When the connection last had nothing to wait for but the client.
    double _since;
    /// Bytes at the front of the socket's buffer that the guard has seen and the parser has yet to read.
    qint64 _unread = 0;
    QByteArray _head;
    qint64 _bodyLeft = 0;
    /// Requests whose heads the guard let through, those of them that the parser has handed on, and those of these
    /// that are still to be answered.
    int _passed = 0;
    int _taken = 0;
    int _owed = 0;
    /// For each request let through and not yet handed on, and then for each one owed an answer, whether the
    /// connection closes after its answer.
    std::deque<bool> _headsClose, _closeAfter;
    bool _refused = false;
    bool _isParserCut = false;
    /// What is to be sent once the requests before it are answered.
    QByteArray _refusal;
    /// What is still to come of a refused body.
    qint64 _dropLeft = 0;
};

/// Gives each connection a guard before the HTTP server sees it.
class GuardedTcpServer : public QTcpServer {
public:
    GuardedTcpServer(const Settings& settings, Clock& clock, QObject* parent)
        : QTcpServer(parent),
          _clock(clock),
          _largestBody(settings.largestBody),
          _idleSeconds(settings.idleSeconds),
          _mostConnections(settings.mostConnections) {
        clock.Every(this, 1, [this] {
            const double limit = _clock.Seconds() - _idleSeconds;
            for (const QPointer<BodyGuard>& guard : QList(_guards)) {
                if (guard) guard->CloseIfIdleSince(limit);
            }
        });
    }

    int Connections() const {
        return int(
            std::ranges::count_if(_guards, [](const QPointer<BodyGuard>& guard) { return guard && guard->IsOpen(); }));
    }

    /// To be called after the HTTP server has been bound to this one.
    void ArmGuards() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            for (BodyGuard* guard : std::exchange(_unarmed, {})) {
                if (guard) guard->Arm();
            }
        });
    }

protected:
    void incomingConnection(qintptr handle) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(handle)) return delete socket;
        if (Connections() >= _mostConnections) EvictIdlest();
        if (Connections() >= _mostConnections) {
            // Every connection waits for an answer. The HTTP server never sees this one.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(Refusal(503, "Service Unavailable"));
            return socket->disconnectFromHost();
        }
        auto* guard = new BodyGuard(socket, _largestBody, _clock);
        _unarmed << guard;
        _guards.removeAll(nullptr);
        _guards << guard;
        addPendingConnection(socket);
    }

private:
    /// Closes the connection that has waited longest for its client, if any waits for nothing else.
    void EvictIdlest() {
        BodyGuard* idlest = nullptr;
        for (const QPointer<BodyGuard>& guard : std::as_const(_guards)) {
            if (guard && guard->IsIdle() && (!idlest || guard->IdleSince() < idlest->IdleSince())) idlest = guard;
        }
        if (idlest) idlest->Evict();
    }

    Clock& _clock;
    const qint64 _largestBody;
    const double _idleSeconds;
    const int _mostConnections;
    QList<QPointer<BodyGuard>> _unarmed, _guards;
};

}  // namespace

class HttpServer::Listener : public QAbstractHttpServer {
public:
    explicit Listener(HttpServer& server) : _server(server) {}

    GuardedTcpServer* tcp = nullptr;

    void Release(const QString& path) {
        for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
            if (waiting->request.path != path) {
                ++waiting;
                continue;
            }
            --_server._unanswered;
            const std::optional<Response> response = _server.Answer(waiting->method, waiting->request);
            if (waiting->socket && response) Send(*waiting->socket, std::move(waiting->responder), *response);
            waiting = _waiting.erase(waiting);
        }
    }

private:
    struct Waiting {
        QString method;
        Request request;
        QPointer<QTcpSocket> socket;
        std::unique_ptr<QHttpServerResponder> responder;
    };

    /// A response due on a connection, which waits for those before it.
    struct Due {
        std::unique_ptr<QHttpServerResponder> responder;
        std::optional<Response> response;
    };

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        if (BodyGuard* guard = BodyGuard::Of(socket)) guard->Taken();
        using Method = QHttpServerRequest::Method;
        const char* method = request.method() == Method::Get ? "GET" : request.method() == Method::Post ? "POST" : "";
        Request read = Read(request);
        auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
        if (_server.held.contains(read.path)) {
            ++_server._unanswered;
            _waiting.push_back({method, std::move(read), socket, std::move(responder)});
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                _server._unanswered -=
                    int(std::erase_if(_waiting, [socket](const Waiting& waiting) { return waiting.socket == socket; }));
            });
            return true;
        }
        const std::optional<Response> response = _server.Answer(method, read);
        if (!response) {
            ++_server._unanswered;
            connect(socket, &QTcpSocket::disconnected, this, [this] { --_server._unanswered; });
            return true;
        }
        Send(*socket, std::move(responder), *response);
        return true;
    }

    /// Writes the response once those due before it on the connection are written.
    void Send(QTcpSocket& socket, std::unique_ptr<QHttpServerResponder> responder, const Response& response) {
        auto [found, isFirst] = _due.try_emplace(&socket);
        if (isFirst) connect(&socket, &QObject::destroyed, this, [this, key = &socket] { _due.erase(key); });
        std::list<Due>& due = found->second;
        due.push_back({std::move(responder), std::nullopt});
        if (!response.later) {
            due.back().response = response;
            return Flush(socket);
        }
        response.later([listener = QPointer(this), socket = QPointer(&socket), slot = &due.back()](Response made) {
            if (!listener || !socket) return;
            // The slot is in the list as long as its socket is.
            slot->response = std::move(made);
            listener->Flush(*socket);
        });
    }

    void Flush(QTcpSocket& socket) {
        std::list<Due>& due = _due[&socket];
        while (!due.empty() && due.front().response) {
            const bool isOpen = socket.state() == QAbstractSocket::ConnectedState;
            if (isOpen) Respond(*due.front().responder, socket, *due.front().response);
            due.pop_front();
            // A refusal may be waiting for this answer.
            if (BodyGuard* guard = isOpen ? BodyGuard::Of(&socket) : nullptr) guard->Answered();
        }
    }

    static void Respond(QHttpServerResponder& responder, QTcpSocket& socket, const Response& response) {
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
        responder.writeHeaders({{"Content-Type", response.contentType},
                                {"Content-Length", QByteArray::number(response.body.size())},
                                {"X-Frame-Options", "DENY"}});
        if (const BodyGuard* guard = BodyGuard::Of(&socket); guard && guard->ClosesAfterNext()) {
            responder.writeHeader("Connection", "close");
        }
        if (!response.location.isEmpty()) responder.writeHeader("Location", response.location);
        if (!response.mayBeStored) {
            responder.writeHeaders({{"Cache-Control", "no-store"}, {"Pragma", "no-cache"}, {"Expires", "0"}});
        }
        responder.writeBody(response.body);
        socket.flush();
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    HttpServer& _server;
    std::list<Waiting> _waiting;
    std::map<QTcpSocket*, std::list<Due>> _due;
};

HttpServer::HttpServer(const Settings& settings, Clock& clock)
    : _listener(std::make_unique<Listener>(*this)), _port(0) {
    auto* tcp = new GuardedTcpServer(settings, clock, _listener.get());
    _listener->tcp = tcp;
    const qintptr socket = settings.httpSocket;
    if (socket >= 0 ? !tcp->setSocketDescriptor(socket) : !tcp->listen(QHostAddress::LocalHost, settings.httpPort))
        return;
    _listener->bind(tcp);
    tcp->ArmGuards();
    _port = tcp->serverPort();
}

HttpServer::~HttpServer() = default;

void HttpServer::Release(const QString& path) {
    held.erase(path);
    _listener->Release(path);
}

int HttpServer::Connections() const { return _listener->tcp->Connections(); }

QString HttpServer::Url(const QString& path) const { return "http://127.0.0.1:" + QString::number(_port) + path; }

std::optional<Response> HttpServer::Answer(const QString& method, const Request& request) {
    if (const auto forced = overrides.find(request.path); forced != overrides.end()) return forced->second;
    for (const QString& path : {request.path, QString(request.path.section('/', 0, -2) + "/*")}) {
        const auto route = _routes.find(method + ' ' + path);
        if (route == _routes.end()) continue;
        Response response = route->second(request);
        const auto lost = lostAnswers.find(request.path);
        if (lost == lostAnswers.end()) return response;
        if (!response.later) return lost->second;
        // Work that is finished later is done all the same, and only then is its answer lost.
        if (!lost->second) {
            // Counted as left unanswered only once its work is done, so that whoever waits for the requests on their
            // way to settle waits for that work as well.
            --_unanswered;
            response.later([this](const Response&) { ++_unanswered; });
            return std::nullopt;
        }
        return Response::Later(
            [work = std::move(response.later), given = *lost->second](const Response::Answer& answer) {
                work([answer, given](const Response&) { answer(given); });
            });
    }
    return Response::NotFound();
}

}  // namespace Server
