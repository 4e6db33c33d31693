#include "platform/rest_client.h"

#include "engine/log.h"
#include "platform/settings.h"

namespace {

Http::Headers defaultHeaders;

/// The envelope in a body, or undefined.
QJsonValue Envelope(const QByteArray& body) {
    const QJsonObject envelope = Json::Document(body).toObject();
    const QJsonValue status = envelope.value("status");
    if (status.isUndefined() || status.isNull()) return QJsonValue::Undefined;
    return envelope;
}

}  // namespace

QJsonValue RestClient::Detail::WithoutEmptyData(const QJsonValue& envelope) {
    if (!envelope.isObject()) return envelope;
    QJsonObject object = envelope.toObject();
    const QJsonValue data = object.value("data");
    if (data == "" || data == QJsonObject() || data == QJsonArray()) object.remove("data");
    return object;
}

void RestClient::SetDefaultHeaders(const Http::Headers& headers) { defaultHeaders = headers; }

QString RestClient::BearerToken() {
    const QByteArray authorization = defaultHeaders.value("Authorization");
    return authorization.startsWith("Bearer ") ? QString::fromUtf8(authorization.mid(7)) : QString();
}

void RestClient::Detail::Send(QObject* owner, const QString& path, const Http::Form* form, Reader read,
                              Failure failed) {
    const QString apiUrl = Settings::Text("server.apiUrl");
    const Http::Request request{.url = apiUrl + path, .headers = defaultHeaders, .stayWithin = apiUrl};
    const auto done = [read = std::move(read), failed = std::move(failed)](const Http::Response& response) {
        if (response.Succeeded() && read(Envelope(response.body))) return;
        const QString error = response.Succeeded() ? "The server's reply could not be read" : response.error;
        Log::Error("Catch Error : " + error);
        if (failed) failed(error);
    };
    if (form) {
        Http::PostForm(owner, request, *form, done);
    } else {
        Http::Get(owner, request, done);
    }
}
