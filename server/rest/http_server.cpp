#include "server/rest/http_server.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <list>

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
                    .body = source.body()};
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

std::optional<int> Form::Integer(const QByteArray& name) const {
    bool isInteger = false;
    const int value = Text(name).toInt(&isInteger);
    return isInteger ? std::optional(value) : std::nullopt;
}

Response Response::Json(const QJsonObject& object, int status) {
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::Html(const QString& page, int status) { return {status, page.toUtf8(), "text/html; charset=utf-8"}; }

class HttpServer::Listener : public QAbstractHttpServer {
public:
    explicit Listener(HttpServer& server) : _server(server) {}

    void Release(const QString& path) {
        for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
            if (waiting->request.path != path) {
                ++waiting;
                continue;
            }
            --_server._unanswered;
            const std::optional<Response> response = _server.Answer(waiting->method, waiting->request);
            if (waiting->socket && response) Respond(*waiting->responder, *waiting->socket, *response);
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

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        using Method = QHttpServerRequest::Method;
        const char* method = request.method() == Method::Get ? "GET" : request.method() == Method::Post ? "POST" : "";
        Request read = Read(request);
        if (_server.held.contains(read.path)) {
            ++_server._unanswered;
            _waiting.push_back({method, std::move(read), socket,
                                std::make_unique<QHttpServerResponder>(makeResponder(request, socket))});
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
        QHttpServerResponder responder = makeResponder(request, socket);
        Respond(responder, *socket, *response);
        return true;
    }

    static void Respond(QHttpServerResponder& responder, QTcpSocket& socket, const Response& response) {
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
        responder.writeHeaders({{"Content-Type", response.contentType},
                                {"Content-Length", QByteArray::number(response.body.size())},
                                {"X-Frame-Options", "DENY"}});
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
};

HttpServer::HttpServer(quint16 port)
    : _listener(std::make_unique<Listener>(*this)), _port(_listener->listen(QHostAddress::LocalHost, port)) {}

HttpServer::~HttpServer() = default;

void HttpServer::Release(const QString& path) {
    held.erase(path);
    _listener->Release(path);
}

QString HttpServer::Url(const QString& path) const { return "http://127.0.0.1:" + QString::number(_port) + path; }

std::optional<Response> HttpServer::Answer(const QString& method, const Request& request) {
    if (const auto forced = overrides.find(request.path); forced != overrides.end()) return forced->second;
    for (const QString& path : {request.path, QString(request.path.section('/', 0, -2) + "/*")}) {
        if (const auto route = _routes.find(method + ' ' + path); route != _routes.end()) return route->second(request);
    }
    return Response::NotFound();
}

}  // namespace Server
