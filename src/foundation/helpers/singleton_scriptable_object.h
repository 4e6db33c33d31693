#pragma once

#include <memory>

/// Base of a settings asset with one copy per run. `T::Load()` reads it on first use.
template <typename T>
class SingletonScriptableObject {
public:
    static T* Instance() {
        if (!_instance) _instance = std::make_unique<T>(T::Load());
        return _instance.get();
    }

    /// The next `Instance()` reads the asset again.
    static void Unload() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};
