/*
 * Checks the entity runtime from single components up to nested systems. The static tables
 * describe one kind of context, and the fixture makes a fresh one with two entities for each of
 * its tests. Tests change components through the entities, then look at what follows from it:
 * membership and order in groups, keys in the primary index, and the entities that a reactive
 * system is handed on its next run. Retain counts and pools are checked too, because a destroyed
 * entity or a replaced component is used again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ecs/primary_entity_index.h"
#include "ecs/system.h"

namespace {

using namespace ecs;
using testing::ElementsAre;
using testing::IsEmpty;

struct Number : IComponent {
    int value = 0;
};
struct Flag : IComponent {};

// These are positions in the three tables below, so all four must keep the same order. With three
// entries, 3 is the first index out of range.
enum Index { Id, Score, Seated };

Flag sharedFlag;
IComponent* MakeNumber() { return new Number; }
const char* const names[] = {"Id", "Score", "Seated"};
const std::type_info* const types[] = {&typeid(Number), &typeid(Number), &typeid(Flag)};
// A source holds either a shared instance or a function that makes new ones. Numbers carry a value
// and need an object for each entity, while a flag carries none, so a single object serves them
// all.
const ContextInfo::Source sources[] = {{nullptr, MakeNumber}, {nullptr, MakeNumber}, {&sharedFlag, nullptr}};
const ContextInfo info = {"Test", names, types, sources};
// Differs from the first only in its name, to show that a context refuses a matcher built for
// another, even where the indices would fit.
const ContextInfo otherInfo = {"Other", names, types, sources};

Matcher All(std::initializer_list<Matcher::Term> terms) { return Matcher::AllOf(info, terms); }

// Fills a component without putting it on the entity; the caller hands it to AddComponent or
// ReplaceComponent. The cast holds for Id and Score only, as Seated is a Flag.
IComponent& Filled(Entity* entity, int index, int value) {
    auto& number = static_cast<Number&>(entity->CreateComponent(index));
    number.value = value;
    return number;
}
// Works whether or not the entity has the component yet, so the tests use it both to add and to
// replace.
void Put(Entity* entity, int index, int value) { entity->ReplaceComponent(index, Filled(entity, index, value)); }
int ValueOf(const IComponent& component) { return static_cast<const Number&>(component).value; }

// A reactive system that remembers which entities reached React, in order, and lets a test step in
// before the filter or during the reaction.
class Recorder : public ReactiveSystem<Entity> {
public:
    Recorder(ContextOf<Entity>& context, std::vector<Trigger> triggers) : ReactiveSystem(context, triggers) {}

    std::vector<Entity*> Step() {
        // React only appends, so without this a run would also return the entities of the one
        // before, including a run that threw halfway.
        _seen.clear();
        Execute();
        return _seen;
    }

    // The hooks do nothing by default, because calling an empty std::function throws. They are
    // public so that a test can pick one through a member pointer.
    std::function<void(Entity*)> onFilter = [](Entity*) {};
    std::function<void(Entity*)> onReact = [](Entity*) {};

private:
    bool Filter(Entity* entity) override {
        onFilter(entity);
        return ReactiveSystem::Filter(entity);
    }
    void React(Entity* entity) override {
        _seen.push_back(entity);
        onReact(entity);
    }

    std::vector<Entity*> _seen;
};

class Runtime : public testing::Test {
protected:
    // Must stay declared before the entities, whose initializers call it.
    ContextOf<Entity> context{info};
    Entity* a = context.CreateEntity();
    Entity* b = context.CreateEntity();
};

TEST_F(Runtime, MisuseIsAnErrorThatChangesNothing) {
    Put(a, Score, 1);
    // The component is filled before the call is refused, and the value already on the entity must
    // stay 1.
    EXPECT_THROW(a->AddComponent(Score, Filled(a, Score, 2)), Error);
    EXPECT_EQ(ValueOf(a->GetComponent(Score)), 1);
    EXPECT_THROW(a->GetComponent(Id), Error);
    EXPECT_THROW(a->RemoveComponent(Id), Error);
    EXPECT_THROW(a->HasComponent(3), Error);
    EXPECT_THROW(a->Release(this), Error);
    // One owner can hold an entity only once; a second Retain by the same owner is an error, as is
    // a Release without a Retain.
    a->Retain(this);
    EXPECT_THROW(a->Retain(this), Error);
    EXPECT_THROW(context.GetGroup(Matcher::AllOf(otherInfo, {Id})), Error);
    // AllOf takes in another AllOf, as the group test shows, but can't express an AnyOf inside it.
    EXPECT_THROW(All({Matcher::AnyOf(info, {Id, Score})}), Error);

    b->Destroy();
    EXPECT_THROW(b->Destroy(), Error);
    EXPECT_THROW(b->SetFlag(Seated, true), Error);
    EXPECT_THROW(b->Retain(this), Error);
}

TEST_F(Runtime, TheLatestSpareComponentIsReusedAndFlagsAreShared) {
    Put(a, Score, 1);
    const IComponent* first = &a->GetComponent(Score);
    // The new value is filled while the first component is still in use, so it gets another
    // object. The first then becomes spare, and b takes it up on the next line.
    Put(a, Score, 2);
    Put(b, Score, 3);
    EXPECT_EQ(&b->GetComponent(Score), first);
    EXPECT_EQ(ValueOf(a->GetComponent(Score)), 2);

    a->SetFlag(Seated, true);
    b->SetFlag(Seated, true);
    EXPECT_EQ(&a->GetComponent(Seated), &b->GetComponent(Seated));

    context.DestroyAllEntities();
    EXPECT_EQ(context.PooledCount(Score), 2);
    // Empties the pools and starts the creation indices again from 0.
    context.Reset();
    EXPECT_EQ(context.PooledCount(Score), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
}

TEST_F(Runtime, AnEntityIsReusedOnlyOnceReleasedAndItsRefStaysNull) {
    const EntityRef<Entity> ref = a;
    a->Retain(this);
    EXPECT_EQ(ref.get(), a);
    a->Destroy();
    // The entity is destroyed but still retained, so the context has to hand out another one.
    EXPECT_NE(context.CreateEntity(), a);
    a->Release(this);
    EXPECT_EQ(context.CreateEntity(), a);
    // The same object is alive again as a new entity, and an old reference must not come to point
    // at it.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW(ref->Destroy(), Error);
}

TEST_F(Runtime, GroupsFollowTheirEntitiesInTheOrderOfEntry) {
    Put(b, Id, 1);
    b->SetFlag(Seated, true);
    // The nested matcher is merged into one, and the order of terms doesn't count, so both
    // spellings lead to the same group.
    const Matcher both = All({All({Id}), Seated});
    const Matcher either = Matcher::AnyOf(info, {Id, Seated});
    EXPECT_EQ(both.ToString(), "AllOf(Id, Seated)");
    EXPECT_EQ(&context.GetGroup(both), &context.GetGroup(All({Seated, Id})));
    EXPECT_EQ(context.GetGroup(both).GetSingleEntity(), b);
    EXPECT_THAT(context.GetEntities(either), ElementsAre(b));

    a->SetFlag(Seated, true);
    EXPECT_THAT(context.GetEntities(both), ElementsAre(b));
    Put(a, Id, 2);
    // Replacing a component doesn't count as leaving and entering, so b keeps its place before a.
    Put(b, Id, 3);
    EXPECT_THAT(context.GetEntities(both), ElementsAre(b, a));
    EXPECT_THROW(context.GetGroup(both).GetSingleEntity(), Error);

    a->RemoveComponent(Id);
    b->Destroy();
    // A group with no entity gives null, whereas one with two is an error.
    EXPECT_EQ(context.GetGroup(both).GetSingleEntity(), nullptr);
    EXPECT_THAT(context.GetEntities(either), ElementsAre(a));
}

TEST_F(Runtime, ThePrimaryIndexFollowsKeysAndRefusesADuplicate) {
    Put(a, Id, 7);
    // Added after a already has its key, so the index must take in the entities that exist.
    context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<int>>("Id", Id, ValueOf));
    const auto& index = static_cast<PrimaryEntityIndex<int>&>(context.GetEntityIndex("Id"));
    EXPECT_EQ(index.GetEntity(7), a);

    EXPECT_THROW(Put(b, Id, 7), Error);
    EXPECT_THAT(context.GetEntities(All({Id})), ElementsAre(a));
    // An entity may be given its own key again. Moving on to 8 then frees 7 for b.
    Put(a, Id, 7);
    Put(a, Id, 8);
    Put(b, Id, 7);
    EXPECT_EQ(index.GetEntity(7), b);
    EXPECT_EQ(index.GetEntity(8), a);
    a->Destroy();
    EXPECT_EQ(index.GetEntity(8), nullptr);
}

TEST_F(Runtime, EachKindOfTriggerGathersItsOwnChangesOnce) {
    Put(b, Score, 1);
    Recorder added(context, {All({Score, Seated})});
    Recorder removed(context, {All({Score, Seated}).Removed()});
    Recorder either(context, {All({Score, Seated}).AddedOrRemoved()});
    const auto expectSeen = [&](std::vector<Entity*> byAdded, std::vector<Entity*> byRemoved,
                                std::vector<Entity*> byEither) {
        EXPECT_EQ(added.Step(), byAdded);
        EXPECT_EQ(removed.Step(), byRemoved);
        EXPECT_EQ(either.Step(), byEither);
    };

    a->SetFlag(Seated, true);
    b->SetFlag(Seated, true);
    Put(a, Score, 1);
    // b is gathered a second time but handed over once, in its first place, and the replacement
    // isn't reported as a removal.
    Put(b, Score, 2);
    expectSeen({b, a}, {}, {b, a});
    // Setting a flag that is already set is no change, and Id isn't part of the matcher.
    a->SetFlag(Seated, true);
    Put(a, Id, 1);
    expectSeen({}, {}, {});
    // Replacing a component counts as a change even when the value is the same.
    Put(a, Score, 1);
    expectSeen({a}, {}, {a});
    // Gathered as added, but a no longer matches when the system runs, so it is left out there.
    // The removals still include b, although it is destroyed by then.
    Put(a, Score, 2);
    a->SetFlag(Seated, false);
    b->Destroy();
    expectSeen({}, {a, b}, {a, b});
}

TEST_F(Runtime, AChangeMadeByASystemReachesItOnItsNextRun) {
    Recorder system(context, {All({Score}), All({Id})});
    // Both triggers gather a, yet it is handed over once. The change to b made meanwhile waits for
    // the next step instead of extending this one.
    system.onReact = [this](Entity*) { Put(b, Id, 1); };
    Put(a, Score, 1);
    Put(a, Id, 2);
    EXPECT_THAT(system.Step(), ElementsAre(a));
    EXPECT_THAT(system.Step(), ElementsAre(b));

    // The second step changed b again, so b is still waiting here. Deactivating must drop it and
    // release it, which the count at the end shows.
    system.DeactivateReactiveSystems();
    Put(a, Score, 2);
    EXPECT_THAT(system.Step(), IsEmpty());
    EXPECT_EQ(b->retainCount(), 0);
}

TEST_F(Runtime, AFailedRunReleasesItsEntitiesAndDoesNotRepeat) {
    for (const auto hook : {&Recorder::onFilter, &Recorder::onReact}) {
        Recorder system(context, {All({Score})});
        system.*hook = [this](Entity* entity) {
            if (entity == b) throw Error("broken");
        };
        Put(a, Score, 1);
        Put(b, Score, 1);
        EXPECT_THROW(system.Step(), Error);
        // Neither the entity that was handled nor the one that threw may stay retained, or it
        // could never be reused.
        EXPECT_EQ(a->retainCount() + b->retainCount(), 0);
        EXPECT_THAT(system.Step(), IsEmpty());
        Put(a, Score, 2);
        EXPECT_THAT(system.Step(), ElementsAre(a));
    }
}

// Appends a letter for the phase and its own name to a shared string, such as "i1". The name is a
// template argument so that one Add call can make several with the same constructor argument.
template <char Name>
struct Tracer : System {
    explicit Tracer(std::string& trace) : trace(trace) {}
    void Initialize() override { trace += {'i', Name}; }
    void Execute() override { trace += {'e', Name}; }
    void Cleanup() override { trace += {'c', Name}; }
    void TearDown() override { trace += {'t', Name}; }
    std::string& trace;
};

TEST(Systems, ANestedGroupRunsAtItsPosition) {
    struct Inner : Systems {
        explicit Inner(std::string& trace) { Add<Tracer<'2'>, Tracer<'3'>>(trace); }
    };
    std::string trace;
    Systems root;
    root.Add<Tracer<'1'>, Inner, Tracer<'4'>>(trace);
    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    // Each phase runs through the whole tree before the next begins, and tearing down keeps the
    // order of adding rather than reversing it.
    EXPECT_EQ(trace, "i1i2i3i4e1e2e3e4c1c2c3c4t1t2t3t4");
}

}  // namespace
