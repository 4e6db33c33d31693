/*
 * Tests the generated component lookups and the Login, Ludo, Network and Rummy contexts, along
 * with the systems that deliver events and sweep entities. The fixture puts those systems under
 * one root feature. A test changes entities and then runs a frame, and the listeners write what
 * they hear into one shared list whose exact order is compared. Replaced allocation operators
 * count the memory requests of the main thread, which the last test uses to show that a warmed-up
 * frame makes none.
 */
#include "state/contexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pthread.h>

#include <QQuickItem>
#include <cstdlib>

#include "state/common_systems.h"

namespace {

// Only the main thread's allocations count. This is not a thread_local: a program whose only thread-local data is
// zero-filled is linked with its read-only relocations starting on an unmapped page, and then cannot start.
const pthread_t counted = pthread_self();
// A plain int is enough, since no thread but the counted one changes it.
int allocations = 0;

}  // namespace

// The standard array form of new forwards to this one, so arrays are counted as well.
void* operator new(size_t size) {
    if (pthread_equal(pthread_self(), counted)) ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Not counted, but it must take its memory from malloc too, because the delete operators below
// hand everything to free.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

// Implements three listener interfaces with one log format: name, creation index of the entity,
// then the value. "ann 0 Start" means that ann was told of the state Start on the entity created
// first.
struct Subscriber : IRummyAnyGameStateListener, IRummyAnyGameOverListener, IPlayerPointsListener {
    Subscriber(std::string name, Calls& calls) : name(std::move(name)), calls(calls) {}

    void OnAnyGameState(RummyEntity* entity, const QString& value) override { Hear(entity, value.toStdString()); }
    void OnAnyGameOver(RummyEntity* entity) override { Hear(entity, "over"); }
    void OnPlayerPoints(RummyEntity* entity, int value) override { Hear(entity, std::to_string(value)); }
    // The entry is written before the hook runs, so whatever the hook changes comes after this
    // call in the log.
    void Hear(RummyEntity* entity, const std::string& what) {
        calls.push_back(name + " " + std::to_string(entity->creationIndex()) + " " + what);
        then();
    }

    std::string name;
    // Shared by the subscribers of a test, so that the list shows their order relative to each
    // other.
    Calls& calls;
    // Runs after each call heard, until it is replaced. Tests set it to change entities or
    // listeners in the middle of a delivery.
    std::function<void()> then = [] {};
};

// Members are built in the order written and destroyed in reverse. The contexts must therefore
// stay ahead of the references and entities taken from them, and the call list ahead of the
// subscribers that refer to it.
class State : public testing::Test {
protected:
    // The destroy system comes after the event systems, so that a short-lived command is heard
    // before it is swept.
    State() { root.Add<RummyEventSystems, NetworkEventSystems, DestroySystem>(contexts); }

    // Returns a copy holding just the calls of this one frame; anything heard earlier is cleared
    // first.
    Calls Frame() {
        calls.clear();
        root.Execute();
        return calls;
    }

    Contexts contexts;
    NetworkContext& network = contexts.network;
    RummyContext& rummy = contexts.rummy;
    Feature root;
    // These two take the creation indices 0 and 1, which the expected texts rely on. A Rummy
    // entity that a test creates afterwards starts at 2.
    RummyEntity* first = rummy.CreateEntity();
    RummyEntity* second = rummy.CreateEntity();
    Calls calls;
    Subscriber ann{"ann", calls};
    Subscriber bob{"bob", calls};
};

// The numbers are positions in a sorted list, so a new component shifts those after it. Ludo shows
// the ignored case: Winner is 63 and WinRank 64, as "n" sorts before "r", while a comparison by
// character code would put the capital R first. TotalComponents is one more than the last index,
// as with 64 and 65.
TEST(Lookups, NumberComponentsByTheirFullNameIgnoringCase) {
    EXPECT_EQ(LoginComponentsLookup::TotalComponents, 1);

    using Network = NetworkComponentsLookup;
    EXPECT_THAT((std::vector{Network::Destroy, Network::SceneToLoad, Network::SFSArrayVar, Network::TotalComponents}),
                ElementsAre(9, 16, 17, 21));

    using Ludo = LudoComponentsLookup;
    EXPECT_THAT((std::vector{Ludo::LastWinningAmount, Ludo::LastDiceNumber, Ludo::Tokens, Ludo::LudoAnyGameOverListener,
                             Ludo::PlayerChips, Ludo::Player, Ludo::PlayerId, Ludo::TimeoutsListener, Ludo::Winner,
                             Ludo::WinRank, Ludo::TotalComponents}),
                ElementsAre(14, 15, 17, 18, 35, 36, 37, 60, 63, 64, 65));

    using Rummy = RummyComponentsLookup;
    EXPECT_THAT(
        (std::vector{Rummy::PlayerCards, Rummy::RoomVariable, Rummy::CardRequested, Rummy::WinningAmount,
                     Rummy::RummyAnyGameOverListener, Rummy::RummyConfigs, Rummy::Winner, Rummy::TotalComponents}),
        ElementsAre(17, 34, 35, 58, 59, 67, 74, 75));
    EXPECT_EQ(*Rummy::componentTypes[53], typeid(::Rummy::RefsComponent));
    // A matcher and a bare index can be mixed, and the text does not follow the order of the
    // arguments: Refs is given first but printed second.
    EXPECT_EQ(RummyMatcher::AnyOf(RummyMatcher::Refs(), Rummy::Cards).ToString(), "AnyOf(Cards, Refs)");
}

// Covers the life of a unique component: reading it before it is set throws, replacing it creates
// the holder or reuses the one there, and removing it takes the holder away too.
TEST_F(State, AUniqueComponentIsSetOnceAndThenReplaced) {
    EXPECT_THROW(network.sceneToLoad(), ecs::Error);
    network.ReplaceSceneToLoad("Dashboard");
    NetworkEntity* holder = network.sceneToLoadEntity();
    network.ReplaceSceneToLoad("Ludo");
    EXPECT_EQ(network.sceneToLoadEntity(), holder);
    EXPECT_EQ(network.sceneToLoad().value, "Ludo");
    network.RemoveSceneToLoad();
    EXPECT_EQ(network.count(), 0);

    rummy.isRoom(true);
    rummy.isRoom(true);
    // Two entities come from the fixture and one holds the flag; setting the flag again adds no
    // second holder.
    EXPECT_EQ(rummy.count(), 3);
    rummy.isRoom(false);
    EXPECT_EQ(rummy.count(), 2);

    // Set, unlike Replace, refuses a second holder. The advice on what to do instead is in the
    // separate hint field and not in what().
    rummy.SetRefs({});
    try {
        rummy.SetRefs({});
        FAIL();
    } catch (const ecs::Error& error) {
        EXPECT_STREQ(error.what(), "Could not set Refs!\nRummy already has an entity with Rummy.RefsComponent!");
        EXPECT_EQ(error.hint,
                  "You should check if the context already has a refsEntity before setting it or use "
                  "context.ReplaceRefs().");
    }
}

// Each context keeps its own index of ids. An id already taken in the same context throws, and a
// reset empties the index.
TEST_F(State, PlayersAreFoundByIdInTheirOwnContext) {
    first->AddPlayerId("x");
    EXPECT_EQ(GetEntityWithPlayerId(rummy, "x"), first);
    EXPECT_EQ(GetEntityWithPlayerId(contexts.ludo, "x"), nullptr);
    EXPECT_THROW(second->AddPlayerId("x"), ecs::Error);
    contexts.Reset();
    EXPECT_EQ(GetEntityWithPlayerId(rummy, "x"), nullptr);
}

// The component does not keep the item alive: once the item is deleted, the stored pointer reads
// as null instead of dangling.
TEST_F(State, AComponentForgetsAViewThatIsGone) {
    auto label = std::make_unique<QQuickItem>();
    contexts.ludo.SetPotAmount(label.get());
    EXPECT_EQ(contexts.ludo.potAmount().value, label.get());
    label.reset();
    EXPECT_FALSE(contexts.ludo.potAmount().value);
}

// Events are gathered until the frame runs. The first entity went from Stop to Start before that,
// so Stop is not heard, and both listeners hear about one entity before the next one comes up.
TEST_F(State, AnAnyEventGoesEntityByEntityWithTheLastValue) {
    rummy.CreateEntity()->AddRummyAnyGameStateListener(&ann);
    rummy.CreateEntity()->AddRummyAnyGameStateListener(&bob);
    first->AddGameState("Stop");
    second->AddGameState("Running");
    first->ReplaceGameState("Start");
    EXPECT_THAT(Frame(), ElementsAre("ann 0 Start", "bob 0 Start", "ann 1 Running", "bob 1 Running"));
    EXPECT_THAT(Frame(), IsEmpty());

    // Replacing a value with an equal one still counts as a change. The second entity has lost its
    // state by the time the frame runs, so it is not reported.
    first->ReplaceGameState("Start");
    second->ReplaceGameState("Result");
    second->RemoveGameState();
    // Ann changes the state while it is being delivered, yet bob still gets Start, the value the
    // delivery began with.
    ann.then = [this] {
        first->ReplaceGameState("changed");
        first->ReplaceGameState("changed again");
    };
    EXPECT_THAT(Frame(), ElementsAre("ann 0 Start", "bob 0 Start"));
}

// Setting a flag that is already set is no change, unlike replacing a value with an equal one.
TEST_F(State, AFlagIsHeardOnlyWhenItIsNewlySet) {
    second->AddRummyAnyGameOverListener(&ann);
    first->isGameOver(true);
    EXPECT_THAT(Frame(), ElementsAre("ann 0 over"));
    first->isGameOver(true);
    EXPECT_THAT(Frame(), IsEmpty());
}

// Subscribing twice means being called twice, and each removal takes back one subscription. With
// true passed, the listener component goes together with the last of them.
TEST_F(State, ASelfEventReachesTheListenersOfItsOwnEntityOnly) {
    first->AddPlayerPointsListener(&ann);
    first->AddPlayerPointsListener(&ann);
    first->ReplacePlayerPoints(5);
    second->ReplacePlayerPoints(6);
    EXPECT_THAT(Frame(), ElementsAre("ann 0 5", "ann 0 5"));

    first->RemovePlayerPointsListener(&ann, true);
    EXPECT_TRUE(first->hasPlayerPointsListener());
    first->RemovePlayerPointsListener(&ann, true);
    EXPECT_FALSE(first->hasPlayerPointsListener());

    // The pooled list of a destroyed entity brings no subscriber with it.
    first->AddPlayerPointsListener(&ann);
    first->Destroy();
    second->AddPlayerPointsListener(&bob);
    second->ReplacePlayerPoints(7);
    EXPECT_THAT(Frame(), ElementsAre("bob 1 7"));
}

// Ann unsubscribes bob and deletes the third listener while entity 0 is being delivered. Bob still
// hears entity 0 but not entity 1, and the deleted one is skipped at once. Ann's hook runs again
// for entity 1, so removing a listener that is no longer there must do no harm.
TEST_F(State, UnsubscribingTakesEffectFromTheNextEntityButAListenerThatIsGoneIsNeverCalled) {
    auto doomed = std::make_unique<Subscriber>("doomed", calls);
    RummyEntity* holder = rummy.CreateEntity();
    for (Subscriber* each : {&ann, &bob, doomed.get()}) holder->AddRummyAnyGameOverListener(each);
    ann.then = [&] {
        holder->RemoveRummyAnyGameOverListener(&bob, true);
        doomed.reset();
    };
    first->isGameOver(true);
    second->isGameOver(true);
    EXPECT_THAT(Frame(), ElementsAre("ann 0 over", "bob 0 over", "ann 1 over"));
}

// The second entity survives because its flag is withdrawn before the frame. The int variable and
// the ping command go although no listener exists, while the unique user count stays.
TEST_F(State, TheSweepDestroysWhatIsStillFlaggedAndWhatNobodyHeard) {
    first->isDestroy(true);
    second->isDestroy(true);
    second->isDestroy(false);
    contexts.login.CreateEntity()->isDestroy(true);
    contexts.ludo.CreateEntity()->isDestroy(true);
    network.CreateEntity()->AddIntVar("chips", 5);
    network.CreateEntity()->AddPingPongCommand(40);
    network.ReplaceUserCount(3);
    Frame();
    EXPECT_THAT(rummy.GetEntities(), ElementsAre(second));
    EXPECT_EQ(contexts.login.count() + contexts.ludo.count(), 0);
    EXPECT_THAT(network.GetEntities(), ElementsAre(network.userCountEntity()));
}

TEST_F(State, OnlyTheUniqueNetworkEntitiesOutliveAScene) {
    network.ReplaceConnection({});
    network.ReplaceConnectionConfigs({});
    network.ReplaceSceneToLoad("Ludo");
    network.ReplaceUserCount(3);
    const auto lasting = network.GetEntities();
    network.CreateEntity()->isLeaveRoomCommand(true);
    network.CreateEntity()->AddPingPongCommand(40);
    // No frame is executed in this test, so the null listener is not called.
    network.CreateEntity()->AddAnyUserCountListener(nullptr);
    root.TearDown();
    EXPECT_EQ(network.GetEntities().size(), lasting.size() + 3) << "the destroy system sweeps only what is flagged";
    EndSceneNetworkEntities(contexts);
    EXPECT_EQ(network.GetEntities(), lasting);
}

// Each round makes two commands and one state change, and the second Execute finds nothing new to
// report. That gives 3 calls in 10 rounds, played twice: 60.
TEST_F(State, OnceWarmAFrameAndItsEventsAllocateNothing) {
    struct Counter : IAnyPingPongCommandListener, IAnySFSObjectVarListener, IRummyAnyGameStateListener {
        void OnAnyPingPongCommand(NetworkEntity*, int) override { ++heard; }
        void OnAnySFSObjectVar(NetworkEntity*, const QString&, const SFSObject&) override { ++heard; }
        void OnAnyGameState(RummyEntity*, const QString&) override { ++heard; }
        int heard = 0;
    } counter;
    network.CreateEntity()->AddAnyPingPongCommandListener(&counter);
    network.CreateEntity()->AddAnySFSObjectVarListener(&counter);
    second->AddRummyAnyGameStateListener(&counter);
    const QString word = "Running";
    // Built before counting starts, with a text long enough that a deep copy would need memory of
    // its own.
    const SFSObject reply{{"displayName", "A name too long for a small string"}, {"chips", 5}};
    const auto play = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            network.CreateEntity()->AddPingPongCommand(frame);
            network.CreateEntity()->AddSFSObjectVar(word, reply);
            first->ReplaceGameState(word);
            root.Execute();
            root.Execute();
        }
    };

    const int cold = allocations;
    play();
    const int warm = allocations;
    play();
    EXPECT_EQ(allocations, warm);
    // Shows that the counter works: if it stayed at zero, the equality above would hold without
    // proving anything.
    EXPECT_GT(warm, cold);
    EXPECT_EQ(counter.heard, 60);
}

}  // namespace
