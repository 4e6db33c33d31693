#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ecs {

/// A misuse of the runtime. The operation that raises it has changed nothing.
class Error : public std::logic_error {
public:
    explicit Error(const std::string& message, std::string hint = {})
        : std::logic_error(message), hint(std::move(hint)) {}

    std::string hint;
};

/// A plain record on an entity. Instances are pooled: copy values out of one and never keep it.
struct IComponent {
    virtual ~IComponent() = default;
};

/// Names the context that a component is declared for.
struct ContextAttribute {
    const char* contextName;
};

/// What a context knows of its components, in index order.
struct ContextInfo {
    /// A flag has one shared instance; any other component is made on demand.
    struct Source {
        IComponent* shared;
        IComponent* (*make)();
    };

    const char* name;
    std::span<const char* const> componentNames;
    std::span<const std::type_info* const> componentTypes;
    std::span<const Source> componentSources;
};

/// An object that a `Weak` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <typename T>
    friend class Weak;
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

/// A pointer that turns null when its object is gone.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object) {
        if (object) _alive = static_cast<const Tracked*>(object)->_alive;
    }

    T* get() const { return _alive.expired() ? nullptr : _object; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (_alive.expired()) throw Error("The object is gone.");
        return _object;
    }

private:
    T* _object = nullptr;
    std::weak_ptr<bool> _alive;
};

}  // namespace ecs
