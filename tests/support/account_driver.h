/*
 * Extends the driver for tests of the account pages, with helpers that change the account on the
 * server directly or fill in the forms as a player would. Most of them end with a short wait,
 * which lets the change reach the game before the test looks.
 */
#pragma once

#include <QImage>

#include "support/driver.h"

/// A guest with the account menu open, and a picture file for the gallery to give.
class AccountDriver : public Driver {
public:
    // The picture is written and its path given to the fake device before signing in, so it is
    // ready for the first pick.
    void SetUp() override {
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(device->pictureFile = folder.filePath("picture.png"));
        SignInAsGuest();
        Tap("account");
    }

    void GiveWinnings(int amount) {
        ASSERT_TRUE(server->store.ledger.Post(OwnAccount().id, Server::EntryType::Admin, {.win = amount}));
        Wait(0.2);
    }

    // Writing to the store tells the game nothing; the profile sync afterwards does.
    void MarkVerified() {
        for (const auto document : {Server::Document::Pan, Server::Document::Bank}) {
            server->store.accounts.SetState(OwnAccount().id, document, {Server::Verification::Verified});
        }
        server->lobby.SyncProfile(OwnAccount().id);
        Wait(0.2);
    }

    // Fills in the fields without sending the form. The IFSC code is typed in lower case.
    void FillBankForm() {
        Type("Account number", "50100987654321");
        Type("Account holder", "Asha Rao");
        Type("Bank name", "Harbour Bank");
        Type("IFSC code", "hrbr0004321");
        Type("Branch name", "Fort");
        Type("State", "Maharashtra");
    }

    void PickFromGallery(const QString& button) {
        Tap(button);
        Tap("Gallery");
        Wait(0.3);
    }

    void Withdraw(const QString& amount) {
        Type("amount", amount);
        Tap("Send to my bank");
        Wait(0.3);
    }

    /// Makes the back end answer a path with this JSON.
    void Answer(const QString& path, const QByteArray& json) {
        // Stays in force for the path until it is set again, with status 200.
        server->http.overrides["/api/" + path] = Server::Response{200, json};
    }
};
