/*
 * Polls the network from Start onwards and covers the screen with NetfailedUI while it is
 * unreachable. The overlay's visibility is also the only record of an outage, so whatever shows it
 * affects what the next poll does.
 */
#include "foundation/kit/check_internet.h"

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/stage.h"
#include "platform/device.h"

namespace {

constexpr int FirstScene = 0;
// The Ludo table, which can be played offline.
constexpr int ExemptScene = 3;

}  // namespace

void CheckInternet::Start() {
    if (Instance) {
        Destroy(item());
    } else {
        Instance = this;
        Stage::Instance().KeepAcrossScenes(item());
    }
    Poll();
}

Routine CheckInternet::Poll() {
    // The wait sits in the loop's step, so the first check runs at once and later ones 4 seconds
    // apart.
    for (;; co_await Seconds(4)) {
        if (Scenes::ActivePosition() == ExemptScene) {
            NetfailedUI->setVisible(false);
        } else if (!Platform::device->IsReachable()) {
            // Staying visible is what makes a later poll reload the first scene, once, when the
            // network returns. An overlay raised by Show ends the same way if the device is
            // reachable.
            NetfailedUI->setVisible(true);
        } else if (NetfailedUI->isVisible()) {
            NetfailedUI->setVisible(false);
            Scenes::Load(FirstScene);
        }
    }
}

Routine CheckInternet::ShowOverlay() {
    NetfailedUI->setVisible(true);
    co_await Seconds(10);
    NetfailedUI->setVisible(true);
}

void CheckInternet::Show() {
    if (!NetfailedUI->isVisible()) ShowOverlay();
}

void CheckInternet::Hide() {
    if (NetfailedUI->isVisible() || Scenes::ActivePosition() == FirstScene) return;
    ShowOverlay();
    Log::Info("Internet not availble");
}

void CheckInternet::ShowOther(int id) {
    if (id == 1) NetfailedUI->setVisible(true);
}

void CheckInternet::CheckInternetOK() {
    Scenes::Load(FirstScene);
    Hide();
}
