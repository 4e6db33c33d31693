/*
 * Checks the network side of a table against a server that the test drives itself: what joining
 * hands over, how commands go out, and where refusals, time-outs and lost connections lead. The
 * fixture signs a guest in and seats "bob" in a room; BareTable then runs the network systems with
 * no game on top. What the server sends becomes entities in the ludo context, which Players and
 * TakeVariables turn into text to compare. Server calls take effect on the client after a wait, so
 * most checks follow one.
 */
#include "foundation/kit/ui_kit.h"
#include "network/command_systems.h"
#include "network/network_entity_service.h"
#include "network/table_joins.h"
#include "state/base_entity_controller.h"
#include "state/common_systems.h"
#include "support/driver.h"
#include "table/table_network_system.h"
#include "table/table_systems.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The least that a table's network system must supply. The room flag it sets tells the tests that
// the handover took place.
class BareNetworkSystem : public TableNetworkSystem<LudoContext> {
public:
    explicit BareNetworkSystem(Contexts& contexts) : TableNetworkSystem(contexts) {}

private:
    void RoomJoined() override { _context.isRoom(true); }
    void VacateSeat(LudoEntity&) override {}
};

/// A table without game systems, so that the entities made from the server's events stay to be looked at.
struct BareTable : Common::BaseEntityController {
    void Start() override {
        BaseEntityController::Start();
        // False stands for a game played online; the test of offline commands passes true instead.
        NetworkEntityService::Singleton().Initialize(*contexts, false);
        contexts->ludo.SetTeenPattiRefs(
            {.noInternetPanel = Instantiate(QUrl("qrc:/Zerinth/Network/ReconnectPanel.qml"), item())});
        auto root = std::make_unique<Feature>();
        root->Add<BareNetworkSystem, Sources::Systems::Common::Network::ObjectMessageSendSystem, LeaveRoomSystem,
                  DisconnectedSystem, NetworkEventSystems, SFSCommonSystem, DestroySystem>(*contexts);
        root->Add(std::make_unique<BaseTearDownSystem>(*contexts, contexts->ludo));
        Run(std::move(root));
    }
};

// The room has a player and variables before the guest enters, so a join has something to hand
// over.
class Table : public Driver {
protected:
    void SetUp() override {
        SignInAsGuest();
        Wait(0.5);
        // Taken before bob is made, while the guest is the one user the test has brought online.
        me = server->zone.OnlineUsers().at(0);
        room = &server->zone.CreateRoom({.name = "Table", .group = "Ludo", .maxUsers = 4, .isGame = true});
        bob = &server->zone.CreateHouseUser("bob");
        room->Join(*bob);
        room->SetVariables({{"boot", 10}, {"time", 3}});
        bob->SetVariables({{"slot", 1}});
    }

    // Loading the scene drops the table that was open, so a second call starts another one while
    // the guest's seat on the server stays.
    void Open() {
        Load("Blank");
        AddComponent<BareTable>(Stage::Instance().scene());
        Wait(0.3);
    }

    void OpenSeated() {
        Open();
        room->Join(*me);
        Wait(0.2);
        // Discards what the join handed over, so that a test sees just the changes it makes
        // afterwards.
        TakeVariables();
    }

    /// The variable entities made since the last call, in order.
    QStringList TakeVariables() {
        QStringList found;
        const auto text = [](const SFSVariable& var) { return ToQString(var.name + "=" + var.value.Dump()); };
        for (LudoEntity* entity : ludo.GetEntities()) {
            if (entity->hasRoomVariable()) {
                found << text(entity->roomVariable().value);
            } else if (entity->hasPlayerVariable()) {
                found << entity->playerVariable().userId + "." + text(entity->playerVariable().value);
            } else {
                continue;
            }
            // Nothing else consumes these entities here; left alive, they would turn up again in
            // the next call.
            entity->Destroy();
        }
        return found;
    }

    // The guest's id is given out at sign-in, so "me" stands in for it.
    QStringList Players() {
        QStringList ids;
        for (LudoEntity* player : ludo.GetEntities(LudoMatcher::Player())) {
            ids << (player->isPlayerSelf() ? "me" : player->playerId().Value);
        }
        return ids;
    }

    Contexts& contexts = Contexts::sharedInstance();
    LudoContext& ludo = contexts.ludo;
    NetworkEntityService& commands = NetworkEntityService::Singleton();
    Server::User* me = nullptr;
    Server::User* bob = nullptr;
    Server::Room* room = nullptr;
};

TEST_F(Table, AJoinHandsOverTheRoomAndThenEachChange) {
    Open();
    EXPECT_FALSE(ludo.isRoom());
    EXPECT_THAT(device->analyticsEvents, Contains("screen_view Blank"));
    room->Join(*me);
    Wait(0.2);
    EXPECT_TRUE(ludo.isRoom());
    EXPECT_THAT(Players(), ElementsAre("bob", "me"));
    EXPECT_THAT(TakeVariables(), ElementsAre("boot=10", "time=3", "bob.slot=1"));

    Server::User& eve = server->zone.CreateHouseUser("eve");
    room->Join(eve);
    // Setting a variable to null removes it. Removals make no entity, so of these two changes
    // "time=2" alone is expected, and eve's turn shows up once, as true.
    room->SetVariables({{"time", 2}, {"boot", nullptr}});
    eve.SetVariables({{"turn", true}, {"slot", 2}});
    eve.SetVariables({{"turn", nullptr}, {"chips", 5}});
    Wait(0.2);
    EXPECT_THAT(Players(), ElementsAre("bob", "me", "eve"));
    EXPECT_THAT(TakeVariables(), ElementsAre("time=2", "eve.turn=true", "eve.slot=2", "eve.chips=5"));

    // A name that nobody bears and a name that is a number must both be passed over; the third
    // message removes bob's entity although he still sits in the room on the server.
    me->Send("user_left", {{"username", "nobody"}});
    me->Send("user_left", {{"username", 7}});
    me->Send("user_left", {{"username", "bob"}});
    Wait(0.2);
    EXPECT_THAT(Players(), ElementsAre("me", "eve"));
}

TEST_F(Table, ASceneThatStartsSeatedRebuildsTheRoomAtOnce) {
    OpenSeated();
    // No second join takes place. The first handover was already consumed, so the players and
    // variables found now were made anew from what the client still knows of the room.
    Open();
    EXPECT_THAT(Players(), ElementsAre("bob", "me"));
    EXPECT_THAT(TakeVariables(), ElementsAre("boot=10", "time=3", "bob.slot=1"));
}

// As on coming to this table while the server still keeps a seat at the other game's.
TEST_F(Table, TheOtherGamesRoomHandsNothingOver) {
    Server::Room& rummy = server->zone.CreateRoom({.name = "Rummy 1", .group = "Rummy", .maxUsers = 6, .isGame = true});
    Server::User& eve = server->zone.CreateHouseUser("eve");
    rummy.Join(eve);
    rummy.SetVariables({{"joker", "HEARTS ACE"}});
    eve.SetVariables({{"isSitOut", false}});
    Load("Blank");
    // The guest is seated before the table opens, and the changes further down come after it, so
    // both the rebuilding at the start and the later events are tried.
    rummy.Join(*me);
    Wait(0.2);
    AddComponent<BareTable>(Stage::Instance().scene());
    Wait(0.3);
    eve.SetVariables({{"isSitOut", true}});
    rummy.SetVariables({{"time", 5}});
    Wait(0.2);
    EXPECT_FALSE(ludo.isRoom());
    EXPECT_THAT(Players(), IsEmpty());
    EXPECT_THAT(TakeVariables(), IsEmpty());

    // The seat at the other game is still held, and must not keep the right room from being handed
    // over.
    room->Join(*me);
    Wait(0.2);
    EXPECT_THAT(Players(), ElementsAre("bob", "me"));
    EXPECT_THAT(TakeVariables(), ElementsAre("boot=10", "time=3", "bob.slot=1"));
}

TEST_F(Table, ACommandCarriesTheTokenToItsRoomAndLeavesNothingBehind) {
    OpenSeated();
    std::vector<SFSObject> moves;
    room->Handle("control.move_token", [&](Server::User&, const SFSObject& params) { moves.push_back(params); });
    // Commands live as entities for a while; the count must come back to this figure, also for the
    // one whose room does not exist.
    const int entities = contexts.network.count();

    // The forged token has to be replaced by the session's own, which the server can trace to an
    // account below.
    commands.CreateObjectMessageEntity(CommandType::MoveToken, {{"token_number", 2}, {"token", "forged"}});
    commands.CreateObjectMessageEntity(CommandType::MoveToken, {{"token_number", 3}});
    commands.CreateObjectMessageEntity(CommandType::Chips, {}, LobbyRoomName);
    commands.CreateObjectMessageEntity(CommandType::MoveToken, {}, "Nowhere");
    // Long enough for lag reports too, which nobody hears here.
    Wait(12.5);

    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[0].GetInt("token_number"), 2);
    EXPECT_EQ(moves[1].GetInt("token_number"), 3);
    const QString token = GetText(moves[0], "token").value();
    EXPECT_TRUE(server->identities.AccountOf(token));
    // The token is a credential, so no line of the log may contain it.
    EXPECT_THAT(log.filter(token), IsEmpty());
    EXPECT_EQ(log.count("Extension Request: control.chips to Room: The Lobby"), 2);
    EXPECT_EQ(log.count("Fail to send extension request.."), 1);
    EXPECT_EQ(contexts.network.count(), entities);
}

TEST_F(Table, ACommandAskedForInTheLastFrameOfASceneEndsWithIt) {
    OpenSeated();
    // Both calls run inside one frame: the command is asked for and the scene is left before it
    // could be sent. It must neither go out later nor wait for the next table.
    FrameClock::OnNextFrame(&Stage::Instance(), [this] {
        commands.CreateObjectMessageEntity(CommandType::MoveToken, {{"token_number", 1}});
        LeaveTable(contexts, "Blank");
    });
    Frame();
    AddComponent<BareTable>(Stage::Instance().scene());
    Wait(1);
    EXPECT_THAT(log.filter("control.move_token"), IsEmpty());
    EXPECT_THAT(contexts.network.GetEntities(NetworkMatcher::Command()), IsEmpty());
}

TEST_F(Table, AnOfflineCommandIsMadeAtOnceWithoutTokenOrRoom) {
    Load("Blank");
    // Still waiting for its token when the offline game begins, so it must not arrive.
    commands.CreateObjectMessageEntity(CommandType::SyncProfileReload, {}, LobbyRoomName);
    commands.Initialize(contexts, true);
    Wait(0.2);
    commands.CreateObjectMessageEntity(CommandType::SendEmoji, {{"emojiId", "wink"}}, LobbyRoomName);
    const auto made = contexts.network.GetEntities(NetworkMatcher::Command());
    // One and not two: the earlier online request was dropped. No wait lies between asking and
    // looking, so the offline command was made on the spot.
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->objectMessage().value, (SFSObject{{"emojiId", "wink"}}));
    EXPECT_FALSE(made[0]->hasRoomName());
}

TEST_F(Table, TheNextTableSeesNothingOfTheOneBeingLeft) {
    OpenSeated();
    me->SetVariables({{"slot", 0}});
    Wait(0.2);
    // Both changes below are now on their way for two seconds and arrive after the table has been
    // left. The wait of three seconds further down gives them time to do so.
    server->zone.SetLag(2);
    bob->SetVariables({{"turn", true}});
    room->SetVariables({{"time", 1}});

    LeaveTable(contexts, "Blank");
    Frame();
    EXPECT_EQ(ludo.count(), 0);
    // The guest's own slot was set above; carried over, it would look like a seat at the next
    // table.
    EXPECT_EQ(GameServerClient()->MySelf()->variables.Size(), 0);
    AddComponent<BareTable>(Stage::Instance().scene());
    Wait(3);
    EXPECT_THAT(Players(), IsEmpty());
    EXPECT_THAT(TakeVariables(), IsEmpty());
    ASSERT_EQ(me->Rooms().size(), 1);
    EXPECT_EQ(me->Rooms()[0]->Settings().name, LobbyRoomName);
}

TEST_F(Table, BeingPutOutForATimeOutAlertsAndReturnsToTheLobby) {
    OpenSeated();
    // Leaving without the timeout variable raises no alert, which shows that the variable set in
    // the second round is the cause.
    room->Leave(*me);
    Wait(0.2);
    EXPECT_FALSE(Sees("alert"));

    room->Join(*me);
    me->SetVariables({{"timeout", true}});
    room->Leave(*me);
    WaitToSee("alert > Timeout");
    // If the timeout stayed set, the next departure from a table would be taken for another one.
    EXPECT_EQ(GameServerClient()->MySelf()->variables.Size(), 0);
    Tap("alert > OK");
    WaitForScene("Dashboard");
}

TEST_F(Table, ARoomThatAnswersNoRequestTakesNoOtherRequestsAnswer) {
    Open();
    server->zone.SetCommandDelay("req::join::ludo", 5);
    TableJoins::Ask(*GameServerClient(), "req::join::ludo", {{"boot_amount", 10}, {"max_players", 2}});
    // As when the table tells the player that no table answered.
    TableJoins::GiveUp();
    // The answer is held back for five seconds, so the room joined next comes while the abandoned
    // request is still open. It differs in stake and must be accepted as a table of its own.
    Wait(1);
    // Meanwhile the server seats the player by itself at a table of another stake.
    room->SetVariables({{"boot", 50}});
    room->Join(*me);
    Wait(0.2);
    EXPECT_THAT(Players(), ElementsAre("bob", "me"));
    // Together with the waits above this makes more than six seconds, past the moment when the
    // late answer comes in.
    Wait(5);
    EXPECT_EQ(server->tables.TableOf(*me), nullptr) << "the seat given up on is left as it arrives";
}

TEST_F(Table, ARefusalTakesTheOverlayDown) {
    Open();
    // Puts the overlay up first, as a player who waits for a seat would see it, so that its
    // absence after the toast means the refusal took it down.
    const auto expectToast = [this](const QString& text, const std::function<void()>& refuse) {
        Loading::Show("Joining public room..");
        refuse();
        WaitToSee("toast > " + text);
        EXPECT_FALSE(Sees("loading")) << text.toStdString();
    };
    expectToast("Room Join Error: The table is full", [this] { me->RefuseJoin(21, "The table is full"); });
    expectToast("Not enough chips", [this] { me->Send("error", {{"message", "Not enough chips"}}); });
    EXPECT_EQ(Scenes::ActiveName(), "Blank");

    // Unlike the refusal with 21, which shows a toast and stays in the scene, this one leads back
    // to signing in.
    me->RefuseJoin(22, "Sign in again");
    WaitForScene("Login");
}

TEST_F(Table, AReconnectErrorAlertsAndReturnsToSignIn) {
    OpenSeated();
    me->Send("reconnect_error", {{"message", "Your seat is gone"}});
    WaitToSee("alert > Your seat is gone");
    Tap("alert > OK");
    WaitForScene("Login");
}

TEST_F(Table, ThePanelCoversABrokenLineUntilItResumesOrIsLost) {
    OpenSeated();
    // Must come before the cut; with the server in reach the client could resume before the panel
    // is seen.
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    WaitToSee("noInternet");
    room->SetVariables({{"time", 1}});
    Wait(2);
    server->zone.SetReachable(true);
    WaitFor([this] { return !Sees("noInternet"); });
    Wait(0.2);
    // The change made during the break arrives, and nothing else does: resuming continues the
    // session and does not hand the whole room over again.
    EXPECT_THAT(TakeVariables(), ElementsAre("time=1"));

    server->zone.SetResumingRefused(true);
    server->zone.CutConnections();
    WaitForScene("Login");
}

TEST_F(Table, ALossThatNoSceneHeardStillReturnsToSignIn) {
    Load("Blank");
    me->Kick();
    Wait(0.2);
    // Run once by hand while the scene holds no table. The table added next must still notice the
    // loss.
    SFSCommonSystem(contexts).Execute();
    AddComponent<BareTable>(Stage::Instance().scene());
    WaitForScene("Login");
}

}  // namespace
