#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ecs/context.h"

namespace ecs {

/// Behaviour. A system overrides the steps that it takes part in.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}
    virtual void DeactivateReactiveSystems() {}
    virtual void ClearReactiveSystems() {}
};

/// An ordered group of systems, itself a system.
class Systems : public System {
public:
    /// Makes each of the given systems from the same arguments: `Add<FirstSystem, SecondSystem>(contexts)`.
    template <typename... Members, typename... Args>
    requires(sizeof...(Members) > 0) void Add(Args&&... args) {
        (Add(std::unique_ptr<System>(Make<Members>(args...))), ...);
    }
    void Add(std::unique_ptr<System> system);

    void Initialize() override { Each(&System::Initialize); }
    void Execute() override { Each(&System::Execute); }
    void Cleanup() override { Each(&System::Cleanup); }
    void TearDown() override { Each(&System::TearDown); }
    void DeactivateReactiveSystems() override { Each(&System::DeactivateReactiveSystems); }
    void ClearReactiveSystems() override { Each(&System::ClearReactiveSystems); }

private:
    template <typename Member, typename... Args>
    static System* Make(Args&... args) {
        return new Member(args...);
    }
    void Each(void (System::*step)());

    std::vector<std::unique_ptr<System>> _members;
};

/// Runs on the entities that its collectors gathered since its last run. When a run fails, its entities are dropped,
/// so they do not fail again on the next frame.
class CollectingSystem : public System {
public:
    void Execute() final;
    void DeactivateReactiveSystems() final;
    void ClearReactiveSystems() final;

protected:
    /// Adds a collector, which gathers from now on. A system over several contexts adds one for each.
    void Watch(Context& context, std::vector<Trigger> triggers);
    /// The default filter: drops an entity that has stopped matching since it was gathered as "added".
    bool StillApplies(const Entity* entity) const { return _current->StillApplies(*entity); }

    virtual bool Accept(Entity* entity) { return StillApplies(entity); }
    virtual void Run(const std::vector<Entity*>& entities) = 0;

private:
    void ReleaseBuffer();

    std::vector<std::unique_ptr<Collector>> _collectors;
    const Collector* _current = nullptr;
    std::vector<Entity*> _buffer;
};

/// A collecting system over one context. Override `React`, or `ReactToAll` to act once for a whole run.
template <typename E>
class ReactiveSystem : public CollectingSystem {
protected:
    ReactiveSystem(ContextOf<E>& context, std::vector<Trigger> triggers) { Watch(context, std::move(triggers)); }

    /// With a "removed" trigger the entity may already be destroyed; it then holds no component.
    virtual bool Filter(E* entity) { return StillApplies(entity); }
    virtual void React(E*) {}
    virtual void ReactToAll(std::span<E* const> entities) {
        for (E* entity : entities) React(entity);
    }

private:
    bool Accept(Entity* entity) final { return Filter(static_cast<E*>(entity)); }
    void Run(const std::vector<Entity*>& entities) final {
        _typed.clear();
        for (Entity* entity : entities) _typed.push_back(static_cast<E*>(entity));
        ReactToAll(_typed);
    }

    std::vector<E*> _typed;
};

}  // namespace ecs
