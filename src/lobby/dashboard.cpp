/*
 * Starts the lobby scene and carries out its buttons. The controller readies the network entities
 * in Awake, then audio and the lobby's systems in Start. The root screen asks for the profile when
 * it is enabled and when the application regains focus. Nothing here waits for the answer: it
 * comes back as a "sync_profile" response, which the profile binders listen for.
 */
#include "lobby/dashboard.h"

#include "engine/stage.h"
#include "foundation/audio/audio_service.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_constants.h"
#include "lobby/dashboard_systems.h"
#include "lobby/lobby_screen.h"
#include "network/network_entity_service.h"
#include "platform/device.h"
#include "protocol/sfs_qt.h"

void RequestProfile() { SendToLobby(CommandType::SyncProfileReload); }

// Before any screen is enabled: after an offline game, their first commands would take the offline road.
void DashboardController::Awake() { NetworkEntityService::Singleton().Initialize(Contexts::sharedInstance(), false); }

void DashboardController::Start() {
    BaseEntityController::Start();
    // Hands over the two audio sources, so it has to come before the music is played below.
    AudioService::Initialize(Sounds::Instance(), musicAudioSource, soundEffectAudioSource);
    Run(std::make_unique<DashboardSystems>(*contexts));
    AudioService::Play(SoundType::DashboardMusic);
}

void DashboardUI::OnEnable() { RequestProfile(); }

// Losing focus sends nothing; coming back picks up what changed on the server in the meantime.
void DashboardUI::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) RequestProfile();
}

void DashboardUI::PlayButtonClick() { AudioService::Play(SoundType::ButtonClick); }

void DashboardUI::OnExitYesClick() {
    PlayButtonClick();
    Stage::Instance().Quit();
}

void DashboardUI::StartLudo() { Scenes::Load("Ludo"); }
void DashboardUI::LinkFacebookClick() { AuthManager::Instance()->LinkFacebook(); }
void DashboardUI::LinkAppleClick() { AuthManager::Instance()->LinkWithApple(); }

void UIMainMenu::OnShareButtonClick() {
    Platform::shareSheet->Share(this, {.text = GameConstants::Instance()->AppShareText()});
}

// A notice whose message is missing or empty opens no dialog.
void TableNotice::OnResponse(const SFSObject& value) {
    if (const auto message = GetText(value, "message"); message && !message->isEmpty()) {
        AlertDialog::Show("Timeout", *message);
    }
}
