/*
 * Walks through signing in and what can stand in its way: passwords and phone codes, maintenance
 * and updates, no connection, a failing version check and a lost session. Faults are set on the
 * local server and Start opens the game again to meet them. Where a session should survive, the
 * leg waits for the Dashboard without signing in again.
 */
#include "platform/desktop.h"
#include "platform/game_server/sfs_client.h"
#include "signin/update_dialogs.h"
#include "tour.h"

TEST_F(Tour, SignInAndSignUp) {
    QString code;
    // Keeps the code that the server sends out, for typing once codePanel shows. The callback
    // refers to the local variable, which lives as long as the leg.
    server->identityApi.onPhoneCode = [&](const QString&, const QString& sent) { code = sent; };
    Start();
    Shot("signin-title", 1);

    Tap("ofAge");
    Tap("lawful");
    Tap("Google");
    Shot("signin-consent");
    Tap("consent > Continue");
    WaitToSee("passwordPanel > Set a password");
    // Five characters, one short of the least allowed, so the panel stays open with its complaint.
    Type("passwordPanel > password", "12345");
    Tap("passwordPanel > Continue");
    WaitToSee("passwordPanel > Use at least 6 characters.");
    Shot("signin-set-password");
    Type("passwordPanel > password", "open sesame");
    Tap("passwordPanel > Continue");
    // Sign-up is left unfinished but the password is kept, which is why the next try with Google
    // asks to enter it instead of setting one.
    Tap("signUp > close");

    Tap("Google");
    Tap("consent > Continue");
    WaitToSee("passwordPanel > Enter your password");
    // The added exclamation mark makes the password wrong.
    Type("passwordPanel > password", "open sesame!");
    Tap("passwordPanel > Continue");
    WaitToSee("passwordPanel > Wrong password. Try again.");
    Shot("signin-enter-password");
    Tap("passwordPanel > Back");
    Tap("consent > Cancel");

    Tap("Phone");
    Type("phoneNumber", "9876543210");
    Shot("signin-phone");
    Tap("Send code");
    WaitToSee("codePanel");
    Type("code", code);
    Shot("signin-code");
    Tap("Verify");

    Type("signUp > name", "Asha");
    Tap("Create account");
    Shot("signin-sign-up");
}

TEST_F(Tour, SignInGates) {
    server->settings.maintenanceNote = "New tables are being laid. We will be back by 6 pm.";
    Start();
    AcceptDisclaimers();
    Type("guestName", "Asha");
    Tap("guest");
    WaitToSee("maintenance");
    Shot("signin-maintenance");

    server->settings.newestVersionCode = 2;
    Start();
    WaitToSee("update");
    Shot("signin-update", 4);

    // Both earlier gates are lifted first, so the notice that follows can only come from the
    // remote configuration.
    server->settings.newestVersionCode = 1;
    server->settings.maintenanceNote.clear();
    server->settings.remoteConfig = {{"in_maintenance", "1"}, {"maintenance_desc", "Back in ten minutes."}};
    Start();
    WaitToSee("Back in ten minutes.");
    Shot("signin-remote-maintenance", 4);
}

TEST_F(Tour, SignInOfflineAndDesktopScreens) {
    StopServer();
    Start();
    WaitToSee("status > No internet connection!!\n");
    Shot("signin-offline");

    // The desktop's bridge replaces the test device's, so that the installer appears as a screen
    // that can be pictured.
    Platform::android = std::make_shared<DesktopAndroidBridge>();
    AppUpdateController::Instance()->InstallApp("/tmp/zerinth.apk");
    Shot("signin-installer");
    Tap("Close");
    Platform::shareSheet->Share(&Stage::Instance(), {"I'm playing Ludo and Rummy on Zerinth. Come and join me!"});
    Shot("signin-share-sheet");
}

TEST_F(Tour, SignInWhileTheVersionCheckFails) {
    SignInAsGuest();
    // Set after sign-in, so the fault meets a player who already has a session. Only the version
    // check fails.
    server->http.overrides = {{"/api/app_version", Server::Response{503, ""}}};
    Start();
    WaitToSee("reconnecting > Reconnecting..", 30);
    Wait(1);
    Shot("signin-version-retry");
    // The override has to go before retry is tapped, or the check would fail again.
    server->http.overrides.clear();
    Tap("retry");
    WaitForScene("Dashboard", 30);
}

TEST_F(Tour, SignInAfterTheSessionIsLost) {
    SignInAsGuest();
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    // The server stays out of reach until the game gives up on the lobby and falls back to Login.
    WaitForScene("Login", 60);
    WaitToSee("reconnecting > Reconnecting..", 30);
    Wait(4);
    Shot("signin-reconnecting");
    server->zone.SetReachable(true);
    WaitForScene("Dashboard", 60);

    // The same player signs in from another copy of the game, which ends this one's session.
    SFSClient other;
    const QString token = server->identities.Issue(OwnAccount().identity, Server::TokenKind::Id);
    // The handler is added before Connect, so the login follows as soon as the connection is made.
    other.on.connection.Add(&other, [&](bool) { other.Login("", "", "Zerinth", {{"token", token}}); });
    // This second client stands outside the game's own, so its events are processed here on every
    // frame; without that its login would not go forward.
    FrameClock::EveryFrame(&other, [&] { other.ProcessEvents(); });
    other.Connect({"127.0.0.1", server->settings.gamePort, "Zerinth"});
    WaitToSee("choice > Signed in elsewhere", 30);
    Shot("signin-elsewhere");
}
