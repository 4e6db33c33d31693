#include <QKeyEvent>

#include "foundation/profile/profile_data.h"
#include "platform/settings.h"
#include "sign_in_test.h"
#include "signin/desktop/stand_ins.h"

namespace {

// Catches the codes that the server sends by phone, so that a test can type the right one. The
// handler captures this and writes to the two fields below, so it must not run after the fixture
// is gone.
class Providers : public SignInTest {
protected:
    Providers() {
        server->identityApi.onPhoneCode = [this](const QString& number, const QString& sent) {
            numbers << number;
            code = sent;
        };
    }

    // Returns without waiting for the server, so a test must first wait for the code panel or an
    // error before it relies on code.
    void SendCodeTo(const QString& number) {
        Type("phoneNumber", number);
        Tap("Send code");
    }

    // The disclaimers come first because the Phone button only raises an alert without them.
    void OpenPhonePanel() {
        Start();
        AcceptDisclaimers();
        Tap("Phone");
    }

    // Holds one entry for each code sent, repeats included, which lets a test count the sends;
    // code keeps just the latest.
    QStringList numbers;
    QString code;
};

TEST_F(Providers, EveryWayToAnAccountNeedsBothDisclaimers) {
    Start();
    Type("guestName", "Asha");
    // The first round has neither toggle on, and the next two have one each. The second tap on a
    // toggle turns it off again, so the two are never on together.
    for (const char* toggle : {"", "ofAge", "lawful"}) {
        if (*toggle) Tap(toggle);
        for (const char* button : {"Phone", "Google", "Facebook", "Apple", "guest"}) {
            Tap(button);
            EXPECT_TRUE(Sees("alert > Please Select Disclaimer")) << button << " with " << toggle;
            EXPECT_FALSE(Sees("phonePanel") || Sees("consent") || Sees("loading")) << button;
            Tap("OK");
        }
        if (*toggle) Tap(toggle);
    }
    // The tap gives the name field the focus, because the Enter key is one more way to sign in as
    // a guest and must meet the same check.
    Tap("guestName");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&Stage::Instance().window(), &enter);
    Frame();
    EXPECT_TRUE(Sees("alert > Please Select Disclaimer"));
    Tap("OK");
    // A sign-in that had slipped through would need time to finish, so the user is looked up a
    // second later.
    Wait(1);
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(Providers, APhoneSignsInWithAWrongAndThenTheRightCode) {
    OpenPhonePanel();
    SendCodeTo("");
    WaitToSee("Enter Mobile Number..");
    SendCodeTo("98");
    WaitToSee("Phone Auth, verification failed: INVALID_PHONE_NUMBER : Invalid format.");
    SendCodeTo("9876543210");

    Tap("Verify");
    WaitToSee("Enter code!!");
    Type("code", "000000");
    Tap("Verify");
    WaitToSee("Invalid OTP");
    Type("code", code);
    Tap("Verify");

    // The form shows the number as it was typed, although the server was sent it with +91 in
    // front.
    WaitToSee("signUp > mobile > 9876543210");
    EXPECT_FALSE(Sees("codePanel") || Sees("loading"));
    Type("signUp > email", "asha@example.com");
    Tap("terms");
    Tap("Create account");
    WaitForScene("Dashboard");
    EXPECT_EQ(OwnAccount().mobile, "9876543210");
}

TEST_F(Providers, AnotherCodeCanBeSentAfterTheCountdownAndThePhoneMayReadItItself) {
    OpenPhonePanel();
    SendCodeTo("9876543210");
    WaitToSee("RESEND (60)");
    // Both sides of the countdown's end are tried: after 58.5 seconds the button still counts and
    // is off, and a second later it can be tapped.
    Wait(58.5, 0.5);
    EXPECT_EQ(TextOf("resend"), "RESEND (2)");
    EXPECT_FALSE(CanTap("resend"));
    Wait(1, 0.5);
    Tap("RESEND");
    Wait(0.5);
    EXPECT_EQ(TextOf("resend"), "RESEND (60)");
    EXPECT_EQ(numbers, QStringList(2, "+919876543210"));

    // The code read by the phone signs in by itself, without a tap on Verify.
    device->smsCode.Raise(code);
    WaitToSee("signUp");
}

TEST_F(Providers, ANumberThatWasSentTooManyCodesIsToldToWait) {
    server->identityApi.codesPerNumber = 1;
    OpenPhonePanel();
    SendCodeTo("9876543210");
    WaitToSee("RESEND (60)");
    Wait(60, 0.5);
    Tap("RESEND");
    WaitToSee(
        "Phone Auth, verification failed: TOO_MANY_ATTEMPTS_TRY_LATER : Too many codes were sent to this number. "
        "Try again later.");
    // The refused second request never got as far as sending, so the handler has noted one number
    // only.
    EXPECT_EQ(numbers, QStringList{"+919876543210"});
}

TEST_F(Providers, WhenThePhoneGivesUpReadingTheCodeTheScreenStaysAsItIs) {
    OpenPhonePanel();
    SendCodeTo("9876543210");
    Wait(59.5, 0.5);
    // Raising no code is how the device says that it gave up. The test does so at three moments:
    // when the countdown is over, when the panel is closed and when a sign-in is under way.
    device->smsCode.Raise("");
    Frame();
    EXPECT_TRUE(CanTap("RESEND"));

    Tap("codePanel > close");
    device->smsCode.Raise("");
    Frame();
    EXPECT_FALSE(Sees("codePanel"));

    Tap("Send code");
    WaitToSee("codePanel");
    Type("code", code);
    // Holding the version check stops the sign-in under its overlay, so the signal is sure to
    // arrive in the middle of it.
    server->http.held = {"/api/app_version"};
    Tap("Verify");
    WaitToSee("loading > Connecting with server..");
    device->smsCode.Raise("");
    Frame();
    EXPECT_TRUE(Sees("loading > Connecting with server.."));
    EXPECT_FALSE(CanTap("Verify"));
    server->http.Release("/api/app_version");
    WaitToSee("signUp");
}

TEST_F(Providers, TheTestAccountSignsInOnlyWithThePasswordInTheSettings) {
    Start();
    // A separate client registers the account, which leaves the game's own Auth() signed out.
    IdentityClient registrar;
    registrar.SignIn({"signUp", Credential::Password("qa@example.com", "letmein").body}, [](const AuthResult&) {});
    WaitFor([&] { return registrar.CurrentUser() != nullptr; });

    Auth().SigninWithEmailAsync();
    ExpectFailure("Invalid OTP");
    Settings::Set("identity.testEmail", "qa@example.com");
    Settings::Set("identity.testPassword", "letmein");
    Auth().SigninWithEmailAsync();
    WaitToSee("signUp > email > qa@example.com");
    EXPECT_THAT(log.filter("letmein"), testing::IsEmpty());
}

TEST_F(Providers, ANewIdentitySignsUpAndIsKnownNextTime) {
    Start();
    AcceptDisclaimers();
    ContinueWith("Google");
    WaitToSee("signUp > email > " + ConsentPrompt::DefaultEmail("Google"));
    // The form reports one fault at a time: the missing mobile number comes before the terms.
    Tap("Create account");
    EXPECT_EQ(TextOf("info"), "Please check the entered data");
    Type("signUp > mobile", "9876543210");
    Tap("Create account");
    EXPECT_EQ(TextOf("info"), "Please Select T&C");
    Tap("terms");

    // The blanks around the name must be gone by the time it reaches the profile.
    Type("signUp > name", "  Asha  ");
    Type("referral", "NOBODY");
    Tap("Create account");
    WaitToSee("alert > That referral code does not exist.");
    Tap("OK");
    // Only the referral code is changed, since the refused form keeps its other entries.
    Type("referral", "");
    Tap("Create account");
    WaitFor([] { return ProfileData::DisplayName == "Asha"; });
    const auto account = OwnAccount().id;

    Auth().SignOut();
    Load("Login");
    AcceptDisclaimers();
    // The identity already has an account, so the sign-up form is skipped and the account id stays
    // the same.
    ContinueWith("Google");
    WaitForScene("Dashboard");
    EXPECT_EQ(OwnAccount().id, account);
}

TEST_F(Providers, TheSignUpFormSurvivesFailuresAndCancellingItSignsOut) {
    Intercept("firebase_signup", R"({"status": 7, "message": "Try tomorrow"})");
    Start();
    ContinueWith("Apple");
    Type("signUp > name", " Asha ");
    Type("signUp > mobile", "9876543210");
    Tap("terms");
    Tap("Create account");
    WaitToSee("alert > Try tomorrow");
    // The typed " Asha " is sent without its blanks, as both name and username, and the e-mail
    // comes from the provider.
    EXPECT_EQ(calls.at(0).body,
              "email=" + QUrl::toPercentEncoding(ConsentPrompt::DefaultEmail("Apple")) +
                  "&mobile_no=9876543210&name=Asha&app_version=1&referral_code=&username=Asha&platform=Android&"
                  "device_id=0123456789abcdef&fcm_token=&deviceName=Test%20phone&deviceModel=Model%20T&"
                  "os=Test%20OS%201&processorType=arm64&systemMemorySize=4096");
    Tap("OK");

    server->http.overrides["/api/firebase_signup"] = Reply("", 500);
    // Nothing is typed again, so this attempt also proves that the form outlived the first
    // refusal.
    Tap("Create account");
    WaitToSee("toast > The server answered with error 500");
    Back();
    EXPECT_FALSE(Auth().CurrentUser());
    EXPECT_TRUE(CanTap("guest"));
}

TEST_F(Providers, CancellingAProviderLeavesAUsableScreen) {
    Start();
    AcceptDisclaimers();
    Tap("Google");
    // The Back key closes the prompt silently, while its Cancel button below is reported as a
    // cancelled login.
    Back();
    EXPECT_TRUE(CanTap("guest"));
    EXPECT_FALSE(Sees("toast"));
    for (const char* provider : {"Facebook", "Apple"}) {
        Tap(provider);
        Tap("consent > Cancel");
        ExpectFailure("You cancelled login");
    }

    // The screen is started again so that it is built with the changed setting.
    Settings::Set("providers.appleSupported", false);
    Start();
    EXPECT_FALSE(Sees("Apple"));
}

TEST_F(Providers, TwoProfilesThatTakeWhatTheStandInOffersAreTwoPeople) {
    const auto offered = [this] { return Item("consent > email")->property("text").toString(); };
    Start();
    AcceptDisclaimers();
    Tap("Google");
    const QString asha = offered();
    Tap("consent > Continue");
    WaitToSee("passwordPanel > Set a password");
    // Five characters are one short of the least that the panel takes.
    Type("passwordPanel > password", "12345");
    Tap("passwordPanel > Continue");
    WaitToSee("passwordPanel > Use at least 6 characters.");
    Type("passwordPanel > password", "open sesame");
    Tap("passwordPanel > Continue");
    WaitToSee("signUp");
    const QString ashasIdentity = Auth().CurrentUser()->userId;

    profile = "ravi";
    Start();
    AcceptDisclaimers();
    Tap("Google");
    EXPECT_NE(offered(), asha);
    ContinueAsOffered("ravi's own");
    WaitToSee("signUp");
    EXPECT_NE(Auth().CurrentUser()->userId, ashasIdentity);

    Tap("signUp > close");
    Tap("Google");
    // Capitals must not make a second account: the panel asks for the existing password and shows
    // the address as first offered.
    Type("consent > email", asha.toUpper());
    Tap("consent > Continue");
    WaitToSee("passwordPanel > Enter your password");
    EXPECT_EQ(TextOf("passwordPanel > account"), asha);
    // The second guess is a valid password, but of the other account.
    for (const char* guess : {"open sesame!", "ravi's own"}) {
        Type("passwordPanel > password", guess);
        Tap("passwordPanel > Continue");
        WaitToSee("passwordPanel > Wrong password. Try again.");
        EXPECT_EQ(Item("passwordPanel > password")->property("text"), "");
    }
    // Back goes one step only, from the password to the choice of account.
    Back();
    EXPECT_TRUE(Sees("consent") && !Sees("passwordPanel"));
    Type("consent > email", "asha");
    Tap("consent > Continue");
    WaitToSee("consent > Enter a valid e-mail address.");
    Tap("consent > Cancel");
    EXPECT_TRUE(CanTap("guest"));
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(Providers, ThePromptTellsOfALockedPasswordAndOfAnEMailThatAnOlderAccountHolds) {
    // This identity is made on the server directly and has no password at the prompt. The player
    // is therefore asked to set one, and learns only afterwards that the e-mail is taken.
    const QString old = server->identities.Create("Asha");
    ASSERT_TRUE(server->identities.Link(old, "google.com", "old@google.example", "old@google.example"));
    Start();
    AcceptDisclaimers();
    Tap("Google");
    Type("consent > email", "old@google.example");
    Tap("consent > Continue");
    WaitToSee("passwordPanel > Set a password");
    Type("passwordPanel > password", "open sesame");
    Tap("passwordPanel > Continue");
    WaitToSee("consent > This e-mail belongs to an older account. Use another.");
    EXPECT_FALSE(Sees("passwordPanel"));

    Tap("consent > Cancel");
    Tap("Google");
    ContinueAsOffered("open sesame");
    WaitToSee("signUp");
    Tap("signUp > close");
    Tap("Google");
    Tap("consent > Continue");
    WaitToSee("passwordPanel > Enter your password");
    // Five wrong guesses lock the account, so that even the right password is refused at the
    // sixth.
    for (int guess = 0; guess < 5; ++guess) {
        Type("passwordPanel > password", "sesame");
        Tap("passwordPanel > Continue");
        // A refusal empties the field.
        WaitFor([this] { return Item("passwordPanel > password")->property("text") == ""; });
        EXPECT_TRUE(Sees("passwordPanel > Wrong password. Try again."));
    }
    Type("passwordPanel > password", "open sesame");
    Tap("passwordPanel > Continue");
    WaitToSee("passwordPanel > Too many wrong passwords. Try again later.");
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(Providers, ALinkToSomeoneElsesIdentityFailsAndKeepsThePlayer) {
    Start();
    // The Apple identity is created first and then left by closing the form, so it belongs to
    // somebody else when the guest tries to link it.
    ContinueWith("Apple");
    Tap("signUp > close");
    SignInAsGuest();
    const auto account = OwnAccount().id;
    int failures = 0;
    AuthManager::OnAccountLinkFailEvent.Add(&Stage::Instance(), [&] { ++failures; });

    Auth().LinkWithApple();
    ContinueAsOffered();
    WaitToSee("toast > Link Account encountered an error.");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Sees("loading"));

    Auth().ConfirmLinkConflict();
    WaitToSee("loading > Deleting existing account..");
    EXPECT_EQ(OwnAccount().id, account);
    EXPECT_TRUE(Auth().IsGuest());

    // Links again with the credential kept from the first attempt, without a new prompt. The
    // identity is still taken, hence the second failure.
    Auth().HandleDeleteUser();
    EXPECT_TRUE(Sees("loading > Linking again.."));
    WaitFor([&] { return failures == 2; });
    EXPECT_FALSE(Sees("loading"));
}

TEST_F(Providers, AKeptCredentialLinksAtTheSecondAttemptAndCanBeUnlinked) {
    SignInAsGuest();
    // The fault is the server's and not a conflict, so the kept credential can succeed once the
    // override is gone.
    server->http.overrides["/identitytoolkit.googleapis.com/v1/accounts:signInWithIdp"] = Reply("", 503);
    Auth().LinkFacebook();
    ContinueAsOffered();
    WaitToSee("toast > Link Account encountered an error.");

    server->http.overrides.clear();
    Auth().HandleDeleteUser();
    WaitFor([] { return Auth().HasFacebookProvider(); });
    EXPECT_FALSE(Sees("loading"));
    // Facebook is the only provider linked, so removing it makes the player a guest again.
    Auth().UnlinkAccount(ProviderId::Facebook);
    WaitFor([] { return Auth().IsGuest(); });
}

TEST_F(Providers, TheShareSheetCountsACopyAsShared) {
    Start();
    QList<bool> results;
    const auto share = [&] {
        Platform::shareSheet->Share(&Stage::Instance(), {"Code <b>42</b>"}, [&](bool shared) { results << shared; });
    };
    share();
    // The tags must appear as typed and not turn into bold text.
    EXPECT_EQ(TextOf("shareText"), "Code <b>42</b>");
    Back();
    EXPECT_EQ(device->clipboard, "");
    share();
    Tap("Copy");
    EXPECT_EQ(device->clipboard, "Code <b>42</b>");
    EXPECT_EQ(results, QList<bool>({false, true}));
}

TEST_F(Providers, ASharedLinkCountsAsCancelledUnlessItIsCopied) {
    Start();
    QList<bool> cancelled;
    for (const char* button : {"close", "Copy"}) {
        // This callback is told whether the player cancelled, the reverse of the share sheet's
        // shared: close gives true and Copy gives false.
        Platform::facebook->ShareLink(&Stage::Instance(), "Zerinth", "Join me",
                                      [&](bool result) { cancelled << result; });
        Tap(QString("shareSheet > ") + button);
    }
    EXPECT_EQ(cancelled, QList<bool>({true, false}));
    EXPECT_EQ(device->clipboard, "Join me");
}

TEST(AppleNonce, UsesAllOfItsSixtyFourCharactersAndHashesToHex) {
    EXPECT_EQ(AuthManager::GenerateNonce(32).size(), 32);
    const QString many = AuthManager::GenerateNonce(10000);
    // With 10000 draws each of 64 characters is expected about 156 times, so one missing by chance
    // is practically impossible.
    EXPECT_EQ(QSet<QChar>(many.begin(), many.end()).size(), 64);
    EXPECT_FALSE(many.contains('W'));
    EXPECT_THROW(AuthManager::GenerateNonce(0), std::invalid_argument);
    // This is the published SHA-256 test value for "abc", in lower-case hex.
    EXPECT_EQ(AuthManager::HashNonce("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
