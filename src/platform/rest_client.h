#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

#include "platform/http.h"
#include "platform/json.h"

/// The envelope of every REST reply. Status 1 is success; 0 is a failure whose message is meant for the player.
template <typename T = QJsonValue>
struct BaseResponse {
    int status = 0;
    T data{};
    QString message;
    JSON_FIELDS(status, data, message)
};

/// Calls of the back end, by their path below the setting "server.apiUrl". Exactly one of the two steps runs, unless
/// the owner has gone. Leave T out where the data is not read.
///
///     RestClient::Post<Table>(this, "game/create_table", {{"fee", 20}},
///                             [this](const auto& reply) { Show(reply.data); }, Toast::ShowError);
namespace RestClient {

template <typename T>
using Success = std::type_identity_t<std::function<void(const BaseResponse<T>&)>>;
/// Takes the text of a transport failure, an error status or an unreadable reply, which is already in the log.
using Failure = std::function<void(const QString&)>;

/// Replaces the headers that go with every later call, and to no other address.
void SetDefaultHeaders(const Http::Headers& headers);
/// The token of the default "Authorization: Bearer" header, or the empty text.
QString BearerToken();

namespace Detail {

/// Takes the envelope and says whether it could be read.
using Reader = std::function<bool(const QJsonValue&)>;

void Send(QObject* owner, const QString& path, const Http::Form* form, Reader read, Failure failed);

/// The envelope without a "data" that is empty in any shape, as the back end sends with a failure.
QJsonValue WithoutEmptyData(const QJsonValue& envelope);

template <typename T>
Reader ReaderFor(Success<T> succeeded) {
    return [succeeded = std::move(succeeded)](const QJsonValue& envelope) {
        BaseResponse<T> reply;
        // Data that is read as it came can tell an empty list from an empty object; typed data takes either as absent.
        const bool asItCame = std::is_same_v<T, QJsonValue>;
        if (!Json::Read(asItCame ? envelope : WithoutEmptyData(envelope), reply)) return false;
        if (succeeded) succeeded(reply);
        return true;
    };
}

}  // namespace Detail

template <typename T = QJsonValue>
void Get(QObject* owner, const QString& path, Success<T> succeeded, Failure failed = {}) {
    Detail::Send(owner, path, nullptr, Detail::ReaderFor<T>(std::move(succeeded)), std::move(failed));
}

/// URL-encoded, or multipart when the form holds a file: {"picture", bytes, "picture.png", "image/png"}.
template <typename T = QJsonValue>
void Post(QObject* owner, const QString& path, const Http::Form& form, Success<T> succeeded, Failure failed = {}) {
    Detail::Send(owner, path, &form, Detail::ReaderFor<T>(std::move(succeeded)), std::move(failed));
}

}  // namespace RestClient
