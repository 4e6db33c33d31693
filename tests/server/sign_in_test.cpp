/*
 * Drives a local server over HTTP from sign-in to game account: guests, passwords, phone codes and
 * provider identities, then the game API and the zone login that accept the resulting tokens. A
 * test typically gets an ID token through Identify, trades it for an account number at
 * /api/firebase_login, and reads the effects through further calls or straight from the server's
 * store. Step moves time on in seconds, by which the ages of tokens, codes and assertions are
 * measured. The helpers of SignInTest cover calls that the tests repeat.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "local_server_fixture.h"

namespace Server {
namespace {

class SignInTest : public LocalServerTest {
protected:
    // Trades a refresh token for a new ID token. The second argument is empty, so no ID token goes
    // along and the call still works once the old one has expired. The key in the address counts
    // too: another key gets API_KEY_INVALID.
    Reply Refresh(const QString& token) {
        return Post("/securetoken.googleapis.com/v1/token?key=local-key", {},
                    {{"grant_type", "refresh_token"}, {"refresh_token", token.toUtf8()}});
    }

    /// The body that signs in with a code just sent.
    QJsonObject SendCode(const QString& number) {
        const QJsonValue session = Identify("sendVerificationCode", {{"phoneNumber", number}})["sessionInfo"];
        // The code is read back from the list of pending codes, where the one just sent is taken
        // to be the last. A code sent to another number between the two calls would leave a
        // session and a code that do not belong together.
        const QJsonArray codes =
            Get("/emulator/v1/projects/demo-zerinth/verificationCodes")["verificationCodes"].toArray();
        return {{"sessionInfo", session}, {"code", codes.last()["code"]}};
    }

    // Asks for a game account for the identity behind the token. The user name holds a quote and
    // an SQL statement, so a sign-up also shows that such text is stored as mere text; the
    // referral test reads it back unchanged.
    Reply SignUp(const QString& token, const QByteArray& email, const QByteArray& mobile,
                 const QString& referral = {}) {
        return Post("/api/firebase_signup", token,
                    {{"email", email},
                     {"mobile_no", mobile},
                     {"username", "Asha'); DROP TABLE accounts; --"},
                     {"referral_code", referral.toUtf8()}});
    }
};

TEST_F(SignInTest, AGuestKeepsTheAccountAcrossARestartAndTheDataHoldsNoSecret) {
    const Reply tokens = Identify("signUp");
    const QString token = tokens["idToken"].toString(), refreshToken = tokens["refreshToken"].toString();
    // A guest's first login creates the account and returns its number in "data", which is
    // compared again after the restart.
    const Reply first = Post("/api/firebase_login", token);
    ASSERT_EQ(first.Status(), 1);
    Identify("signUp", {{"email", "a@b.in"}, {"password", "open sesame"}});
    StandIn("apple.com", "a@b.in", "close sesame", true);

    QByteArray stored;
    // Gathers the files at the top of the server's folder into one buffer; the iterator does not
    // enter subfolders.
    for (QDirIterator files(folder.path(), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
        stored += file.readAll();
    }
    // Proves that the identities are among the bytes just read. Without it, the search for secrets
    // would pass on an empty folder too.
    EXPECT_TRUE(stored.contains("a@b.in"));
    for (const QString& secret : {token, refreshToken, QString("open sesame"), QString("close sesame")}) {
        EXPECT_FALSE(stored.contains(secret.toUtf8()));
    }

    Restart();
    // The refresh token from before the restart must still be honoured and lead to the same
    // account number, with its opening 1000 untouched.
    const Player again{Refresh(refreshToken)["id_token"].toString(), first["data"].toInt()};
    EXPECT_EQ(Post("/api/firebase_login", again.token)["data"].toInt(), again.id);
    EXPECT_EQ(WalletsOf(again), Wallets{1000});
    EXPECT_EQ(Identify("signInWithPassword", {{"email", "a@b.in"}, {"password", "open sesame"}}).httpStatus, 200);
    // The server can still tell a wrong password from the right one, although its files do not
    // hold the password in plain.
    EXPECT_EQ(Identify("signInWithPassword", {{"email", "a@b.in"}, {"password", "x"}}).Refusal(), "INVALID_PASSWORD");
    EXPECT_EQ(StandIn("apple.com", "a@b.in", "close sesame").httpStatus, 200);
}

TEST_F(SignInTest, TokensExpireAndServeOnlyTheirOwnPurpose) {
    const Reply tokens = Identify("signUp");
    const QString token = tokens["idToken"].toString(), refreshToken = tokens["refreshToken"].toString();
    // The two kinds of token are swapped here: each is genuine, but is refused where the other
    // belongs.
    EXPECT_EQ(Refresh(token).Refusal(), "INVALID_REFRESH_TOKEN");
    EXPECT_EQ(Identify("lookup", {{"idToken", refreshToken}}).Refusal(), "INVALID_ID_TOKEN");
    EXPECT_EQ(Post("/securetoken.googleapis.com/v1/token?key=other", {}).Refusal(), "API_KEY_INVALID");

    // An ID token lives for 3600 seconds. At 3599 it still logs in; one second later the identity
    // calls, the game API and the zone each refuse it. The refresh token outlives that hour and
    // gives a new ID token that the zone takes.
    Step(3599);
    EXPECT_EQ(Post("/api/firebase_login", token).Status(), 1);
    Step(1);
    EXPECT_EQ(Identify("lookup", {{"idToken", token}}).Refusal(), "TOKEN_EXPIRED");
    EXPECT_EQ(Post("/api/firebase_login", token).httpStatus, 401);
    EXPECT_NE(Connect(token).loginError, 0);
    EXPECT_EQ(Connect(Refresh(refreshToken)["id_token"].toString()).loginError, 0);
}

TEST_F(SignInTest, EveryCallThatTouchesAnAccountWantsItsToken) {
    // A genuine token, but its identity has not been to /api/firebase_login, so there is no
    // account behind it. It must be refused just like a missing or a forged one.
    const QString withoutAccount = Identify("signUp")["idToken"].toString();
    for (const QString& token : {QString(), QString("forged"), withoutAccount}) {
        EXPECT_EQ(Get("/api/offer/offer_history", token).httpStatus, 401);
        // These paths take a POST, unlike the offer history above. The list is written by hand, so
        // a new call that touches an account is checked only once it is added here.
        for (const char* path : {"offer/join_table_offer", "game/create_table", "game/create_rummy_private_room",
                                 "profile_update", "kyc_document", "withdrawal_request", "withdrawl_history",
                                 "transactions_history", "game_history", "rummy/game_history", "referral_records"}) {
            EXPECT_EQ(Post(QString("/api/") + path, token).httpStatus, 401) << path;
        }
        EXPECT_NE(Connect(token).loginError, 0);
    }
    // Sign-up is tried with the forged token alone, because an identity without an account is just
    // what it has to accept.
    EXPECT_EQ(SignUp("forged", "a@b.in", "9876543210").httpStatus, 401);
}

TEST_F(SignInTest, APhoneCodeWorksOnceAndCannotBeGuessed) {
    const QJsonObject right = SendCode("+919876543210");
    // One wrong code does not end the session: the right one still works in the next call.
    EXPECT_EQ(Identify("signInWithPhoneNumber", {{"sessionInfo", right["sessionInfo"]}, {"code", "0"}}).Refusal(),
              "INVALID_CODE");
    const QJsonValue id = Identify("signInWithPhoneNumber", right)["localId"];
    ASSERT_TRUE(id.isString());
    // The success above has used the session up, so the very same body now fails.
    EXPECT_EQ(Identify("signInWithPhoneNumber", right).Refusal(), "INVALID_SESSION_INFO");
    // A new code for the same number leads back to the same identity and does not make a second
    // one.
    EXPECT_EQ(Identify("signInWithPhoneNumber", SendCode("+919876543210"))["localId"], id);

    const QJsonObject guessed = SendCode("+919876543210");
    // Five tries without a code count as wrong guesses and use the session up, so that even the
    // right code fails afterwards.
    for (int guess = 0; guess < 5; ++guess)
        Identify("signInWithPhoneNumber", {{"sessionInfo", guessed["sessionInfo"]}});
    EXPECT_EQ(Identify("signInWithPhoneNumber", guessed).Refusal(), "INVALID_SESSION_INFO");

    const QJsonObject late = SendCode("+919876543210");
    // This is the number's fourth code with no step of time in between, still within the five it
    // may get, so the refusal below comes from the code's age of 600 seconds.
    Step(600);
    EXPECT_EQ(Identify("signInWithPhoneNumber", late).Refusal(), "INVALID_SESSION_INFO");
    EXPECT_EQ(Identify("sendVerificationCode", {{"phoneNumber", "+91abc"}}).Refusal(), "INVALID_PHONE_NUMBER");
}

TEST_F(SignInTest, ANumberGetsAFewCodesAWhileAndOnlyItsNewestCounts) {
    const auto send = [this](const char* number) {
        return Identify("sendVerificationCode", {{"phoneNumber", number}});
    };
    // Lists the numbers that have a code waiting, sorted so that the comparisons do not depend on
    // the order in which the server lists them.
    const auto pending = [this] {
        QStringList numbers;
        for (const QJsonValue code :
             Get("/emulator/v1/projects/demo-zerinth/verificationCodes")["verificationCodes"].toArray()) {
            numbers << code["phoneNumber"].toString();
        }
        numbers.sort();
        return numbers;
    };
    const QJsonObject older = SendCode("+919876543210");
    // The second code replaces the first: the older session is refused at once, and the number is
    // listed once although two codes went out.
    const QJsonObject newest = SendCode("+919876543210");
    EXPECT_EQ(Identify("signInWithPhoneNumber", older).Refusal(), "INVALID_SESSION_INFO");
    SendCode("+919800000000");
    EXPECT_EQ(pending(), QStringList({"+919800000000", "+919876543210"}));

    // Two codes went out at minute 0, so the count starts at 2: the third, fourth and fifth follow
    // at minutes 1, 2 and 3. The request at minute 4 would be the sixth within ten minutes and is
    // refused. The steps between them also make the codes drop out of the count at different
    // times.
    for (int resend = 2; resend < 5; ++resend) {
        Step(60);
        EXPECT_TRUE(send("+919876543210")["sessionInfo"].isString()) << resend;
    }
    Step(60);
    EXPECT_EQ(send("+919876543210").Refusal(), "TOO_MANY_ATTEMPTS_TRY_LATER");
    EXPECT_TRUE(send("+919800000000")["sessionInfo"].isString()) << "another number is not held up";
    // The refused request has not taken away the code that was sent before it.
    EXPECT_EQ(pending(), QStringList({"+919800000000", "+919876543210"}));

    // At minute 4 this code is too young to have expired. It fails because later ones have
    // replaced it.
    EXPECT_EQ(Identify("signInWithPhoneNumber", newest).Refusal(), "INVALID_SESSION_INFO");

    // Ten minutes on, the two codes of the first minute no longer count.
    Step(6 * 60);
    // At minute 10 the codes of minutes 1, 2 and 3 still count, which leaves room for two more
    // before the limit of five is reached again.
    for (int resend = 0; resend < 2; ++resend) EXPECT_TRUE(send("+919876543210")["sessionInfo"].isString()) << resend;
    EXPECT_EQ(send("+919876543210").Refusal(), "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST_F(SignInTest, AProviderVouchesOnlyForWhoeverHasThePasswordOfTheAccount) {
    // Five characters are too few; the six of "sesame" are accepted further down.
    EXPECT_EQ(StandIn("google.com", "Asha@B.in ", "12345", true).Refusal(), "WEAK_PASSWORD");
    EXPECT_EQ(StandIn("google.com", "asha", "open sesame", true).Refusal(), "INVALID_EMAIL");
    // Without the last argument the call signs in to an existing account at the provider, and
    // there is none yet.
    EXPECT_EQ(StandIn("google.com", "asha@b.in", "open sesame").Refusal(), "EMAIL_NOT_FOUND");
    // The address goes in with capitals and a blank at the end, and comes out trimmed and in lower
    // case. Otherwise one address could lead to several identities, one for each spelling.
    const QByteArray assertion =
        StandIn("google.com", "Asha@B.in ", "open sesame", true)["assertion"].toString().toUtf8();
    const Reply asha = Identify("signInWithIdp", Idp("google.com", assertion));
    ASSERT_EQ(asha["email"], "asha@b.in");
    const auto isRegistered = [&](const QString& provider, const QString& email) {
        const QJsonObject body{{"providerId", provider}, {"email", email}};
        return Await(network.post(To("/stand-in/v1/accounts:lookup", {}, "application/json"),
                                  QJsonDocument(body).toJson()))["registered"];
    };
    EXPECT_EQ(isRegistered("google.com", "ASHA@b.in"), true);
    // Accounts are kept for each provider apart, so an address known to one is unknown to the
    // other.
    EXPECT_EQ(isRegistered("facebook.com", "asha@b.in"), false);

    // Someone who knows her e-mail address, but not her password.
    EXPECT_EQ(StandIn("google.com", "asha@b.in", "open sesame!").Refusal(), "INVALID_PASSWORD");
    // Asking for a new account does not replace the password that the address already has at this
    // provider.
    EXPECT_EQ(StandIn("google.com", "asha@b.in", "their own", true).Refusal(), "EMAIL_EXISTS");
    const QByteArray claim = QJsonDocument(QJsonObject{{"sub", "asha@b.in"}, {"email", "asha@b.in"}}).toJson();
    // Encodes a part of an assertion as a JSON Web Token does, in base64url without padding, so
    // that the altered ones keep the right form.
    const auto encode = [](const QByteArray& bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    QList<QByteArray> ravis =
        StandIn("google.com", "ravi@b.in", "sesame", true)["assertion"].toString().toUtf8().split('.');
    // Split at the dots, an assertion is header, payload and signature. Ravi's payload is
    // rewritten to name asha while his signature stays, so the signature no longer fits what it
    // covers.
    ravis[1] = encode(QByteArray::fromBase64(ravis[1], QByteArray::Base64UrlEncoding).replace("ravi@", "asha@"));
    // Her real payload under a header that names no algorithm, with nothing after the last dot.
    // What it claims is true, and still it must be refused.
    const QByteArray unsigned_ = encode(R"({"alg":"none"})") + '.' + assertion.split('.')[1] + '.';
    // The first three name her without a fitting signature. The last two use her genuine
    // assertion, but with a provider that it was not issued for.
    const std::pair<const char*, QJsonObject> forgeries[] = {
        {"a claim of her identity", Idp("google.com", claim)},
        {"another's assertion, renamed", Idp("google.com", ravis.join('.'))},
        {"her assertion, unsigned", Idp("google.com", unsigned_)},
        {"her assertion for another provider", Idp("facebook.com", assertion)},
        {"her assertion for no provider", Idp("password", assertion)},
    };
    for (const auto& [forgery, body] : forgeries) {
        const Reply reply = Identify("signInWithIdp", body);
        EXPECT_EQ(reply.Refusal(), "INVALID_IDP_RESPONSE") << forgery;
        EXPECT_NE(reply["localId"], asha["localId"]) << forgery;
    }

    const QByteArray again = StandIn("google.com", "asha@b.in", "open sesame")["assertion"].toString().toUtf8();
    EXPECT_EQ(Identify("signInWithIdp", Idp("google.com", again))["localId"], asha["localId"]);
    // The assertion that has just signed her in is refused at an age of 300 seconds.
    Step(300);
    EXPECT_EQ(Identify("signInWithIdp", Idp("google.com", again)).Refusal(), "INVALID_IDP_RESPONSE");
}

TEST_F(SignInTest, LinkingKeepsTheAccountAndNeverTakesAnothersCredential) {
    const Player guest = Guest(), other = Guest();
    // An ID token in the body turns the provider sign-in into a link to that token's identity. The
    // body is taken by value, so adding the token leaves the credential fit for a plain sign-in
    // later.
    const auto link = [&](const QString& token, QJsonObject body) {
        body["idToken"] = token;
        return Identify("signInWithIdp", body);
    };
    const QJsonObject facebook = Credential("facebook.com", "asha@b.in");
    EXPECT_EQ(link("forged", facebook).Refusal(), "INVALID_ID_TOKEN");
    EXPECT_EQ(link(guest.token, facebook).httpStatus, 200);
    // Signing in with the credential alone must now reach the guest's account, which proves that
    // the link added a way in and made no second account.
    const QString token = Identify("signInWithIdp", facebook)["idToken"].toString();
    EXPECT_EQ(Post("/api/firebase_login", token)["data"].toInt(), guest.id);

    const QJsonObject sameEmail = Credential("google.com", "asha@b.in");
    // Two refusals for two reasons: this credential already belongs to the guest, while the Google
    // one is not linked yet but carries the guest's e-mail. A plain sign-in with the latter gives
    // no token either.
    EXPECT_EQ(link(other.token, facebook).Refusal(), "FEDERATED_USER_ID_ALREADY_LINKED");
    EXPECT_EQ(link(other.token, sameEmail).Refusal(), "EMAIL_EXISTS");
    EXPECT_TRUE(Identify("signInWithIdp", sameEmail)["idToken"].isUndefined());

    // Facebook was the one provider linked, so once it is removed the lookup leaves the provider
    // list out altogether and does not send an empty one.
    Identify("update", {{"idToken", token}, {"deleteProvider", QJsonArray{"facebook.com"}}});
    EXPECT_TRUE(Identify("lookup", {{"idToken", token}})["users"][0]["providerUserInfo"].isUndefined());
}

TEST_F(SignInTest, AProviderIdentitySignsUpAndAReferralPaysBothSidesOnce) {
    const Player referrer = Guest();
    const QString code = server->store.accounts.Find(referrer.id)->referralCode;
    const QString token = Identify("signInWithIdp", Credential("google.com", "g1@b.in"))["idToken"].toString();

    // Each of these sign-ups has one bad field: the address, the mobile number, then the referral
    // code. Status 2 from the login afterwards shows that they have left no account behind.
    EXPECT_EQ(SignUp(token, "not an address", "9876543210").Status(), 0);
    EXPECT_EQ(SignUp(token, "a@b.in", "12345").Status(), 0);
    EXPECT_EQ(SignUp(token, "a@b.in", "9876543210", "' OR '1'='1").Status(), 0);
    EXPECT_EQ(Post("/api/firebase_login", token).Status(), 2);

    // The same sign-up is sent twice and succeeds twice, but the bonus of 10 is paid once; a
    // second payment would show as 20 in the third wallet. The code goes in lower case, which must
    // not matter.
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(SignUp(token, "a@b.in", "9876543210", code.toLower()).Status(), 1);
    const Player player{token, Post("/api/firebase_login", token)["data"].toInt()};
    EXPECT_EQ(WalletsOf(player), (Wallets{1000, 0, 10}));
    EXPECT_EQ(WalletsOf(referrer), (Wallets{1000, 0, 10}));
    // The referrer sees the name just as it was entered, quote included. The numbers in the row
    // are strings.
    const QJsonObject row{{"name", "Asha'); DROP TABLE accounts; --"},
                          {"numeric_id", QString::number(player.id)},
                          {"matches", "0"},
                          {"amount", "10"}};
    EXPECT_EQ(Post("/api/referral_records", referrer.token).Rows(), QJsonArray{row});
}

TEST_F(SignInTest, ANameIsCutToASensibleLengthAndLosesControlCharactersWhereverItEnters) {
    const auto text = [](const char16_t* utf16) { return QString::fromUtf16(utf16); };
    // Pairs each name with what must be left of it. The limit is 40 UTF-16 units: 39 letters and
    // an emoji of two units make 41, and since half an emoji is no character, all of it goes and
    // 39 letters stay. A tab and \x85 turn into blanks, while \x01, \x7f and \x1b vanish without
    // leaving a gap. That literal is written in pieces because a hex escape takes in the hex
    // digits after it: \x7fa would be one character.
    const std::pair<QString, QString> names[] = {
        {QString(1'000'000, 'x'), QString(40, 'x')},
        {text(u" Asha\tRao\r\n"), "Asha Rao"},
        {text(u"A\x01"
              u"sh\x7f"
              u"a\x85"
              u"Rao\x1b"),
         "Asha Rao"},
        {text(u"\u202eoahc\u202c Ravi\u2066"), "oahc Ravi"},
        // Marks that show nothing, and the tags that spell a hidden text.
        {text(u"A\u200bsha\u200d \u200eR\u200fa\u061co\U000E0041\U000E007F\ufeff"), "Asha Rao"},
        {text(u"\u200b\u200d Asha \u2060"), "Asha"},
        // No character is cut in two.
        {QString(39, 'a') + text(u"\U0001F600"), QString(39, 'a')},
        {text(u"\u0928\u092e\u0938\u094d\u0924\u0947 \U0001F600"),
         text(u"\u0928\u092e\u0938\u094d\u0924\u0947 \U0001F600")},
    };
    // Sends each name by three ways, as a guest's display name, through a provider and as the user
    // name of a sign-up, and expects the same result from each.
    for (size_t i = 0; i < std::size(names); ++i) {
        const auto& [name, kept] = names[i];
        const Reply guest = Identify("signUp", {{"displayName", name}});
        EXPECT_EQ(guest["displayName"].toString(), kept) << "guest " << i;
        EXPECT_EQ(Identify("lookup", {{"idToken", guest["idToken"]}})["users"][0]["displayName"].toString(), kept) << i;

        // Each name needs an address of its own, because a new provider account under a used
        // address is refused.
        const QString email = QString("n%1@b.in").arg(i);
        const QJsonObject body{{"providerId", "google.com"},
                               {"email", email},
                               {"password", "open sesame"},
                               {"newAccount", true},
                               {"name", name}};
        // Posted directly, as the StandIn calls in the other tests pass no name.
        const Reply standIn = Await(
            network.post(To("/stand-in/v1/accounts:signIn", {}, "application/json"), QJsonDocument(body).toJson()));
        const Reply idp = Identify("signInWithIdp", Idp("google.com", standIn["assertion"].toString().toUtf8()));
        EXPECT_EQ(idp["displayName"].toString(), kept) << "provider " << i;

        const QString token = idp["idToken"].toString();
        // The mobile number is the same in each round, and sign-up accepts that.
        ASSERT_EQ(Post("/api/firebase_signup", token,
                       {{"email", email.toUtf8()}, {"mobile_no", "9876543210"}, {"username", name.toUtf8()}})
                      .Status(),
                  1);
        const AccountId account = Post("/api/firebase_login", token)["data"].toInt();
        EXPECT_EQ(server->store.accounts.Find(account).value().name, kept) << "sign-up " << i;
    }

    // Marks alone are no name, so the account is called after its kind.
    const Reply marks = Identify("signUp", {{"displayName", text(u"\u200b\u200e \U000E0041\u061c")}});
    EXPECT_FALSE(marks["displayName"].isString());
    const AccountId guest = Post("/api/firebase_login", marks["idToken"].toString())["data"].toInt();
    // The anchors hold the pattern to the whole name, so a mark left at either end would fail.
    EXPECT_TRUE(QRegularExpression(R"(\AGuest [0-9]{4}\z)").match(server->store.accounts.Find(guest)->name).hasMatch());
}

TEST_F(SignInTest, AnEMailWithABlankOrAControlCharacterIsRefused) {
    const QString token = Identify("signInWithIdp", Credential("google.com", "g1@b.in"))["idToken"].toString();
    // Addresses are refused where names are tidied: a blank or an unseen mark inside one is an
    // error. The literal with \x01 is in two pieces because the b after it is a hex digit and
    // would join the escape.
    for (const QString email : {"as\tha@b.in", "as ha@b.in",
                                "asha@\x01"
                                "b.in",
                                "asha@b.in\x7f", "asha\u2028@b.in", "as\u200bha@b.in", "asha@b.in\u200f",
                                "asha@b\u2060.in", "asha\ufeff@b.in"}) {
        EXPECT_EQ(StandIn("google.com", email, "open sesame", true).Refusal(), "INVALID_EMAIL") << email.toStdString();
        EXPECT_EQ(Identify("signUp", {{"email", email}, {"password", "open sesame"}}).Refusal(), "INVALID_EMAIL")
            << email.toStdString();
        EXPECT_EQ(SignUp(token, email.toUtf8(), "9876543210").Status(), 0) << email.toStdString();
    }
    // The same token and mobile number pass with a plain address, so it was the address that
    // caused the refusals above.
    EXPECT_EQ(SignUp(token, "asha@b.in", "9876543210").Status(), 1);
}

TEST_F(SignInTest, ALinkMadeBeforeTheProvidersKeptPasswordsIsNotHandedToWhoeverSetsOne) {
    // Links of that time named an e-mail that the provider had not checked.
    const QString old = server->identities.Create("Asha");
    ASSERT_TRUE(server->identities.Link(old, "google.com", "asha@b.in", "asha@b.in", "Asha"));

    const Reply claim = StandIn("google.com", "asha@b.in", "their own", true);
    // Choosing a password now must not open the identity that was linked earlier. The claim leaves
    // nothing behind either: the sign-in with that password below finds no such e-mail.
    EXPECT_EQ(claim.Refusal(), QString("FEDERATED_USER_ID_ALREADY_LINKED"));
    EXPECT_NE(Identify("signInWithIdp", Idp("google.com", claim["assertion"].toString().toUtf8()))["localId"], old);
    EXPECT_EQ(StandIn("google.com", "asha@b.in", "their own").Refusal(), QString("EMAIL_NOT_FOUND"));

    // Elsewhere the e-mail may have a password, which does not sign in to the old identity.
    const Reply facebook = Identify("signInWithIdp", Credential("facebook.com", "asha@b.in"));
    // The same e-mail from another provider gets a request for confirmation and no token, and the
    // Google link still leads to the old identity.
    EXPECT_EQ(facebook["needConfirmation"], true);
    EXPECT_TRUE(facebook["idToken"].isUndefined());
    EXPECT_EQ(server->identities.FindByProvider("google.com", "asha@b.in").value().id, old);
}

TEST_F(SignInTest, TheGatesFollowTheSettings) {
    const Player player = Guest();
    const QString config = "/firebaseremoteconfig.googleapis.com/v1/projects/demo-zerinth/namespaces/firebase:fetch";
    const auto checkState = [&](const char* latitude, const char* longitude) {
        return Post("/api/check_state", {}, {{"latitude", latitude}, {"longitude", longitude}});
    };
    // Both gates are open at first, so what changes below is due to the settings.
    EXPECT_EQ(Get("/api/app_version")["data"]["undermaintenance"], "N");
    EXPECT_EQ(checkState("19.5", "72.5").Status(), 1);

    // The settings are changed on the running server and show in the next requests, without a
    // restart.
    server->settings.maintenanceNote = "Back at noon";
    server->settings.newestVersionCode = 2;
    server->settings.remoteConfig["latest_release"] = "2.0";
    // Longitude is x and latitude is y, so this covers longitudes 72 to 73 and latitudes 19 to 20.
    // The point at latitude 19.5 and longitude 72.5 lies inside; with the two numbers swapped it
    // lies outside, which catches a mix-up of the axes.
    server->settings.refusedRegion = QRectF(72, 19, 1, 1);
    const QJsonValue version = Get("/api/app_version")["data"];
    EXPECT_EQ(version["undermaintenance"], "Y");
    EXPECT_EQ(version["note"], "Back at noon");
    EXPECT_EQ(version["version_code_android"], 2);
    EXPECT_EQ(Connect(player.token).loginError, 203);
    EXPECT_EQ(Post(config + "?key=local-key", {})["entries"]["latest_release"], "2.0");
    EXPECT_EQ(checkState("19.5", "72.5").Status(), 0);
    EXPECT_EQ(checkState("72.5", "19.5").Status(), 1);
}

TEST_F(SignInTest, APathCanBeMadeToFailOrStaySilent) {
    // A response given here replaces the path's own answer. An empty optional, as below, leaves
    // the request without any answer.
    server->http.overrides["/probe"] = Response{503, "down"};
    EXPECT_EQ(Get("/probe").httpStatus, 503);

    server->http.overrides["/probe"] = std::nullopt;
    QNetworkRequest impatient = To("/probe");
    // Without this limit the loop below would not end. After 100 ms Qt aborts the transfer and
    // emits finished for that as well, with OperationCanceledError.
    impatient.setTransferTimeout(100);
    QNetworkReply* reply = network.get(impatient);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);

    server->http.overrides.clear();
    EXPECT_EQ(Get("/probe").httpStatus, 200);
}

}  // namespace
}  // namespace Server
