/*
 * Tests the server's HTTP port with bytes written straight to sockets, because the requests have
 * to be malformed, cut short or sent several at a time. The tests cover which requests are
 * refused, the order of the answers on one connection, and when a connection is kept or closed.
 * Most follow one pattern: open a socket, write, then process events until enough status lines
 * have arrived or the connection has closed. Time passes for the server only through `Step`.
 */
#include <QRegularExpression>
#include <QTcpSocket>

#include "local_server_fixture.h"
#include "support/scripted_server.h"

namespace Server {
namespace {

class HttpServerTest : public LocalServerTest {
protected:
    std::unique_ptr<QTcpSocket> Open() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server->settings.httpPort);
        // This tells only that the system has made the connection. The server may count it later,
        // so tests that depend on the number wait for `Connections()`.
        EXPECT_TRUE(socket->waitForConnected(10'000));
        return socket;
    }

    /// The statuses of what has come back, once there are `count` or the connection has closed.
    static QList<int> Statuses(QTcpSocket& socket, qsizetype count) {
        static const QRegularExpression statusLine("HTTP/1.1 (\\d{3}) ");
        QList<int> statuses;
        ProcessEventsUntil([&] {
            statuses.clear();
            // Peeking leaves the bytes in the socket, so every look starts from the first answer.
            // Callers therefore pass and compare the total since the socket was opened, such as 2
            // and then 3 after one more request.
            for (const auto& match : statusLine.globalMatch(socket.peek(socket.bytesAvailable()))) {
                statuses << match.captured(1).toInt();
            }
            return statuses.size() >= count || socket.state() == QAbstractSocket::UnconnectedState;
        });
        return statuses;
    }

    static bool Closes(QTcpSocket& socket) {
        return ProcessEventsUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    // Only builds the bytes of a request and sends nothing; within this class it hides the
    // fixture's function of the same name.
    static QByteArray Post(const QString& path, const QByteArray& body) {
        return "POST " + path.toUtf8() + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body;
    }
};

TEST_F(HttpServerTest, AMalformedHeadOrABodyOverTheLimitOrOfUnknownLengthIsRefusedBeforeItIsRead) {
    const QByteArray head = "POST /probe HTTP/1.1\r\nHost: x\r\n", lookup = "GET /probe HTTP/1.1\r\nHost: x\r\n";
    const std::pair<QByteArray, int> cases[] = {
        {head + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 411},
        // A bare LF ends a line, and so a head, for the parser behind the guard.
        {lookup + "Transfer-Encoding: chunked\r\n\n5\r\nhello\r\n0\r\n\r\n", 400},
        {lookup + "Transfer-Encoding: chunked\n\r\n5\r\nhello\r\n0\r\n\r\n", 400},
        {"GET /probe HTTP/1.1\nHost: x\n\n", 400},
        {head + "Content-Length: 99999999\r\n\n", 400},
        {head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", 400},
        {head + "Content-Length: -5\r\n\r\n", 400},
        {head + "Content-Length: 5\r\n 5\r\n\r\nhello", 400},
        {head + "X-Note: a\nContent-Length: 99999999\r\n\r\n", 400},
        {head + "X-Note: " + QByteArray(70'000, 'a'), 431},
    };
    for (const auto& [request, status] : cases) {
        // Each request needs a connection of its own, since a refusal ends the one it came on.
        const auto socket = Open();
        socket->write(request);
        EXPECT_EQ(Statuses(*socket, 1), QList{status}) << request.left(60).toStdString();
        EXPECT_TRUE(Closes(*socket));
    }

    // The refusal comes at once, and the body is read only to be dropped.
    const qint64 limit = server->settings.largestBody;
    const auto socket = Open();
    // Only the head is sent at first, so a 413 here cannot have waited for the body.
    socket->write(head + "Content-Length: " + QByteArray::number(limit + 1) + "\r\n\r\n");
    EXPECT_EQ(Statuses(*socket, 1), QList{413});
    socket->write(QByteArray(limit + 1, 'a'));
    EXPECT_TRUE(Closes(*socket));
}

TEST_F(HttpServerTest, AConnectionServesRequestAfterRequestUntilOneIsTooLarge) {
    const qint64 limit = server->settings.largestBody;
    const auto socket = Open();
    socket->write(Post("/probe", "hello") + "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(Statuses(*socket, 2), (QList{404, 200}));
    // A body of exactly the limit is let through to the handler, which answers 401 for want of a
    // token. One byte more is refused with 413 before that, and ends the connection.
    socket->write(Post("/api/profile_update", QByteArray(limit, 'a')));
    EXPECT_EQ(Statuses(*socket, 3), (QList{404, 200, 401}));
    socket->write(Post("/api/profile_update", QByteArray(limit + 1, 'a')));
    EXPECT_EQ(Statuses(*socket, 4), (QList{404, 200, 401, 413}));
    EXPECT_TRUE(Closes(*socket));
}

TEST_F(HttpServerTest, TheRequestsBeforeARefusedOneAreAnsweredFirst) {
    const QByteArray head = "POST /probe HTTP/1.1\r\nHost: x\r\n";
    const std::pair<QByteArray, int> refused[] = {
        {head + "Content-Length: 99999999\r\n\r\n", 413},
        {head + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 411},
        {head + "Content-Length: 5\n\r\nhello", 400},
    };
    for (const auto& [request, status] : refused) {
        const auto socket = Open();
        socket->write(Post("/probe", "hello") + "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n" + request);
        EXPECT_EQ(Statuses(*socket, 3), (QList{404, 200, status})) << request.left(60).toStdString();
    }

    // Also when an answer is made later.
    Response::Answer answer;
    // The handler hands its `Answer` to the test, which can so keep the request open. The refused
    // request is already on the wire by then, and its 413 must still come after the 201.
    server->http.Get("/later", [&](const Request&) {
        return Response::Later([&](Response::Answer given) { answer = std::move(given); });
    });
    const auto socket = Open();
    socket->write("GET /later HTTP/1.1\r\nHost: x\r\n\r\n" + refused[0].first);
    ASSERT_TRUE(ProcessEventsUntil([&] { return bool(answer); }));
    answer(Response{.status = 201});
    EXPECT_EQ(Statuses(*socket, 2), (QList{201, 413}));
}

TEST_F(HttpServerTest, IdleAndHalfSentConnectionsAreClosedAfterAMinuteWhileBusyOnesAreKept) {
    const QByteArray lookup = "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n";
    server->http.held = {"/held"};
    const auto silent = Open(), halfHead = Open(), halfBody = Open(), busy = Open(), waiting = Open();
    // Without its last two bytes the head lacks the empty line that ends it; the body below is one
    // byte short of its stated length.
    halfHead->write(lookup.chopped(2));
    halfBody->write(Post("/probe", "hello").chopped(1));
    waiting->write("GET /held HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(ProcessEventsUntil([&] { return server->http.Connections() == 5 && server->http.Unanswered() == 1; }));

    // The request at 30 seconds starts the busy connection's minute anew. At 59 seconds all five
    // are still open; at 61 the three that never completed a request are closed, while the busy
    // one has been idle for only 31.
    Step(30);
    busy->write(lookup);
    EXPECT_EQ(Statuses(*busy, 1), QList{200});
    Step(29);
    EXPECT_EQ(server->http.Connections(), 5);

    Step(2);
    for (QTcpSocket* idle : {silent.get(), halfHead.get(), halfBody.get()}) EXPECT_TRUE(Closes(*idle));
    busy->write(lookup);
    EXPECT_EQ(Statuses(*busy, 2), (QList{200, 200}));
    server->http.Release("/held");
    EXPECT_EQ(Statuses(*waiting, 1), QList{404}) << "a connection that is owed an answer is not idle";
    EXPECT_EQ(server->http.Connections(), 2);
}

TEST_F(HttpServerTest, AFullPortMakesRoomByClosingTheConnectionIdleLongestAndRefusesOnlyWhenAllAreOwedAnswers) {
    server->settings.mostConnections = 2;
    Restart();
    const Player players[] = {Guest(), Guest(), Guest()};
    // Signing up the guests leaves connections that the network manager keeps for reuse. They
    // would take up the two places, so they are dropped and seen to be gone first.
    network.clearConnectionCache();
    ASSERT_TRUE(ProcessEventsUntil([&] { return server->http.Connections() == 0; }));

    const QByteArray lookup = "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n";
    const auto first = Open(), second = Open();
    ASSERT_TRUE(ProcessEventsUntil([&] { return server->http.Connections() == 2; }));
    // The first connection is the older one, but its request after this pause makes the second the
    // one idle longest.
    Step(5);
    first->write(lookup);
    EXPECT_EQ(Statuses(*first, 1), QList{200});

    const auto third = Open();
    EXPECT_TRUE(Closes(*second)) << "idle since it opened, before the first's request";
    first->write(lookup);
    third->write(lookup);
    EXPECT_EQ(Statuses(*first, 2), (QList{200, 200}));
    EXPECT_EQ(Statuses(*third, 1), QList{200});

    server->http.held = {"/held"};
    for (QTcpSocket* waiting : {first.get(), third.get()}) waiting->write("GET /held HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(ProcessEventsUntil([&] { return server->http.Unanswered() == 2; }));
    const auto refused = Open();
    EXPECT_EQ(Statuses(*refused, 1), QList{503});
    EXPECT_TRUE(Closes(*refused));
    server->http.Release("/held");
    EXPECT_EQ(Statuses(*first, 3), (QList{200, 200, 404}));

    // The game connections keep to the same limit of two. Ann connects a second before Bob, so she
    // is the one to go when a third player arrives.
    RecordingClient& ann = Connect(players[0].token);
    Step(1);
    RecordingClient& bob = Connect(players[1].token);
    RecordingClient& beyond = Connect(players[2].token);
    EXPECT_TRUE(beyond.IsConnected() && bob.IsConnected());
    EXPECT_FALSE(ann.IsConnected()) << "the player idle longest, at no table, makes room";
    EXPECT_EQ(server->zone.OnlineUsers().size(), 2u);
    // An answer to a command shows that the newcomer is really served, not just connected.
    Command(beyond, "chips");
    EXPECT_EQ(beyond.Last("chips").GetInt("chips"), 1000);
}

TEST_F(HttpServerTest, HttpOneZeroAndConnectionCloseEndTheConnectionAfterTheAnswer) {
    // The flag says whether the connection must end. `Close` counts in any case and anywhere in
    // the list, even beside `Keep-Alive`, and HTTP/1.0 without a header closes too.
    const std::pair<QByteArray, bool> cases[] = {
        {"GET /probe HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", true},
        {"GET /probe HTTP/1.1\r\nHost: x\r\nConnection: Keep-Alive, Close\r\n\r\n", true},
        {"GET /probe HTTP/1.0\r\n\r\n", true},
        {"GET /probe HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n", false},
    };
    for (const auto& [request, closes] : cases) {
        const auto socket = Open();
        // A request pipelined after the last is not served.
        socket->write(request + "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n");
        // Waiting for the close first means that everything the server sent has arrived, so one
        // 200 proves that the second request got no answer.
        if (closes) {
            EXPECT_TRUE(Closes(*socket)) << request.constData();
            const QByteArray answer = socket->readAll();
            EXPECT_EQ(answer.count("HTTP/1.1 200"), 1) << request.constData();
            EXPECT_TRUE(answer.contains("Connection: close\r\n")) << request.constData();
        } else {
            EXPECT_EQ(Statuses(*socket, 2), (QList{200, 200}));
            EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
        }
    }
}

}  // namespace
}  // namespace Server
