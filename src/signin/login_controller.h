#pragma once

#include "engine/audio_source.h"
#include "foundation/audio/sounds.h"
#include "state/base_entity_controller.h"

class InitializeLoginConnectionSystem : public ecs::System {
public:
    explicit InitializeLoginConnectionSystem(Contexts& contexts);
    void Initialize() override;
};

/// The sign-in scene leaves nothing behind that the sweep and the pump do not clear.
class LoginTearDownSystem : public ecs::System {
public:
    explicit LoginTearDownSystem(Contexts&) {}
};

class LoginSystems : public Feature {
public:
    explicit LoginSystems(Contexts& contexts);
};

/// The frame of the scene "Login".
class LoginController : public Common::BaseEntityController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* musicAudioSource MEMBER musicAudioSource REQUIRED)
    Q_PROPERTY(AudioSource* soundEffectAudioSource MEMBER soundEffectAudioSource REQUIRED)

public:
    LoginController();

    ConnectionConfigs configs;
    AudioSource* musicAudioSource = nullptr;
    AudioSource* soundEffectAudioSource = nullptr;
    const Sounds* sounds = Sounds::Instance();

protected:
    void Start() override;
};
