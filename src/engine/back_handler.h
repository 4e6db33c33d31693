#pragma once

#include "engine/scene_component.h"

/// Takes the back key while its item is active. Of several, the one drawn on top takes it, so a dialog closes before
/// the screen under it hears anything.
class BackHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static void PressBack();

Q_SIGNALS:
    void pressed();
};
