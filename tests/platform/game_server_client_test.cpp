/*
 * Runs network clients against a zone server over local sockets and compares the events they
 * report, in order, with the expected list. The fixture holds the zone, its table and the clients:
 * Connect logs one in and Seated also puts it at the table. Take hands over the texts recorded
 * since the last Take, so each check covers just the steps before it. Settle lets pending traffic
 * through and Wait also moves time on, which is how time limits are reached. The last test
 * replaces the zone with a bare listener that sends malformed frames.
 */
#include <QLoggingCategory>
#include <QTcpServer>

#include "support/scripted_server.h"
#include "support/zone_fixture.h"

using Protocol::Action;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The prefix tells a loss from the other events, and the word picks its reason wherever it stands
// in the text.
MATCHER_P(IsLossWith, word, "") { return arg.startsWith("lost: ") && arg.contains(word); }

using GameServerClient = ZoneFixture;

TEST_F(GameServerClient, LogsInAndChangesItsCopyOnlyInThePump) {
    RecordingClient& ann = Connect("ann");
    EXPECT_THAT(ann.Take(), ElementsAre("connected", "login ann", "joined Lobby"));
    EXPECT_TRUE(ann.MySelf()->isItMe);

    table.SetVariables({{"boot", 50}, {"time", 3}});
    ann.SendExtension("sit", {});
    SettleGameTraffic(zone.Port());
    // The traffic has passed, yet the client still answers Lobby: what came in may change its copy
    // only when the pump runs.
    EXPECT_EQ(ann.LastJoinedRoom()->name, "Lobby");

    // Connecting while connected must do nothing; a second "connected" would show in the list
    // below.
    ann.Connect(ann.Settings());
    // A null takes the variable away. Of boot and time only time is left, hence the size of 1
    // below.
    table.SetVariables({{"time", 2}, {"boot", nullptr}});
    Settle();
    EXPECT_THAT(ann.Take(), ElementsAre("joined Table", "Table.time=2", "Table.boot=null"));
    EXPECT_EQ(ann.LastJoinedRoom()->maxUsers, 2);
    EXPECT_EQ(ann.LastJoinedRoom()->variables.Size(), 1u);
}

TEST_F(GameServerClient, ReportsRefusalsWithTheirTexts) {
    // The text is set on the class and not on one client, so it holds for clients made afterwards.
    SFSClient::SetErrorMessage(200, "You are a {0}!");
    zone.authenticate = [](const SFSObject& login) {
        // The token doubles as the error code, so connecting as "200" is refused with 200.
        return Server::LoginVerdict{.errorCode = GetText(login, "token")->toInt(), .errorParameters = {"robot"}};
    };
    EXPECT_EQ(Connect("200").Take().last(), "login error 200 You are a robot!");
    // No text was set for 7, so the parameter is shown by itself.
    EXPECT_EQ(Connect("7").Take().last(), "login error 7 robot");

    RecordingClient& stranded = clients.emplace_back();
    // Nothing is expected to listen on port 1, so this ends before any login and is reported as
    // "not connected", not as a loss.
    stranded.Connect({"127.0.0.1", 1, "Zerinth"});
    Settle();
    EXPECT_THAT(stranded.Take(), ElementsAre("not connected"));
}

TEST_F(GameServerClient, ALeftRoomIsOverAtOnceAndCanBeJoinedAgain) {
    RecordingClient& ann = Seated("ann");
    Seated("bob");

    // All this crosses the request to leave.
    UserNamed("ann").SetVariables({{"slot", 1}});
    UserNamed("bob").SetVariables({{"slot", 2}});
    table.SetVariables({{"time", 9}});
    ann.LeaveRoom(*ann.LastJoinedRoom());
    // There is no Settle after LeaveRoom: the room must be gone before the server has answered.
    EXPECT_EQ(ann.JoinedRooms().size(), 1u);
    EXPECT_EQ(ann.LastJoinedRoom()->name, "Lobby");
    // This asks for the seat again while the request to leave is still on its way.
    ann.SendExtension("sit", {});
    Settle();

    // None of the three changes above may be reported, as they belong to the stay that has ended.
    EXPECT_THAT(ann.Take(), ElementsAre("joined Table"));
    EXPECT_EQ(ann.MySelf()->variables.Size(), 0u);
    ASSERT_EQ(ann.LastJoinedRoom()->PlayerList().size(), 2u);
    // Bob stayed and Ann came back after him, so he is first in the list, with his slot of 2.
    EXPECT_EQ(ann.LastJoinedRoom()->PlayerList()[0]->variables.Get("slot"), SFSValue(2));

    // Ignoring late changes must stop with the new join, or this one would be missed too.
    UserNamed("ann").SetVariables({{"slot", 3}});
    Settle();
    EXPECT_THAT(ann.Take(), ElementsAre("ann.slot=3"));
}

TEST_F(GameServerClient, BeingPutOutOfARoomIsHeardWhileItStillCountsAsJoined) {
    RecordingClient& ann = Seated("ann");
    QString roomAtExit;
    // The room is read inside the event, because after it the client has already fallen back to
    // Lobby.
    ann.on.userExitRoom.Add(&ann, [&](const SFSRoom&, const SFSUser&) { roomAtExit = ann.LastJoinedRoom()->name; });
    UserNamed("ann").SetVariables({{"timeout", true}});
    zone.RemoveRoom(table);
    Settle();
    EXPECT_THAT(ann.Take(), ElementsAre("ann.timeout=true", "ann left Table"));
    EXPECT_EQ(roomAtExit, "Table");
    EXPECT_EQ(ann.LastJoinedRoom()->name, "Lobby");
    EXPECT_EQ(ann.GetRoomByName("Table"), nullptr);
}

TEST_F(GameServerClient, ResumesAndMissesNothingEitherWay) {
    std::vector<int> heard;
    table.Handle("say", [&](Server::User&, const SFSObject& said) { heard.push_back(*said.GetInt("n")); });
    RecordingClient& ann = Seated("ann");
    RecordingClient& bob = Seated("bob");
    // Each number travels both ways, from Ann to the server and from the server to everyone at the
    // table, so a gap or a repeat shows on either side.
    const auto exchange = [&](int n) {
        ann.SendExtension("say", {{"n", n}}, ann.LastJoinedRoom());
        table.SetVariables({{"n", n}});
    };

    exchange(1);
    Settle();
    exchange(2);  // lost with the line
    // The zone is made unreachable before the cut, so that the client cannot resume at once.
    zone.SetReachable(false);
    zone.CutConnection(UserNamed("ann"));
    Wait(10);
    EXPECT_FALSE(ann.IsConnected());
    // Ann is offline now, so both sides have to hold this exchange back until she resumes.
    exchange(3);
    zone.SetReachable(true);
    Wait(40);

    // The missed values 2 and 3 come after "resume", once each and in order.
    EXPECT_THAT(ann.Take(), ElementsAre("Table.n=1", "retry", "resume", "Table.n=2", "Table.n=3"));
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    EXPECT_THAT(bob.Take(), ElementsAre("Table.n=1", "Table.n=2", "Table.n=3"));
}

TEST_F(GameServerClient, IsLostWhenResumingIsRefusedOrTakesTooLong) {
    RecordingClient& ann = Seated("ann");
    zone.SetResumingRefused(true);
    zone.CutConnections();
    Wait(1);
    // A refusal ends the session within a second, without waiting for the time limit.
    EXPECT_THAT(ann.Take(), ElementsAre("retry", IsLossWith("session")));
    EXPECT_THAT(ann.JoinedRooms(), IsEmpty());

    RecordingClient& bob = Seated("bob");
    zone.SetReachable(false);
    zone.CutConnections();
    // The two waits bracket the limit: after 29 seconds the client is still trying, after 31 it
    // has given up.
    Wait(29);
    EXPECT_THAT(bob.Take(), ElementsAre("retry"));
    Wait(2);
    EXPECT_THAT(bob.Take(), ElementsAre(IsLossWith("")));
    EXPECT_THAT(zone.OnlineUsers(), IsEmpty());
}

TEST_F(GameServerClient, NoticesASilentServerWithinFifteenSecondsButNotAQuietOne) {
    RecordingClient& ann = Seated("ann");
    // A minute without game messages is quiet but not silent, and must not count as a loss.
    Wait(60);
    FrameClock::Step(100);  // the app was suspended
    Wait(0.1);
    EXPECT_THAT(ann.Take(), IsEmpty());

    // With a lag of 1000 seconds nothing arrives in time, not even the news, so the client has to
    // give up on this connection.
    zone.SetLag(1000);
    table.Broadcast("news");
    Wait(15);
    EXPECT_THAT(ann.Take(), ElementsAre("retry"));
    zone.SetLag(0);
    Wait(12);
    // The news was sent before the connection was replaced, and the resumed session still delivers
    // it.
    EXPECT_THAT(ann.Take(), ElementsAre("resume", "news"));
}

TEST_F(GameServerClient, ReportsLagOnlyWhileAskedTo) {
    RecordingClient& ann = Seated("ann");
    // Nothing may be reported yet; the single 0 below shows that these 11 seconds added nothing.
    Wait(11);
    ann.EnableLagMonitor(true, 5);
    Wait(3);
    EXPECT_THAT(ann.lags, ElementsAre(0)) << "the first report comes soon";
    zone.SetLag(0.8);
    Wait(5);
    ann.EnableLagMonitor(false);
    Wait(11);
    // Reports are in milliseconds, so a lag of 0.8 seconds reads 800. The 11 seconds after
    // switching off would have held two more reports.
    EXPECT_THAT(ann.lags, ElementsAre(0, 800));
}

TEST_F(GameServerClient, EndsItsSessionWhenDisconnectedOrDestroyedEvenByAListener) {
    RecordingClient& ann = Seated("ann");
    ann.Disconnect();
    Wait(2);
    // Leaving on purpose gives one event and no "retry".
    EXPECT_THAT(ann.Take(), ElementsAre("lost: manual"));

    auto bob = std::make_unique<RecordingClient>();
    bob->on.login.Add(&zone, [&](const SFSUser&) { bob.reset(); });
    bob->Connect({"127.0.0.1", zone.Port(), "Zerinth"});
    Settle();
    bob->Login("", "", "Zerinth", {{"token", "bob"}});
    Settle();
    ASSERT_EQ(zone.OnlineUsers().size(), 1u);
    // The login event runs inside this call and destroys the client while its own pump is still at
    // work. Afterwards bob is null.
    bob->ProcessEvents();
    Settle();
    EXPECT_THAT(zone.OnlineUsers(), IsEmpty());
}

TEST_F(GameServerClient, KeepsTokensOutOfItsDebugOutput) {
    // The message handler is a plain function pointer, so the lambda cannot capture; a static is
    // what it can still reach.
    static QString log;
    QLoggingCategory::setFilterRules("zerinth.info=true");
    const auto previous = qInstallMessageHandler([](QtMsgType, const auto&, const QString& text) { log += text; });
    zone.authenticate = [](const SFSObject&) { return Server::LoginVerdict{"ann"}; };
    // Sending the parameters back takes the token through the client's incoming messages as well
    // as its outgoing ones.
    zone.Handle("echo", [](Server::User& user, const SFSObject& parameters) { user.Send("echo", parameters); });
    Connect("s3cret").SendExtension("echo", {{"token", "s3cret"}});
    Settle();
    // The handler and the filter rules belong to the whole process, so both are put back for later
    // tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});

    // This shows that logging was really on; otherwise the missing token would prove nothing.
    EXPECT_TRUE(log.contains("echo"));
    EXPECT_FALSE(log.contains("s3cret"));
}

TEST(GameServerClientAndABadServer, ClosesTheConnectionWithAReason) {
    const std::string welcome =
        FrameOf(Action::Handshake, {{"tk", "t"}, {"ct", 1024}, {"ms", 10000}}) +
        FrameOf(Action::Login, {{"un", "ann"}, {"id", 1}, {"rs", SFSValue::Short(30)}, {"rl", SFSArray()}});
    auto cases = BadFrames();
    // These two frames decode well but hold the wrong types: numbers in place of a room, and a
    // number in place of a command's name.
    cases.emplace_back(FrameOf(Action::RoomJoined, {{"r", SFSArray{1, 2}}}), "wrongly typed");
    cases.emplace_back(FrameOf(Action::Extension, {{"c", 5}, {"p", SFSObject()}}), "wrongly typed");

    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    for (const auto& [bytes, reason] : cases) {
        RecordingClient client;
        client.Connect({"127.0.0.1", listener.serverPort(), "Zerinth"});
        ASSERT_TRUE(ProcessEventsUntil([&] { return listener.hasPendingConnections(); }));
        QTcpSocket* socket = listener.nextPendingConnection();
        ASSERT_TRUE(ProcessEventsUntil([&] { return socket->bytesAvailable() > 0; }));
        // The welcome, the bad frame and a good one arrive together. The good one must not be
        // heard, as the loss has to be the last event.
        socket->write(QByteArray::fromStdString(welcome + bytes + FrameOf(Action::Extension, {{"c", "late"}})));
        EXPECT_TRUE(ProcessEventsUntil([&] {
            client.ProcessEvents();
            return socket->state() == QTcpSocket::UnconnectedState;
        }));
        EXPECT_THAT(client.Take(), ElementsAre("connected", "login ann", IsLossWith(reason)));
    }
}

}  // namespace
