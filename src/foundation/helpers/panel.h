#pragma once

#include "engine/scene_objects.h"

/// What every Panel<T> shares.
class PanelBase : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)

public:
    Q_INVOKABLE void Open() { panel->setVisible(true); }
    Q_INVOKABLE void Close() { panel->setVisible(false); }
    bool IsOpen() const { return IsActiveSelf(panel); }

    QQuickItem* panel = nullptr;
};

/// A screen with one panel that opens and closes. `Instance` is the one that woke last.
template <typename T>
class Panel : public PanelBase {
public:
    static inline QPointer<T> Instance;

protected:
    void Awake() override { Instance = static_cast<T*>(this); }
};
