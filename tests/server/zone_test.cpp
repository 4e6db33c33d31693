/*
 * Drives a zone over real sockets: recording clients log in, sit at a table and note what they
 * hear, while bare sockets send frames that a proper client would not. The tests cover who hears
 * of variables and rooms, which commands get through, and when a line is closed or a seat is kept.
 * CrowdedZoneTest adds small limits on lines and values. Tests that depend on time move the clock
 * themselves, and events need a turn, through Settle or ProcessEventsUntil, before the results can
 * be read.
 */
#include "support/scripted_server.h"
#include "support/zone_fixture.h"

using Protocol::Action;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Server {
namespace {

class ZoneTest : public ZoneFixture {
protected:
    explicit ZoneTest(ZoneSettings settings = {}) : ZoneFixture(std::move(settings)) {}

    /// A bare socket that has sent a handshake, and these bytes after it.
    QTcpSocket& Bare(const std::string& bytes) {
        // Qt buffers what is written while a socket is still connecting, so there is no need to
        // wait here, and the handshake goes out ahead of the given bytes.
        QTcpSocket& socket = _sockets.emplace_back();
        socket.connectToHost(QHostAddress::LocalHost, zone.Port());
        socket.write(QByteArray::fromStdString(FrameOf(Action::Handshake, {{"api", "1"}}) + bytes));
        return socket;
    }

    // Lets events run until the other side has closed the line; the result is false if that does
    // not happen.
    static bool Closes(const QTcpSocket& socket) {
        return ProcessEventsUntil([&] { return socket.state() == QTcpSocket::UnconnectedState; });
    }

    const std::string eveLogsIn = FrameOf(Action::Login, {{"zn", "Zerinth"}, {"p", SFSObject{{"token", "eve"}}}});

private:
    // A list, because the references that Bare hands out must stay valid when more sockets are
    // added.
    std::list<QTcpSocket> _sockets;
};

TEST_F(ZoneTest, VariablesReachTheTableAndPrivateOnesTheirOwnerOnly) {
    RecordingClient& inLobby = Connect("cy");
    RecordingClient& ann = Seated("ann");
    // Set before bob sits down, so he learns of ann's variables from the room he joins and not
    // from an update. The third value marks a variable as private.
    UserNamed("ann").SetVariables({{"slot", 0}, {"cards", "AS", true}});
    RecordingClient& bob = Seated("bob");
    const SFSVariables& annAsBobSeesHer = bob.LastJoinedRoom()->PlayerList()[0]->variables;
    EXPECT_TRUE(annAsBobSeesHer.Contains("slot"));
    EXPECT_FALSE(annAsBobSeesHer.Contains("cards"));

    // One call with a private and a public variable is split by listener: ann hears both, bob
    // hears of the turn alone, and cy in the lobby hears nothing.
    UserNamed("ann").SetVariables({{"cards", "KH", true}, {"turn", true}});
    UserNamed("bob").SetVariables({{"turn", false}});
    Settle();
    EXPECT_THAT(ann.Take(), ElementsAre("ann.cards=\"KH\"", "ann.turn=true", "bob.turn=false"));
    EXPECT_THAT(bob.Take(), ElementsAre("ann.turn=true", "bob.turn=false"));
    EXPECT_THAT(inLobby.Take(), IsEmpty());
}

TEST_F(ZoneTest, ClientsSetOnlyTheVariablesThatAreAllowed) {
    // A variable needs an entry here and a value that its function accepts, in this case an
    // integer.
    zone.AllowUserVariable("hat", [](User&, const SFSValue& value) { return value.AsInt().has_value(); });
    RecordingClient& ann = Seated("ann");
    RecordingClient& bob = Seated("bob");
    ann.SetUserVariables({{"winner", true}});
    ann.SetUserVariables({{"hat", "tall"}});
    // One variable that is not allowed sinks the whole request, so hat=1 is not heard either.
    ann.SetUserVariables({{"hat", 1}, {"chips", 9999}});
    ann.SetUserVariables({{"hat", 2}});
    Settle();
    EXPECT_THAT(ann.Take(), ElementsAre("ann.hat=2"));
    EXPECT_THAT(bob.Take(), ElementsAre("ann.hat=2"));
}

TEST_F(ZoneTest, CommandsNeedALoginMembershipAndAuthority) {
    QStringList heard;
    table.Handle("say",
                 [&](User& user, const SFSObject& said) { heard << user.Name() + ' ' + *GetText(said, "text"); });
    zone.authorize = [](User&, Room*, const QString&, const SFSObject& said) { return !said.ContainsKey("forged"); };
    RecordingClient& ann = Seated("ann");
    const SFSRoom* room = ann.LastJoinedRoom();
    const QString longText(5000, 'x');

    // The first five messages are dropped for different reasons: no login, not at the table, no
    // room named, refused by authorize, and too long. Ann's line survives her refused ones, since
    // her last message, of 5000 characters, is heard.
    Connect("").SendExtension("say", {{"text", "without a login"}}, room);
    Connect("bob").SendExtension("say", {{"text", "from the lobby"}}, room);
    ann.SendExtension("say", {{"text", "to the zone"}});
    ann.SendExtension("say", {{"text", "forged"}, {"forged", true}}, room);
    ann.SendExtension("say", {{"text", QString(100'000, 'x')}}, room);
    ann.SendExtension("say", {{"text", longText}}, room);
    Settle();
    EXPECT_THAT(heard, ElementsAre("ann " + longText));
}

TEST_F(ZoneTest, ListsOpenRoomsToThoseWhoFollowTheirGroup) {
    RecordingClient& ann = Connect("ann");
    EXPECT_EQ(ann.GetRoomByName("Table"), nullptr);
    // One hidden room exists before ann follows the group and another is made afterwards, because
    // the list sent on subscribing and the later news of a room could each give one away.
    zone.CreateRoom({.name = "Old secret", .group = "Games", .isHidden = true});
    ann.SubscribeRoomGroup("Games");
    Settle();
    zone.CreateRoom({.name = "New secret", .group = "Games", .isHidden = true});
    Room& added = zone.CreateRoom({.name = "Added", .group = "Games"});
    Seated("bob");
    Seated("cy");
    // The table takes two, so this one gets no seat. Those at the table still count in the lobby,
    // which makes 4 with ann.
    Seated("one too many");

    EXPECT_EQ(ann.GetRoomByName("Table")->userCount, 2);
    EXPECT_EQ(ann.GetRoomByName("Lobby")->userCount, 4);
    EXPECT_TRUE(ann.GetRoomByName("Added"));
    zone.RemoveRoom(added);
    Settle();
    EXPECT_FALSE(ann.GetRoomByName("Added") || ann.GetRoomByName("Old secret") || ann.GetRoomByName("New secret"));
}

TEST_F(ZoneTest, ASecondLoginEndsTheFirstAndFindsAKeptSeat) {
    table.keepsAbsentUser = [](User&) { return true; };
    RecordingClient& first = Seated("ann");
    UserNamed("ann").SetVariables({{"cards", "AS", true}});
    RecordingClient& bob = Seated("bob");

    RecordingClient& second = Connect("ann");
    EXPECT_THAT(first.Take(), ElementsAre("lost: kick"));
    // The new connection has to ask for the seat again and then finds the private cards still
    // there. Bob hears ann leave and enter the lobby but nothing from the table, because her seat
    // was kept.
    second.SendExtension("sit", {});
    Settle();
    EXPECT_EQ(second.MySelf()->variables.Get("cards"), SFSValue("AS"));
    EXPECT_THAT(bob.Take(), ElementsAre("ann left Lobby", "ann entered Lobby"));
}

TEST_F(ZoneTest, ClosesOnlyTheConnectionThatSendsBadInput) {
    RecordingClient& ann = Seated("ann");
    auto cases = BadFrames();
    // These frames are whole but wrong in content: a room given as text, a number where a variable
    // should be, and a handshake after the one that Bare has already sent.
    cases.emplace_back(FrameOf(Action::Extension, {{"c", "sit"}, {"r", "seven"}}), "wrongly typed");
    cases.emplace_back(FrameOf(Action::UserVariables, {{"vl", SFSArray{1}}}), "wrongly typed");
    cases.emplace_back(FrameOf(Action::Handshake, {{"api", "1"}}), "second handshake");

    for (const auto& [bytes, reason] : cases) {
        QString given;
        zone.onBadInput = [&](const QString& text) { given = text; };
        // Eve logs in first, so the bad bytes come from a known user, who must be gone along with
        // the line. Ann's connection and the lobby count of 1 show afterwards that others are not
        // touched.
        EXPECT_TRUE(Closes(Bare(eveLogsIn + bytes))) << reason;
        EXPECT_THAT(given.toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(zone.FindUser("eve"), nullptr);
    }
    Settle();
    EXPECT_TRUE(ann.IsConnected());
    EXPECT_EQ(ann.GetRoomByName("Lobby")->userCount, 1);
}

TEST_F(ZoneTest, CutsASilentLineAndLaterGivesUpItsUser) {
    const QTcpSocket& socket = Bare(eveLogsIn + FromHex("80 0100 12"));
    // The login must be through before the clock moves, or there would be no user to give up
    // later.
    ASSERT_TRUE(ProcessEventsUntil([&] { return zone.FindUser("eve"); }));
    // Silence of 15 seconds cuts the line, but not yet the user, who is still in the lobby 29
    // seconds later and gone after 31.
    clock.Step(15);
    EXPECT_TRUE(Closes(socket));
    clock.Step(29);
    EXPECT_EQ(lobby.Users().size(), 1u);
    clock.Step(2);
    EXPECT_THAT(lobby.Users(), IsEmpty());
}

TEST_F(ZoneTest, ALineThatDoesNotLogInIsClosedAfterAMinuteThoughItPingsWhileAPlayerWaitingAtATableIsKept) {
    RecordingClient& ann = Seated("ann");
    const std::string ping = FrameOf(Action::Ping);
    QTcpSocket& pinging = Bare(ping);
    // A login to another zone is refused but leaves the line open, so it goes on counting as one
    // that has not logged in.
    QTcpSocket& refused =
        Bare(FrameOf(Action::Login, {{"zn", "Elsewhere"}, {"p", SFSObject{{"token", "eve"}}}}) + ping);
    QTcpSocket& halfSent = Bare(ping.substr(0, 3));
    const auto isAnswered = [pong = QByteArray::fromStdString(ping)](QTcpSocket& line) {
        QByteArray heard;
        // An answer may arrive in pieces or after other frames, so the bytes are gathered until
        // they end with the pong.
        return ProcessEventsUntil([&] { return (heard += line.readAll()).endsWith(pong); });
    };
    // Twelve rounds of 5 seconds make the minute. Both lines are answered and ping again in each
    // round, so silence cannot be the reason why they are closed.
    for (double second = 0; second < 60; second += 5) {
        for (QTcpSocket* line : {&pinging, &refused}) {
            ASSERT_TRUE(isAnswered(*line)) << second;
            line->write(ping.data(), qint64(ping.size()));
        }
        Wait(5);
    }
    for (const QTcpSocket* line : {&pinging, &refused, &halfSent}) EXPECT_TRUE(Closes(*line));
    EXPECT_EQ(zone.FindUser("eve"), nullptr);
    // Ann has sat there for the same minute without a command, but she is logged in.
    EXPECT_TRUE(ann.IsConnected());
    EXPECT_THAT(table.Users(), ElementsAre(&UserNamed("ann")));
}

/// A zone of three lines, each of which may send 100 values a second, 64 in one message.
class CrowdedZoneTest : public ZoneTest {
protected:
    CrowdedZoneTest() : ZoneTest({.mostLines = 3, .mostValues = 64, .valuesPerSecond = 100}) {
        // Reasons are appended, since more than one line may be closed between two calls of
        // Reasons.
        zone.onBadInput = [this](const QString& reason) { _reasons += reason.toStdString() + ';'; };
    }

    /// Why lines have been closed for bad input since the last call.
    std::string Reasons() { return std::exchange(_reasons, {}); }

    static std::string Pings(int count) {
        std::string frames;
        for (int i = 0; i < count; ++i) frames += FrameOf(Action::Ping);
        return frames;
    }

    /// Sends pings, and waits until the zone has answered them all.
    static void Ping(QTcpSocket& line, int count) {
        // The answer to a ping has the same bytes as the ping itself, so counting that frame in
        // what was heard counts the answers.
        const QByteArray pong = QByteArray::fromStdString(FrameOf(Action::Ping));
        line.write(QByteArray::fromStdString(Pings(count)));
        QByteArray heard;
        ASSERT_TRUE(ProcessEventsUntil([&] { return (heard += line.readAll()).count(pong) == count; }));
    }

    /// A command to sit whose arguments hold `nulls` nulls, and eight values besides.
    static std::string SitWith(int nulls, size_t compressionThreshold = Protocol::NeverCompress) {
        const SFSObject request{{"c", "sit"}, {"r", Protocol::NoRoom}, {"p", SFSObject{{"n", SFSArray(nulls)}}}};
        return Protocol::EncodeFrame(Protocol::Write(Protocol::Message{Action::Extension, request}),
                                     compressionThreshold);
    }

private:
    std::string _reasons;
};

TEST_F(CrowdedZoneTest, AMessageOfTooManyValuesIsRefusedHoweverFewItsBytes) {
    RecordingClient& ann = Seated("ann");
    // So many nulls compress to under 200 bytes. A limit on the size of a frame would let them in,
    // which is why the values have to be counted.
    const std::string inflating = SitWith(65'000, 0);
    ASSERT_LT(inflating.size(), 200u);
    // 57 nulls and the eight other values make 65, one above the limit of 64; the 56 used further
    // down make exactly 64 and get eve her seat.
    for (const std::string& frame : {SitWith(57), inflating}) {
        EXPECT_TRUE(Closes(Bare(eveLogsIn + frame)));
        EXPECT_THAT(Reasons(), testing::HasSubstr("too many values"));
        EXPECT_THAT(table.Users(), ElementsAre(&UserNamed("ann")));
    }
    QTcpSocket& fits = Bare(eveLogsIn + SitWith(56));
    ASSERT_TRUE(ProcessEventsUntil([&] { return table.Users().size() == 2; }));
    EXPECT_EQ(fits.state(), QTcpSocket::ConnectedState);
    EXPECT_TRUE(ann.IsConnected());
}

TEST_F(CrowdedZoneTest, ALineThatSendsMoreThanItsShareIsClosedWhileOneWithinItIsServed) {
    RecordingClient& ann = Seated("ann");
    // Empties the notes, so that the checks below see what the next two lines cause.
    Reasons();
    // The handshake, eve's login and twenty pings of four values each: 92 values.
    QTcpSocket& steady = Bare(eveLogsIn);
    Ping(steady, 20);
    for (int second = 0; second < 5; ++second) {
        Wait(1);
        // 24 pings are 96 values, just within the 100 allowed in a second.
        Ping(steady, 24);
    }
    Wait(1);
    EXPECT_EQ(steady.state(), QTcpSocket::ConnectedState);
    EXPECT_EQ(Reasons(), "");

    QTcpSocket& flood = Bare(Pings(1'000));
    // 26 pings are 104 values, enough to close a line that has kept to its share until now. With
    // ann and the flood there are three lines, the most this zone takes, so none is closed for
    // want of room.
    steady.write(QByteArray::fromStdString(Pings(26)));
    EXPECT_TRUE(Closes(flood));
    EXPECT_TRUE(Closes(steady));
    EXPECT_THAT(Reasons(), testing::HasSubstr("more values than it may"));
    EXPECT_TRUE(ann.IsConnected());
}

TEST_F(CrowdedZoneTest, AFullZoneMakesRoomByClosingALineNotLoggedInThenTheIdlestPlayerAtNoTable) {
    RecordingClient& ann = Seated("ann");
    RecordingClient& bob = Connect("bob");
    QTcpSocket& bare = Bare(FrameOf(Action::Ping));
    // Puts two seconds between bob's login and carol's, which makes him the one who has been idle
    // for longer.
    Wait(2);
    ASSERT_TRUE(bob.IsConnected());

    // Ann, bob and the bare line fill the three places, so carol's arrival forces a choice.
    RecordingClient& carol = Connect("carol");
    EXPECT_TRUE(Closes(bare)) << "a line that has not logged in goes first, though it is the newest";
    EXPECT_TRUE(carol.IsConnected() && bob.IsConnected());
    Wait(6);

    // Bob pings as carol does, but has done nothing since before her.
    RecordingClient& dave = Connect("dave");
    EXPECT_FALSE(bob.IsConnected());
    // Ann has been idle for longer than bob, but she sits at a table and is passed over.
    EXPECT_TRUE(ann.IsConnected() && carol.IsConnected() && dave.IsConnected());
    // Bob's user goes together with his line and is not held for a return, as it is after a line
    // falls silent.
    EXPECT_EQ(zone.FindUser("bob"), nullptr);
    EXPECT_THAT(table.Users(), ElementsAre(&UserNamed("ann")));
}

TEST(ServerClock, RunsEachCallAtItsOwnTimeWhileItsOwnerLives) {
    Clock clock;
    QObject owner;
    std::vector<double> times;
    const auto note = [&] { times.push_back(clock.Seconds()); };
    // Due at 2, 4, 6 and so on, but cancelled at 5, which leaves two notes.
    Timer repeating = clock.Every(&owner, 2, note);
    // The inner call counts from second 1, when it is made, and not from the end of the step, so
    // it runs at 2.5.
    clock.After(&owner, 1, [&] { clock.After(&owner, 1.5, note); });
    clock.After(&owner, 5, [&] { repeating.Cancel(); });
    // This owner is destroyed at the end of the statement, so nothing is noted at 3.
    clock.After(std::make_unique<QObject>().get(), 3, note);
    clock.Step(10);
    EXPECT_THAT(times, ElementsAre(2, 2.5, 4));
}

}  // namespace
}  // namespace Server
