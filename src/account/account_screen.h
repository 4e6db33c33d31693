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

    /// Posts a form that changes the account. Closing the screen drops the outcome but not the request, which would
    /// otherwise be cut off at some unknown point.
    void Submit(const QString& path, const Http::Form& form, RestClient::Success<QJsonValue> answered,
                RestClient::Failure failed) {
        ++_submitted;
        const auto duringVisit = [this](auto step) {
            return [this, step, visit = QPointer(visit())](const auto& outcome) {
                --_submitted;
                if (visit) step(outcome);
            };
        };
        RestClient::Post(this, path, form, duringVisit(answered), duringVisit(failed));
    }
    /// Also counts a form from an earlier visit.
    bool IsSubmitting() const { return _submitted > 0; }

private:
    std::unique_ptr<QObject> _visit = std::make_unique<QObject>();
    int _submitted = 0;
};
