#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

/// Behaviour declared inside an item of a scene. The item is "active" while it and all its ancestors are visible.
///
/// A component wakes when its item first becomes active, is enabled and disabled with it, starts before its first
/// frame, and is destroyed at the end of a frame. Within one scene or template, all wake before any is enabled.
class SceneComponent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    ~SceneComponent() override;

    QQuickItem* item() const { return qobject_cast<QQuickItem*>(parent()); }
    bool IsEnabled() const { return _enabled; }
    bool HasStarted() const { return _started; }

    void classBegin() final;
    void componentComplete() final { _complete = true; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. The rest of its scene still exists.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;

    bool _complete = false;
    bool _awake = false;
    bool _enabled = false;
    bool _started = false;
    bool _destroyed = false;
};

/// Runs the steps of every component. The stage calls it; game code has no need to.
class Lifecycle {
public:
    /// Wakes and enables the components made since the last call.
    static void WakeNew();
    static void StartEnabled();
    static void Update();
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();

    static void DestroyAtEndOfFrame(QObject* object);
    static void DestroyPending();
    static void DestroyNow(QObject* object);

private:
    static void Wake(SceneComponent& component);
    static void FollowItem(SceneComponent& component);
};
