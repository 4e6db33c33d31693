#include "sign_in_test.h"
#include "signin/update_dialogs.h"

namespace {

using testing::ElementsAre;

using Location = SignInTest;

TEST_F(Location, ARefusalFollowsThePlayerAcrossScenesAndQuits) {
    // The region begins at longitude 72 and latitude 19 and spans one degree each way, so the
    // device's usual position, 72.8777 and 19.076, lies inside it.
    server->settings.refusedRegion = {72, 19, 1, 1};
    SignInAsGuest();
    const QString refusal = "alert > Zerinth cannot be played from your state.";
    WaitToSee(refusal);
    // If the alert went away with its scene, a scene change would let a refused player go on.
    Load("Blank");
    EXPECT_TRUE(Sees(refusal));
    Tap("alert > OK");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Location, EachLoadOfTheSignInSceneChecksOnceWithAPointInEveryLocale) {
    // German writes 72.8777 as 72,8777, so a request that followed the default locale would not
    // match the bodies below.
    QLocale::setDefault(QLocale::German);
    Intercept("check_state", R"({"status": 0, "data": 1})");
    Start();
    Wait(10, 0.25);
    device->position = {-8.5, 100.25};
    Load("Login");
    Wait(10, 0.25);
    // The default locale belongs to the whole process and is put back before the assertion, which
    // may leave the test early.
    QLocale::setDefault(QLocale::c());

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].body, "token=&latitude=19.076&longitude=72.8777");
    EXPECT_EQ(calls[1].body, "token=&latitude=-8.5&longitude=100.25");
    EXPECT_FALSE(Sees("alert") || device->locationStarted);
    EXPECT_TRUE(device->permissionRequests.isEmpty());
}

TEST_F(Location, WithoutAPositionAfterTwoAttemptsTheGameGoesOnUnchecked) {
    using enum LocationService::State;
    Intercept("check_state", R"({"status": 0, "message": "Refused"})");
    for (const auto& [enabled, state] : {std::pair{false, Running}, {true, Failed}, {true, Initializing}}) {
        device->locationEnabled = enabled;
        device->locationOnceStarted = state;
        Start();
        Wait(14, 0.25);
        // With the device working again, a third attempt would succeed and fill calls within the
        // next 8 seconds.
        device->locationEnabled = true;
        device->locationOnceStarted = Running;
        Wait(8, 0.25);
        EXPECT_TRUE(calls.empty());
    }

    // Here the service comes up after 9 seconds instead of 14, while an attempt is still open, so
    // the check is sent.
    device->locationOnceStarted = Initializing;
    Start();
    Wait(9, 0.25);
    device->locationOnceStarted = Running;
    WaitToSee("alert > Refused");
}

TEST_F(Location, ADeniedPermissionSendsThePlayerToTheSettingsOnEachReturn) {
    Intercept("check_state", R"({"status": 1})");
    device->grantedPermissions.clear();
    device->permissionAnswer = Permissions::Answer::Denied;
    // Losing and regaining focus stands for the player's trip to the system settings.
    const auto leaveAndReturn = [] {
        Stage::Instance().SetFocus(false);
        Stage::Instance().SetFocus(true);
    };
    Start();
    Wait(5, 0.25);
    for (int visit = 0; visit < 2; ++visit) {
        leaveAndReturn();
        EXPECT_TRUE(Sees("Location Permission Require for Game. You should allow Location permission."));
        Tap("OK");
    }
    const Intent settings{"android.settings.APPLICATION_DETAILS_SETTINGS",
                          "package:com.zerinth.test",
                          "",
                          {"android.intent.category.DEFAULT"},
                          0x10000000};
    EXPECT_THAT(device->intents, ElementsAre(settings, settings));
    // The system's question comes once, while the way to the settings is offered at both returns.
    EXPECT_THAT(device->permissionRequests, ElementsAre(Permissions::CoarseLocation));
    EXPECT_TRUE(calls.empty());

    device->grantedPermissions << Permissions::CoarseLocation;
    leaveAndReturn();
    WaitFor([&] { return !calls.empty(); });
    EXPECT_FALSE(Sees("alert"));
}

using Installer = SignInTest;

TEST_F(Installer, HandsThePackageToTheSystemOrSaysWhyNot) {
    Start();
    EXPECT_TRUE(AppUpdateController::Instance()->InstallApp("/cache/new.apk"));
    // Only a failure leaves a Close button.
    EXPECT_TRUE(Sees("installer > Success") && !Sees("Close"));
    EXPECT_THAT(device->intents, ElementsAre(Intent{"android.intent.action.VIEW",
                                                    "content://com.zerinth.test.fileprovider/cache/new.apk",
                                                    "application/vnd.android.package-archive",
                                                    {},
                                                    0x10000001}));

    device->activityError = "No installer";
    EXPECT_FALSE(AppUpdateController::Instance()->InstallApp("/cache/new.apk"));
    EXPECT_TRUE(Sees("installer > Error: No installer"));
    Tap("Close");
    EXPECT_FALSE(Sees("installer"));
}

}  // namespace
