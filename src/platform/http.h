#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <functional>

/// Web requests, over http and https only. A callback always runs later than its call, and a request is abandoned
/// when its owner goes.
namespace Http {

using Headers = QMap<QByteArray, QByteArray>;

/// A text field of a form, or a file part when it has a file name.
struct Field {
    Field(QString name, const QString& text) : name(std::move(name)), content(text.toUtf8()) {}
    Field(QString name, qint64 number) : name(std::move(name)), content(QByteArray::number(number)) {}
    Field(QString name, QByteArray content, QString fileName, QString contentType)
        : name(std::move(name)),
          content(std::move(content)),
          fileName(std::move(fileName)),
          contentType(std::move(contentType)) {}

    QString name;
    QByteArray content;
    QString fileName;
    QString contentType;
};
using Form = QList<Field>;

QByteArray UrlEncode(const Form& form);

struct Request {
    QUrl url;
    Headers headers;
    /// When set, a redirect to an address that does not begin with this fails the request.
    QString stayWithin;
    /// The request fails when its answer is not whole this many seconds after it was sent, or when sending it stalls
    /// for as long. An answer that trickles in therefore cannot hold a screen for longer.
    double timeout = 30;
    /// A longer answer fails unread.
    qint64 maxBytes = 8 << 20;
};

struct Response {
    /// The HTTP status, or 0 when no whole answer came.
    int status = 0;
    QByteArray body;
    /// Empty on success. It never holds the address, so it can be shown and logged.
    QString error;

    bool Succeeded() const { return error.isEmpty(); }
    bool IsNetworkError() const { return status == 0; }
    bool IsErrorStatus() const { return status >= 400; }
};
using Callback = std::function<void(const Response&)>;

void Get(QObject* owner, const Request& request, Callback done);
/// Sends the fields in order: URL-encoded, or as multipart when one of them is a file.
void PostForm(QObject* owner, const Request& request, const Form& form, Callback done);
void PostJson(QObject* owner, const Request& request, const QJsonObject& body, Callback done);

/// Requests whose callback is still to come.
int InFlight();

}  // namespace Http
