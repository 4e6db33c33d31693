#pragma once

#include "engine/routine.h"
#include "engine/scene_component.h"

/// Covers the screen while the device has no network, and restarts from the first scene when it is back.
class CheckInternet : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* netfailedUI MEMBER NetfailedUI REQUIRED)

public:
    void Show();
    /// Despite its name, it shows the overlay, anywhere but in the first scene.
    void Hide();
    void ShowOther(int id);
    Q_INVOKABLE void CheckInternetOK();

    static inline QPointer<CheckInternet> Instance;
    QQuickItem* NetfailedUI = nullptr;
    bool Otherrunning = false;

protected:
    void Start() override;

private:
    Routine Poll();
    Routine ShowOverlay();
};
