#pragma once

#include <bitset>
#include <initializer_list>
#include <string>

#include "ecs/component.h"

namespace ecs {

inline constexpr int MaxComponents = 128;
using ComponentMask = std::bitset<MaxComponents>;

struct Trigger;

/// Selects the entities that hold all, or any, of some components.
class Matcher {
public:
    /// A component index, or a matcher that stands for its components.
    struct Term {
        Term(int index) : index(index) {}
        Term(const Matcher& matcher) : matcher(&matcher) {}

        int index = 0;
        const Matcher* matcher = nullptr;
    };

    static Matcher AllOf(const ContextInfo& info, std::initializer_list<Term> terms);
    static Matcher AnyOf(const ContextInfo& info, std::initializer_list<Term> terms);

    /// A replace of one of the components counts as an addition.
    Trigger Added() const;
    Trigger Removed() const;
    Trigger AddedOrRemoved() const;

    bool Matches(const ComponentMask& held) const {
        return _needsAll ? (held & _components) == _components : (held & _components).any();
    }
    bool Watches(int index) const { return _components[index]; }
    const ContextInfo& contextInfo() const { return *_info; }
    std::string ToString() const;

    bool operator==(const Matcher&) const = default;

    struct Hash {
        size_t operator()(const Matcher& matcher) const { return std::hash<ComponentMask>()(matcher._components); }
    };

private:
    Matcher(const ContextInfo& info, std::initializer_list<Term> terms, bool needsAll);

    const ContextInfo* _info;
    ComponentMask _components;
    bool _needsAll;
};

/// What a collector gathers. A bare matcher means "added".
struct Trigger {
    Trigger(const Matcher& matcher, bool onAdded = true, bool onRemoved = false)
        : matcher(matcher), onAdded(onAdded), onRemoved(onRemoved) {}

    Matcher matcher;
    bool onAdded;
    bool onRemoved;
};

}  // namespace ecs
