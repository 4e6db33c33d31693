#pragma once

#include "engine/scene_component.h"

/// The logout button of the account screens. Unlike the lobby's own, it also wipes every preference.
class LogoutHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Action_LogOut();
};
