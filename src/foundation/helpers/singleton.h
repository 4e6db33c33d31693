#pragma once

#include "engine/scene_objects.h"

/// What every Singleton<T> shares.
class SingletonBase : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool persistent MEMBER _persistent)

public:
    static bool Quitting();

protected:
    virtual void OnAwake() {}

    static SingletonBase* Resolve(QPointer<SingletonBase>& instance, const QMetaObject& type,
                                  SingletonBase* (*add)(QQuickItem*));
    void WakeBeside(const SingletonBase* instance);

private:
    bool _persistent = true;
};

/// One component of type T for the run, found or made on demand. Its item moves to the layer that survives scene
/// changes, so give it an item of its own. Declare one that has bindings or templates in the app's Persistent.qml:
/// those of a scene end with that scene.
template <typename T>
class Singleton : public SingletonBase {
public:
    /// Null only while the application is quitting.
    static T* Instance() {
        const auto add = [](QQuickItem* item) -> SingletonBase* { return AddComponent<T>(item); };
        return static_cast<T*>(Resolve(_instance, T::staticMetaObject, add));
    }

protected:
    void Awake() final { WakeBeside(_instance); }

private:
    static inline QPointer<SingletonBase> _instance;
};
