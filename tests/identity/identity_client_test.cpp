#include "platform/identity/identity_client.h"

#include <gmock/gmock.h>

#include "engine/frame_clock.h"
#include "platform/identity/remote_config.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "server/local_server.h"
#include "support/printers.h"
#include "support/scripted_server.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum AuthResult::Outcome;

/// A client on a device whose storage outlives it.
class IdentityTest : public testing::Test {
protected:
    void TearDown() override { Settings::RestoreDefaults(); }

    void UseService(const QString& address) {
        Settings::Set("identity.url", address + "/identitytoolkit.googleapis.com");
        Settings::Set("identity.tokenUrl", address + "/securetoken.googleapis.com");
        Settings::Set("identity.configUrl", address);
        Restart();
    }

    void Restart() {
        client = std::make_unique<IdentityClient>(
            SessionStore{[this] { return stored; }, [this](const QString& text) { stored = text; }});
        client->StateChanged.Add(&owner, [this] { ++stateChanges; });
        client->TokenChanged.Add(&owner, [this](const QString&) { ++tokenChanges; });
    }

    static void Settle() {
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(ProcessEventsUntil([] { return Http::InFlight() == 0; }));
            FrameClock::Step(0.01);
        }
    }

    template <typename Operation, typename Argument>
    AuthResult Run(Operation operation, const Argument& argument) {
        std::optional<AuthResult> result;
        std::invoke(operation, *client, argument, [&](const AuthResult& outcome, auto... id) {
            result = outcome;
            ((verificationId = id), ...);
        });
        Settle();
        return result.value();
    }

    AuthResult SignIn(const Credential& credential) { return Run(&IdentityClient::SignIn, credential); }
    AuthResult Link(const Credential& credential) { return Run(&IdentityClient::Link, credential); }

    QString Token(bool forceRefresh = false) {
        std::optional<QString> token;
        client->Token(&owner, forceRefresh, [&](const QString& given) { token = given; });
        Settle();
        return token.value();
    }

    QString UserId() const { return client->CurrentUser() ? client->CurrentUser()->userId : QString(); }

    QObject owner;
    QString stored;
    QString verificationId;
    int stateChanges = 0;
    int tokenChanges = 0;
    std::unique_ptr<IdentityClient> client;
};

/// Against the service at ZERINTH_IDENTITY_URL, or else the local server. Every run makes new people.
class Service : public IdentityTest {
protected:
    void SetUp() override {
        if (address.isEmpty()) address = server.emplace().Url();
        UseService(address);
    }

    /// A service that is not ours takes a plain claim. Ours takes only what its stand-in provider vouches for.
    Credential Person(const QString& providerId) {
        const QString subject = providerId + digits;
        const QJsonObject person{{"sub", subject}, {"email", subject + "@example.com"}, {"name", "Asha & Co"}};
        const QString token = server ? Vouch(providerId, person) : QJsonDocument(person).toJson(QJsonDocument::Compact);
        return providerId == ProviderId::Facebook ? Credential::OAuth(providerId, {}, token)
                                                  : Credential::OAuth(providerId, token, {});
    }

    /// The stand-in provider's assertion for the person, who sets a password at the first sign-in.
    QString Vouch(const QString& providerId, const QJsonObject& person) {
        QString assertion;
        for (const bool newAccount : {true, false}) {
            const QJsonObject signIn{{"providerId", providerId},
                                     {"email", person["email"]},
                                     {"name", person["name"]},
                                     {"password", "open sesame"},
                                     {"newAccount", newAccount}};
            Http::PostJson(&owner, {address + "/stand-in/v1/accounts:signIn"}, signIn,
                           [&](const auto& reply) { assertion = Json::Document(reply.body)["assertion"].toString(); });
            Settle();
            if (!assertion.isEmpty()) break;
        }
        return assertion;
    }

    Credential PhoneCode(const QString& number) {
        EXPECT_TRUE(Run(&IdentityClient::SendVerificationCode, number).Succeeded());
        QString code;
        Http::Get(&owner, {address + "/emulator/v1/projects/demo-zerinth/verificationCodes"}, [&](const auto& reply) {
            for (const QJsonValue sent : Json::Document(reply.body)["verificationCodes"].toArray()) {
                if (sent["sessionInfo"] == verificationId) code = sent["code"].toString();
            }
        });
        Settle();
        return Credential::Phone(verificationId, code);
    }

    QString address = qEnvironmentVariable("ZERINTH_IDENTITY_URL");
    std::optional<Server::LocalServer> server;
    const QString digits = QString::number(QRandomGenerator::system()->bounded(qint64(6e9), qint64(1e10)));
};

TEST_F(Service, AGuestIsRestoredAtTheNextStartUntilTheySignOut) {
    EXPECT_EQ(Token(), "");
    ASSERT_TRUE(SignIn(Credential::Anonymous()).Succeeded());
    const QString guest = UserId();
    EXPECT_TRUE(client->CurrentUser()->IsAnonymous());
    EXPECT_EQ(stateChanges, 1);

    Restart();
    EXPECT_EQ(UserId(), guest);
    EXPECT_NE(Token(), "");

    client->SignOut();
    EXPECT_EQ(stateChanges, 2);
    EXPECT_EQ(Token(), "");
    EXPECT_EQ(stored, "");
}

TEST_F(Service, APhoneCodeMayBeTriedAgainAndBlanksDoNotMakeASecondAccount) {
    EXPECT_EQ(Run(&IdentityClient::SendVerificationCode, QString("12")).errorCode, "INVALID_PHONE_NUMBER");

    const Credential right = PhoneCode("+91 " + digits);
    EXPECT_EQ(SignIn(Credential::Phone(verificationId, "0")).errorCode, "INVALID_CODE");
    EXPECT_FALSE(client->CurrentUser());
    ASSERT_TRUE(SignIn(right).Succeeded());
    EXPECT_EQ(client->CurrentUser()->phoneNumber, "+91" + digits);

    const QString first = UserId();
    client->SignOut();
    ASSERT_TRUE(SignIn(PhoneCode("+91" + digits)).Succeeded());
    EXPECT_EQ(UserId(), first);
}

TEST_F(Service, LinkingKeepsTheUserAndIsRemembered) {
    SignIn(Credential::Anonymous());
    const auto user = client->CurrentUser();
    const QString id = UserId();
    ASSERT_TRUE(Link(Person(ProviderId::Facebook)).Succeeded());
    ASSERT_TRUE(Link(PhoneCode("+91" + digits)).Succeeded());
    EXPECT_EQ(client->CurrentUser(), user);
    EXPECT_EQ(stateChanges, 1);

    Restart();
    EXPECT_THAT(client->CurrentUser()->providerIds, UnorderedElementsAre(ProviderId::Facebook, ProviderId::Phone));
    ASSERT_TRUE(Run(&IdentityClient::Unlink, ProviderId::Phone).Succeeded());
    EXPECT_THAT(client->CurrentUser()->providerIds, ElementsAre(ProviderId::Facebook));

    client->SignOut();
    ASSERT_TRUE(SignIn(Person(ProviderId::Facebook)).Succeeded());
    EXPECT_EQ(UserId(), id);
}

TEST_F(Service, LinkingWhatAnotherAccountHoldsFailsAndLeavesTheUser) {
    ASSERT_TRUE(SignIn(Person(ProviderId::Google)).Succeeded());
    EXPECT_EQ(client->CurrentUser()->email, "google.com" + digits + "@example.com");
    EXPECT_EQ(client->CurrentUser()->displayName, "Asha & Co");
    ASSERT_TRUE(Link(PhoneCode("+91" + digits)).Succeeded());

    SignIn(Credential::Anonymous());
    const QString guest = UserId();
    EXPECT_EQ(Link(Person(ProviderId::Google)).errorCode, "FEDERATED_USER_ID_ALREADY_LINKED");
    EXPECT_EQ(Link(PhoneCode("+91" + digits)).outcome, Failed);
    EXPECT_EQ(UserId(), guest);
    EXPECT_TRUE(client->CurrentUser()->IsAnonymous());
}

TEST_F(Service, OnlyTheRightPasswordSignsIn) {
    const QString email = digits + "@example.com";
    ASSERT_TRUE(SignIn({"signUp", Credential::Password(email, "right one").body}).Succeeded());
    client->SignOut();
    EXPECT_EQ(SignIn(Credential::Password(email, "wrong one")).outcome, Failed);
    ASSERT_TRUE(SignIn(Credential::Password(email, "right one")).Succeeded());
    EXPECT_EQ(client->CurrentUser()->email, email);
}

TEST_F(Service, TheTokenIsRenewedBeforeItExpiresAndCallersAreAnsweredInOrder) {
    SignIn(Credential::Anonymous());
    FrameClock::Step(3000);
    EXPECT_NE(Token(), "");
    EXPECT_EQ(tokenChanges, 0);
    FrameClock::Step(400);
    Settle();
    EXPECT_EQ(tokenChanges, 1);

    QList<int> order;
    for (int caller = 0; caller < 4; ++caller) {
        client->Token(&owner, caller % 2,
                      [&, caller](const QString& token) { order << (token.isEmpty() ? -1 : caller); });
    }
    EXPECT_TRUE(order.isEmpty());
    Settle();
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(tokenChanges, 2);
}

TEST_F(Service, RepliesThatArriveAfterSigningOutBringNobodyBack) {
    SignIn(Credential::Anonymous());
    std::optional<QString> token;
    std::optional<AuthResult> link;
    client->Link(Person(ProviderId::Apple), [&](const AuthResult& result) { link = result; });
    FrameClock::Step(0.01);
    client->Token(&owner, true, [&](const QString& given) { token = given; });
    client->SignOut();
    Settle();

    EXPECT_EQ(token, "");
    EXPECT_EQ(link.value().outcome, Cancelled);
    EXPECT_FALSE(client->CurrentUser());
    EXPECT_EQ(stored, "");
}

class FaultyService : public IdentityTest {
protected:
    void SetUp() override {
        UseService(server.Url({}));
        server.Answer(signUp, R"({"idToken": "first", "refreshToken": "refresh", "expiresIn": "3600"})");
        server.Answer(lookup, R"({"users": [{"localId": "asha"}]})");
    }

    ScriptedServer server;
    const QByteArray signUp = "/identitytoolkit.googleapis.com/v1/accounts:signUp";
    const QByteArray lookup = "/identitytoolkit.googleapis.com/v1/accounts:lookup";
    const QByteArray refresh = "/securetoken.googleapis.com/v1/token";
};

TEST_F(FaultyService, AReplyWithoutATokenOrAUserIsAFailure) {
    server.Answer(lookup, R"({"users": []})");
    EXPECT_EQ(SignIn(Credential::Anonymous()).outcome, Failed);

    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"errorMessage": "EMAIL_EXISTS"})", "EMAIL_EXISTS"},
        {200, R"({"needConfirmation": true, "localId": "asha"})", "CREDENTIAL_IN_USE"},
        {200, R"({"idToken": 5, "refreshToken": 5})", ""},
        {200, "<html>", ""},
        {400, R"({"error": {"code": 400, "message": "TOO_MANY_ATTEMPTS : Try later"}})", "TOO_MANY_ATTEMPTS"},
        {503, "", ""},
    };
    for (const auto& [status, body, code] : cases) {
        server.Answer(signUp, body, status);
        const AuthResult result = SignIn(Credential::Anonymous());
        EXPECT_EQ(result.outcome, Failed) << body;
        EXPECT_EQ(result.errorCode, code) << body;
        EXPECT_FALSE(result.error.isEmpty() || result.error.contains(Settings::Text("identity.apiKey"))) << body;
    }
    EXPECT_FALSE(client->CurrentUser());
}

TEST_F(FaultyService, AnOutageKeepsTheUserAndOnlyARefusalSignsThemOut) {
    ASSERT_TRUE(SignIn(Credential::Anonymous()).Succeeded());
    server.Answer(refresh, "", 503);
    EXPECT_EQ(Token(true), "");
    FrameClock::Step(3500);
    EXPECT_EQ(Token(), "first");
    FrameClock::Step(200);
    EXPECT_EQ(Token(), "");
    EXPECT_EQ(UserId(), "asha");

    server.Answer(refresh, R"({"error": {"code": 400, "message": "USER_DISABLED"}})", 400);
    EXPECT_EQ(Token(), "");
    EXPECT_FALSE(client->CurrentUser());
    EXPECT_EQ(stored, "");
}

TEST_F(FaultyService, RemoteValuesApplyOnceActivatedAndFallBackToTheDefaults) {
    const QByteArray path = "/v1/projects/demo-zerinth/namespaces/firebase:fetch";
    RemoteConfig config;
    config.SetDefaults({{"release", "0.0.0"}, {"closed", "0"}});
    const auto fetch = [&](const QByteArray& body) {
        server.Answer(path, body);
        std::optional<bool> succeeded;
        config.Fetch([&](bool result) { succeeded = result; });
        Settle();
        return succeeded.value();
    };

    EXPECT_TRUE(fetch(R"({"entries": {"closed": "TRUE", "odd": "perhaps"}})"));
    EXPECT_EQ(config.Boolean("closed"), false);
    config.Activate();
    EXPECT_EQ(config.Boolean("closed"), true);
    EXPECT_EQ(config.Boolean("odd"), std::nullopt);
    EXPECT_EQ(config.Text("release"), "0.0.0");

    EXPECT_FALSE(fetch("{"));
    EXPECT_TRUE(fetch("{}"));
    config.Activate();
    EXPECT_EQ(config.Boolean("closed"), false);
}

}  // namespace
