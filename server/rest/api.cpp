/*
 * Supplies what the REST routes share: the bearer check around account calls, the JSON envelope of
 * replies and the bundled web files, along with the public routes that need no token.
 * ForAccountOnce adds a memory of answers to the check, so that a repeated request is not carried
 * out again.
 */
#include "server/rest/api.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace Server {
namespace {

// Empty bytes stand for a picture that does not exist, so a failed lookup ends as a 404.
Response Png(const QByteArray& png) { return png.isEmpty() ? Response::NotFound() : Response{200, png, "image/png"}; }

QByteArray DrawAvatar(int number) {
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter painter(&image);
    QSvgRenderer(WebFile(QString("avatars/%1.svg").arg(number))).render(&painter);
    painter.end();
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

}  // namespace

HttpServer::Handler Api::ForAccount(AccountCall call) {
    return [this, call](const Request& request) {
        const auto account = identities.AccountOf(request.bearer);
        return account ? call(*this, *account, request.form) : Unauthorized();
    };
}

HttpServer::Handler Api::ForAccountOnce(AccountCall call) {
    return [this, call](const Request& request) {
        const auto account = identities.AccountOf(request.bearer);
        if (!account) return Unauthorized();
        const QString id = request.form.Text("request_id");
        if (id.isEmpty()) return call(*this, *account, request.form);
        Response response;
        // Lookup, work and record share one transaction, so that the money and the remembered
        // answer are stored together. Refusals are recorded too: a repeat of the same id gets the
        // old refusal even if the call would now succeed.
        store.database.Transact([&] {
            if (const auto first = store.requests.Find(account->id, id)) {
                response = {first->status, first->body};
                return true;
            }
            // Only status and body are recorded, so a call wrapped this way must answer at once,
            // not through Response::Later.
            response = call(*this, *account, request.form);
            return store.requests.Record(account->id, id, {response.status, response.body});
        });
        return response;
    };
}

Response Envelope(int status, const QJsonValue& data, const QString& message, int httpStatus) {
    QJsonObject envelope{{"status", status}, {"message", message}};
    // Inserting an undefined value leaves the key out, so a Failure has no "data" at all.
    envelope.insert("data", data);
    return Response::Json(envelope, httpStatus);
}

Response Unauthorized() { return Envelope(0, QJsonValue::Undefined, "Please sign in again.", 401); }

QByteArray WebFile(const QString& name) {
    QFile file(":/www/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Response Page(const QString& content, int status) {
    return Response::Html(QString::fromUtf8(WebFile("page.html")).replace("{{content}}", content), status);
}

void AddPublicRoutes(Api& api) {
    api.http.Get("/probe", [](const Request&) { return Response{200, "ok", "text/plain"}; });
    api.http.Get("/rummy-guide", [](const Request&) { return Page(WebFile("rummy_guide.html")); });
    // The wildcard stands for the last path segment alone. Dropping the leading slash makes
    // "/pictures/7.png" look up "pictures/7.png".
    api.http.Get("/pictures/*",
                 [&api](const Request& request) { return Png(api.store.accounts.Picture(request.path.mid(1))); });
    for (int number = 0; number < kAvatarCount; ++number) {
        // Each route keeps its own drawing: the first request renders it and later ones reuse the
        // bytes, which is why the lambda is mutable.
        api.http.Get(QString("/avatars/%1.png").arg(number), [number, png = QByteArray()](const Request&) mutable {
            if (png.isEmpty()) png = DrawAvatar(number);
            return Png(png);
        });
    }
}

}  // namespace Server
