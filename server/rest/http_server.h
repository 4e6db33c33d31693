#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "server/clock.h"
#include "server/settings.h"

namespace Server {

/// The fields of a query, or of a URL-encoded or multipart form.
class Form {
public:
    static Form FromUrlEncoded(const QByteArray& text);
    /// File names and content types are dropped: a part is only its field name and its bytes.
    static Form FromMultipart(const QByteArray& body, const QByteArray& boundary);
    /// The pairs of a "Cookie" header, as they stand.
    static Form FromCookies(const QByteArray& header);

    bool Contains(const QByteArray& name) const { return _fields.contains(name); }
    QByteArray Bytes(const QByteArray& name) const { return _fields.value(name); }
    QString Text(const QByteArray& name) const { return QString::fromUtf8(Bytes(name)).trimmed(); }
    std::optional<int> Integer(const QByteArray& name) const;

private:
    QMap<QByteArray, QByteArray> _fields;
};

struct Request {
    QString path;
    Form query;
    Form form;
    QByteArray body;
    /// The token of an "Authorization: Bearer" header.
    QString bearer;
    Form cookies;

    QString LastSegment() const { return path.section('/', -1); }
};

struct Response {
    /// Gives the response once it is made, on the server's thread, and is called once.
    using Answer = std::function<void(Response)>;

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QByteArray location;
    /// False for what no browser or proxy may keep, such as a step of a payment.
    bool mayBeStored = true;
    /// Set for a response that is made later: it is called with the `Answer` that is to give it.
    std::function<void(Answer)> later;

    static Response Later(std::function<void(Answer)> start) { return {.later = std::move(start)}; }
    static Response Json(const QJsonObject& object, int status = 200);
    static Response Html(const QString& page, int status = 200);
    static Response NotFound() { return {404, "Not found", "text/plain"}; }
};

/// Serves routes on the loopback address. A request whose body is larger than `largestBody` bytes, or of a length
/// that it does not give, is refused before its body is read. The responses on one connection keep the order of their
/// requests, even where one is made later than the next. A connection that owes a whole request for `idleSeconds` is
/// closed. One beyond `mostConnections` takes the place of the one that has been owed no answer for longest, and is
/// refused only when every one is owed an answer. An HTTP/1.0 request, or one that says "Connection: close", closes its
/// connection after its answer.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Serves on the settings' `httpSocket` when it is a socket that listens already, else on their port.
    HttpServer(const Settings& settings, Clock& clock);
    ~HttpServer();

    /// 0 when the port could not be had.
    quint16 Port() const { return _port; }
    /// `path` starts with a slash.
    QString Url(const QString& path = {}) const;

    /// A path that ends in "/*" takes any last segment.
    void Get(const QString& path, Handler handler) { _routes["GET " + path] = std::move(handler); }
    void Post(const QString& path, Handler handler) { _routes["POST " + path] = std::move(handler); }

    /// For tests: these paths give this response in place of their own, or with nullopt none at all.
    std::map<QString, std::optional<Response>> overrides;
    /// For tests: these paths do their work as ever, and then give this response in place of its own, or none at all.
    std::map<QString, std::optional<Response>> lostAnswers;
    /// For tests: requests to these paths wait, as unanswered ones, until `Release` answers them.
    std::set<QString> held;
    void Release(const QString& path);
    /// How many requests are being left without a response.
    int Unanswered() const { return _unanswered; }
    /// How many connections are open.
    int Connections() const;

private:
    class Listener;
    std::optional<Response> Answer(const QString& method, const Request& request);

    std::map<QString, Handler> _routes;
    int _unanswered = 0;
    std::unique_ptr<Listener> _listener;
    quint16 _port;
};

}  // namespace Server
