#pragma once

#include "foundation/identity/auth_manager.h"
#include "support/driver.h"

class SignInTest : public Driver {
protected:
    static AuthManager& Auth() { return *AuthManager::Instance(); }
    static Server::Response Reply(const QByteArray& body, int status = 200) { return {status, body}; }

    /// Answers a call of the back end with this body, and keeps its requests in `calls`.
    void Intercept(const QString& path, const QByteArray& body) {
        server->http.Post("/api/" + path, [this, body](const Server::Request& request) {
            calls.push_back(request);
            return Reply(body);
        });
    }

    void TapGuest() {
        AcceptDisclaimers();
        Type("guestName", "Asha");
        Tap("guest");
    }

    void ContinueWith(const QString& provider) {
        AcceptDisclaimers();
        Tap(provider);
        ContinueAsOffered();
    }

    /// The sign-in has ended with this toast, and the player can try again: with the form, or with Retry while the
    /// road is taken again by itself.
    void ExpectFailure(const QString& toast, double timeout = 10, bool retried = false) {
        WaitToSee("toast > " + toast, timeout, 0.25);
        EXPECT_EQ(Scenes::ActiveName(), "Login");
        EXPECT_EQ(CanTap("guest"), !retried) << toast.toStdString();
        EXPECT_EQ(CanTap("retry"), retried) << toast.toStdString();
        Wait(3.5, 0.5);
    }

    std::vector<Server::Request> calls;
};
