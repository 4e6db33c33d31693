/*
 * Starts the sign-in scene. The server settings are read when the controller is built; Start hands
 * them to the network context, sets up the connection service and the audio, and runs the login
 * systems last.
 */
#include "signin/login_controller.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/audio/audio_service.h"
#include "network/login_connection_service.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "state/common_systems.h"

InitializeLoginConnectionSystem::InitializeLoginConnectionSystem(Contexts&) {
    Platform::analytics->LogScreenView(Scenes::ActiveName());
}

void InitializeLoginConnectionSystem::Initialize() { Log::Info("Initialize.."); }

LoginSystems::LoginSystems(Contexts& contexts) {
    Add<InitializeLoginConnectionSystem, DestroySystem, SFSCommonSystem, LoginTearDownSystem>(contexts);
}

// Designated initializers must follow the order in which ConnectionConfigs declares its fields, so
// a new one goes in at its declared place.
LoginController::LoginController()
    : configs{.host = Settings::Text("server.host"),
              .zone = Settings::Text("server.zone"),
              .port = Settings::Int("server.port"),
              .wsPort = Settings::Int("server.wsPort"),
              .apiUrl = Settings::Text("server.apiUrl")} {}

void LoginController::Start() {
    BaseEntityController::Start();
    contexts->network.ReplaceConnectionConfigs(configs);
    LoginConnectionService::singleton().Initialize(*contexts);
    AudioService::Initialize(sounds, musicAudioSource, soundEffectAudioSource);
    Run(std::make_unique<LoginSystems>(*contexts));
}
