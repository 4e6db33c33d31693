#pragma once

#include <memory>

#include "engine/scene_component.h"
#include "foundation/profile/game_defaults.h"
#include "platform/rest_client.h"

/// A screen of the account. What it waits for is dropped when it closes.
class AccountScreen : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void OnDisable() override { _visit = std::make_unique<QObject>(); }

    /// An owner that lasts until the screen closes.
    QObject* visit() const { return _visit.get(); }
    static Http::Field TokenField() { return {"token", GameDefaults::AUTH_KEY()}; }

private:
    std::unique_ptr<QObject> _visit = std::make_unique<QObject>();
};
