#pragma once

#include <QJsonObject>
#include <optional>

#include "server/identity/identities.h"
#include "server/rest/http_server.h"

namespace Server {

/// Stands in for the sign-in services of Google, Facebook and Apple. It keeps an account for each e-mail address at
/// each of them, with a password set at the first sign-in, and vouches for whoever gives that password with a
/// short-lived assertion that it signs. Only this server can check the assertion, and only its identity calls take it.
class StandInProviders {
public:
    struct Person {
        QString email;
        QString name;
    };

    StandInProviders(HttpServer& http, Store& store, Passwords& passwords);

    /// The person named in an assertion that this server made for that provider, while it is fresh.
    std::optional<Person> Verify(const QString& provider, const QByteArray& assertion) const;

private:
    Response Lookup(const QJsonObject& body);
    Response SignIn(const QJsonObject& body);
    Response Assertion(const QString& provider, const Person& person) const;
    QByteArray Assert(const QString& provider, const Person& person) const;
    QByteArray Signature(const QByteArray& content) const;

    Store& _store;
    Passwords& _passwords;
    /// Made anew at each start: an assertion lives for minutes, and needs to outlive no restart.
    const QByteArray _key;
};

}  // namespace Server
