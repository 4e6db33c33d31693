/*
 * Sends requests over local sockets to a scripted server and checks what the callers of Http and
 * RestClient are given. SetUp points the back end's address at that server, and TearDown restores
 * the settings and the default headers, which outlive a single test. Settle runs the event loop
 * until no request is in flight, so results are read only after it. Time limits are reached by
 * stepping the frame clock, once the request is known to have arrived.
 */
#include <gmock/gmock.h>

#include "engine/frame_clock.h"
#include "platform/rest_client.h"
#include "platform/settings.h"
#include "support/held_port.h"
#include "support/scripted_server.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct Table {
    // Stays empty when a reply brings no record, which is why a refusal reads "0||No money".
    QString code;
    JSON_FIELDS(code)
};

class Web : public testing::Test {
protected:
    void SetUp() override { Settings::Set("server.apiUrl", server.Url("/api/")); }

    void TearDown() override {
        Settings::RestoreDefaults();
        RestClient::SetDefaultHeaders({});
    }

    static void Settle() {
        // ASSERT_TRUE leaves only the function it stands in, and only one that returns nothing, so
        // Post goes on even if this fails.
        ASSERT_TRUE(ProcessEventsUntil([] { return Http::InFlight() == 0; }));
    }

    /// What the steps of one call were given.
    std::string Post(const QString& path, const Http::Form& form = {}) {
        // The steps add to the outcome instead of setting it, so a call that ran two steps would
        // show both. They write to this local, so Post has to settle before it returns.
        QString outcome;
        RestClient::Post<Table>(
            &owner, path, form,
            [&](const auto& reply) {
                // Giving both texts to one arg call fills %2 and %3 together, so a "%3" inside the
                // code would not be taken for a placeholder.
                outcome += QString("%1|%2|%3").arg(reply.status).arg(reply.data.code, reply.message);
            },
            [&](const QString& error) { outcome += "failed: " + error; });
        Settle();
        return outcome.toStdString();
    }

    ScriptedServer server;
    QObject owner;
};

TEST_F(Web, EachReplyReachesExactlyOneStep) {
    const std::string unreadable = "failed: The server's reply could not be read";
    // A status of 0 is a proper reply even if data is missing, "" or []. With status 1 a number as
    // data cannot be read, and neither can a body without a usable status. An error code such as
    // 500 fails the call whatever its body says.
    const std::tuple<int, const char*, std::string> cases[] = {
        {200, R"({"status": 1, "data": {"code": "AB12"}, "message": "ok"})", "1|AB12|ok"},
        {200, R"({"status": 0, "message": "No money"})", "0||No money"},
        {200, R"({"status": 0, "data": "", "message": "No money"})", "0||No money"},
        {200, R"({"status": 0, "data": [], "message": "No money"})", "0||No money"},
        {200, R"({"status": 1, "data": 5})", unreadable},
        {200, R"({"status": "fine"})", unreadable},
        {200, "{}", unreadable},
        {200, "<html>", unreadable},
        {500, R"({"status": 1})", "failed: The server answered with error 500"},
    };
    for (const auto& [status, body, outcome] : cases) {
        server.Answer("/api/table", body, status);
        EXPECT_EQ(Post("table"), outcome) << body;
    }

    const HeldPort nothingListens;
    Settings::Set("server.apiUrl", QString("http://127.0.0.1:%1/").arg(nothingListens.Number()));
    EXPECT_EQ(Post("table"), "failed: Cannot reach the server");
}

TEST_F(Web, FormsAreUrlEncodedInOrderUnlessTheyHoldAFile) {
    server.Answer("/api/form", R"({"status": 1})");
    Post("form", {{"z", "a+b &=₹"}, {"token", ""}, {"fee", 0}});
    EXPECT_THAT(server.requests[0].head.toStdString(), HasSubstr("application/x-www-form-urlencoded"));
    // The plus becomes %2B because a bare one means a space in a form. An empty value still sends
    // its name, and the fields keep their order: z, token, fee.
    EXPECT_EQ(server.requests[0].body, "z=a%2Bb%20%26%3D%E2%82%B9&token=&fee=0");

    // The length is given because the bytes include a zero, where a plain C string would end.
    const QByteArray picture("\x89PNG\0\r\n", 7);
    Post("form", {{"token", "t"}, {"picture", picture, "me\r\n\".png", "image/png"}});
    const auto& upload = server.requests[1];
    EXPECT_THAT(upload.head.toStdString(), HasSubstr("multipart/form-data"));
    EXPECT_THAT(upload.body.toStdString(), HasSubstr("name=\"token\"\r\n\r\nt\r\n"));
    // Line breaks and quotes in the name are escaped; left as they are, they would end the header
    // line or the name early.
    EXPECT_THAT(upload.body.toStdString(), HasSubstr("name=\"picture\"; filename=\"me%0D%0A%22.png\""));
    EXPECT_TRUE(upload.body.contains("image/png") && upload.body.contains(picture));
}

TEST_F(Web, DefaultHeadersGoToTheBackEndAndNowhereElse) {
    ScriptedServer other;
    RestClient::SetDefaultHeaders({{"Authorization", "Bearer old"}, {"Extra", "old"}});
    // The second call replaces the whole set, so "Extra" must be gone and not merged in.
    RestClient::SetDefaultHeaders({{"Authorization", "Bearer secret"}});

    // This redirect stays below /api/, so it is followed and the header goes along.
    server.Answer("/api/moved", "", 307, "Location: /api/here\r\n");
    server.Answer("/api/here", R"({"status": 1})");
    EXPECT_EQ(Post("moved"), "1||");
    EXPECT_THAT(server.requests.back().head.toStdString(), HasSubstr("Bearer secret"));
    EXPECT_THAT(server.requests.back().head.toStdString(), Not(HasSubstr("old")));

    // These are another server, the same server outside /api/, and a path that starts in /api/ but
    // leaves it through "..". Each must be refused before any request goes out.
    for (const QString& target : {other.Url("/api/here"), server.Url("/picture"), server.Url("/api/../picture")}) {
        server.Answer("/api/moved", "", 302, "Location: " + target.toUtf8() + "\r\n");
        EXPECT_EQ(Post("moved"), "failed: The server sent the request elsewhere");
    }
    EXPECT_TRUE(other.requests.empty());
    EXPECT_TRUE(server.RequestsTo("/picture").empty());

    server.Answer("/picture", "");
    // A plain Http request gets no default headers, even on the back end's own server.
    Http::Get(&owner, {server.Url("/picture")}, {});
    Settle();
    EXPECT_THAT(server.RequestsTo("/picture").at(0).head.toStdString(), Not(HasSubstr("secret")));
}

TEST_F(Web, OnlyWebAddressesAreFetched) {
    for (const char* address : {"file:///etc/passwd", "qrc:/config/local.json", "data:,text", ""}) {
        std::optional<Http::Response> response;
        Http::Get(&owner, {QUrl(address)}, [&](const auto& result) { response = result; });
        // The failure is never delivered during Get itself, so a caller can finish its own setup
        // first.
        EXPECT_FALSE(response);
        Settle();
        EXPECT_EQ(response.value().error, "Not a web address");
    }
}

TEST_F(Web, ASilentServerFailsTheRequestAfterThirtySecondsEvenWhileTheGameIsPaused) {
    std::optional<Http::Response> response;
    Http::Get(&owner, {server.Url("/silent")}, [&](const auto& result) { response = result; });
    // The request has to be on its way before the clock is stepped, or the test would not cover a
    // server that stays silent.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !server.requests.empty(); }));

    // A scale of 0 is a paused game, and the limit has to count on regardless. 29 seconds are not
    // enough, while 29 + 1.1 = 30.1 are.
    FrameClock::SetTimeScale(0);
    FrameClock::Step(29);
    EXPECT_FALSE(response);
    FrameClock::Step(1.1);
    // The scale is put back before the checks, so a failing one does not leave later tests paused.
    FrameClock::SetTimeScale(1);
    EXPECT_TRUE(response.value().IsNetworkError());
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(Web, AnAnswerThatTricklesInFailsOnceItsDeadlineHasPassed) {
    server.AnswerSlowly("/slow", "a body that comes a byte at a time");
    std::optional<Http::Response> response;
    Http::Get(&owner, {server.Url("/slow")}, [&](const auto& result) { response = result; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return !server.requests.empty(); }));

    FrameClock::SetTimeScale(0);
    // Up to six steps of 5 seconds make 30, with a byte arriving before each. A limit that started
    // again with every byte would never be reached.
    for (int second = 5; second <= 30 && !response; second += 5) {
        server.Trickle();
        ProcessEventsUntil([] { return false; }, 0.05);  // lets the byte arrive, as it would have before the step
        FrameClock::Step(5);
    }
    FrameClock::Step(0.1);
    FrameClock::SetTimeScale(1);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, "Request timeout");
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(Web, AnAnswerLargerThanTheLimitIsRefusedUnread) {
    // One byte over the default limit is refused; the second half sends exactly the limit, which
    // still passes.
    const QByteArray huge(Http::Request().maxBytes + 1, 'x');
    server.Answer("/huge", huge);
    std::optional<Http::Response> response;
    Http::Get(&owner, {server.Url("/huge")}, [&](const auto& result) { response = result; });
    Settle();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, "The server's answer is too large");
    EXPECT_TRUE(response->body.isEmpty());

    server.Answer("/huge", huge.left(Http::Request().maxBytes));
    response.reset();
    Http::Get(&owner, {server.Url("/huge")}, [&](const auto& result) { response = result; });
    Settle();
    EXPECT_TRUE(response.value().Succeeded());
}

TEST_F(Web, AReplyWhoseOwnerIsGoneNeverRuns) {
    server.Answer("/page", "text");
    auto shortLived = std::make_unique<QObject>();
    Http::Get(shortLived.get(), {server.Url("/page")}, [](const auto&) { FAIL(); });
    // The owner must go while the request is in flight, so the test waits until the server has
    // seen it.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !server.requests.empty(); }));
    shortLived.reset();
    // Destroying the owner takes the request away at once, with no event loop in between.
    EXPECT_EQ(Http::InFlight(), 0);

    // A callback may also destroy its own owner.
    shortLived = std::make_unique<QObject>();
    Http::Get(shortLived.get(), {server.Url("/page")}, [&](const auto&) { shortLived.reset(); });
    Settle();
    // This goes well past the 30 second limit, where a timer left over from the finished request
    // would still fire.
    FrameClock::Step(60);
    EXPECT_FALSE(shortLived);
}

}  // namespace
