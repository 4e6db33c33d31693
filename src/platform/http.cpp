#include "platform/http.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "engine/frame_clock.h"

namespace Http {
namespace {

int inFlight = 0;

QNetworkAccessManager& Manager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

/// One request. It is a child of its owner, and so ends with it.
class Exchange : public QObject {
public:
    Exchange(QObject* owner, Request request, Callback done)
        : QObject(owner), _request(std::move(request)), _done(std::move(done)) {
        ++inFlight;
    }

    ~Exchange() override {
        --inFlight;
        if (!_reply) return;
        _reply->disconnect(this);
        // A finished reply may be in the middle of saying so. Any other is deleted, which aborts it: a reply that is
        // only aborted warns when an error was already on its way.
        _reply->isFinished() ? _reply->deleteLater() : delete _reply.data();
    }

    void Start(const std::function<QNetworkReply*(QNetworkRequest)>& send) {
        if (_request.url.scheme() != "http" && _request.url.scheme() != "https") {
            return FinishLater({.error = "Not a web address"});
        }
        _reply = send(NetworkRequest());
        connect(_reply, &QNetworkReply::uploadProgress, this, &Exchange::RestartTimeout);
        connect(_reply, &QNetworkReply::downloadProgress, this, &Exchange::CheckSize);
        connect(_reply, &QNetworkReply::redirected, this, &Exchange::OnRedirect);
        connect(_reply, &QNetworkReply::finished, this, [this] { Finish(ReadReply()); });
        RestartTimeout();
    }

private:
    QNetworkRequest NetworkRequest() const {
        QNetworkRequest request(_request.url);
        for (const auto& [name, value] : _request.headers.asKeyValueRange()) request.setRawHeader(name, value);
        if (!_request.stayWithin.isEmpty()) {
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        }
        return request;
    }

    void RestartTimeout() {
        _timeout.Cancel();
        _timeout = FrameClock::AfterRealTime(this, _request.timeout, [this] { Finish({.error = "Request timeout"}); });
    }

    void CheckSize(qint64 received, qint64 total) {
        if (received <= _request.maxBytes && total <= _request.maxBytes) return;
        _reply->disconnect(this);
        FinishLater({.error = "The server's answer is too large"});
    }

    void OnRedirect(const QUrl& target) {
        if (_request.stayWithin.isEmpty()) return;
        if (QUrl(_request.stayWithin).isParentOf(target.adjusted(QUrl::NormalizePathSegments))) {
            Q_EMIT _reply->redirectAllowed();
        } else {
            FinishLater({.error = "The server sent the request elsewhere"});
        }
    }

    Response ReadReply() const {
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400) return {status, _reply->readAll(), QString("The server answered with error %1").arg(status)};
        if (_reply->error() == QNetworkReply::NoError) return {status, _reply->readAll(), {}};
        return {.error = "Cannot reach the server"};
    }

    void FinishLater(Response response) {
        QMetaObject::invokeMethod(
            this, [this, response] { Finish(response); }, Qt::QueuedConnection);
    }

    /// The exchange goes first, because the callback may destroy the owner.
    void Finish(const Response& response) {
        const Callback done = std::move(_done);
        delete this;
        if (done) done(response);
    }

    Request _request;
    Callback _done;
    QPointer<QNetworkReply> _reply;
    TimedCall _timeout;
};

void Post(QObject* owner, const Request& request, const char* contentType, const QByteArray& body, Callback done) {
    (new Exchange(owner, request, std::move(done)))->Start([&](QNetworkRequest outgoing) {
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return Manager().post(outgoing, body);
    });
}

QHttpPart FormPart(const Field& field) {
    const auto quoted = [](const QString& text) { return '"' + QUrl::toPercentEncoding(text, " []") + '"'; };
    QByteArray disposition = "form-data; name=" + quoted(field.name);
    QHttpPart part;
    if (!field.fileName.isEmpty()) {
        disposition += "; filename=" + quoted(field.fileName);
        part.setHeader(QNetworkRequest::ContentTypeHeader, field.contentType);
    }
    part.setRawHeader("Content-Disposition", disposition);
    part.setBody(field.content);
    return part;
}

}  // namespace

QByteArray UrlEncode(const Form& form) {
    QByteArrayList pairs;
    for (const Field& field : form)
        pairs << QUrl::toPercentEncoding(field.name) + '=' + field.content.toPercentEncoding();
    return pairs.join('&');
}

void Get(QObject* owner, const Request& request, Callback done) {
    (new Exchange(owner, request, std::move(done)))->Start([](const QNetworkRequest& outgoing) {
        return Manager().get(outgoing);
    });
}

void PostForm(QObject* owner, const Request& request, const Form& form, Callback done) {
    if (std::ranges::all_of(form, [](const Field& field) { return field.fileName.isEmpty(); })) {
        return Post(owner, request, "application/x-www-form-urlencoded", UrlEncode(form), std::move(done));
    }
    (new Exchange(owner, request, std::move(done)))->Start([&](const QNetworkRequest& outgoing) {
        auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const Field& field : form) parts->append(FormPart(field));
        QNetworkReply* reply = Manager().post(outgoing, parts);
        parts->setParent(reply);
        return reply;
    });
}

void PostJson(QObject* owner, const Request& request, const QJsonObject& body, Callback done) {
    Post(owner, request, "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact), std::move(done));
}

int InFlight() { return inFlight; }

}  // namespace Http
