/*
 * Sets up the game scene and runs its systems. `LudoController::Start` fills the contexts and
 * prepares the network and audio services before it builds `LudoSystems`, which combines either
 * the offline or the network systems with the shared ones. The table buttons do not act directly:
 * `InputManager` creates an entity with a `ButtonClick`, and `ButtonClickHandleSystem` reacts to
 * it by leaving the table.
 */
#include "ludo/ludo_controller.h"

#include "foundation/audio/audio_service.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "ludo/offline/offline_systems.h"
#include "ludo/online/network_systems.h"
#include "ludo/seats/player_systems.h"
#include "ludo/seats/ui_systems.h"
#include "network/network_entity_service.h"
#include "state/common_systems.h"
#include "table/table_systems.h"

namespace Ludo {

namespace {

class ButtonClickHandleSystem : public LudoReactiveSystem {
public:
    explicit ButtonClickHandleSystem(Contexts& contexts) : LudoReactiveSystem(contexts, LudoMatcher::ButtonClick()) {}

private:
    void React(LudoEntity* entity) override {
        // This only marks the entity, so its `ButtonClick` can still be read below.
        entity->isDestroy(true);
        AudioService::Play(SoundType::ButtonClick);
        // After a rejoin the stake is unknown, so there is no like table to ask for.
        const bool changesTable =
            entity->buttonClick().value.As<ButtonType>() == ButtonType::ChangeTable && !GameData::Reconnect;
        // `ChangeTable` leads to "Ludo", but after a rejoin to "Dashboard", as `BackToLobby`
        // always does.
        LeaveTable(_contexts, changesTable ? "Ludo" : "Dashboard");
    }
};

class TearDownSystem : public BaseTearDownSystem {
public:
    explicit TearDownSystem(Contexts& contexts) : BaseTearDownSystem(contexts, contexts.ludo) {}
};

class LudoSystems : public Feature {
public:
    explicit LudoSystems(Contexts& contexts) {
        Add<ButtonClickHandleSystem>(contexts);
        // The mode is read once, while the systems are built, so `GameData::Offline` must be set
        // before the scene starts.
        GameData::Offline ? Add<Offline::OfflineSystems>(contexts) : Add<NetworkSystems>(contexts);
        // `DestroySystem` and `TearDownSystem` stand last, behind the systems that may still read
        // a marked entity.
        Add<RoomSystems, PlayerSystems, UiSystems, LudoEventSystems, NetworkEventSystems, SFSCommonSystem,
            DestroySystem, TearDownSystem>(contexts);
    }
};

void Click(ButtonType button) { Contexts::sharedInstance().ludo.CreateEntity()->AddButtonClick(button); }

}  // namespace

Refs LudoController::refs() const {
    // Designated initialisers must follow the order in which `Refs` declares its fields, or this
    // does not compile.
    return {.musicAudioSource = _musicAudioSource,
            .soundEffectAudioSource = _soundEffectAudioSource,
            .sounds = Sounds::Instance(),
            .waitingForPlayerPanel = _waitingForPlayerPanel,
            .noInternetPanel = _noInternetPanel,
            .privateWaitingPlayers = {_privateWaitingPlayers.begin(), _privateWaitingPlayers.end()},
            .startPrivateGameButton = _startPrivateGameButton,
            .countDownView = _countDownView,
            .ludoCharacterData = LudoCharacterData::Instance()};
}

void LudoController::Start() {
    BaseEntityController::Start();
    const Refs scene = refs();
    LudoContext& ludo = contexts->ludo;
    ludo.SetConfigs(configs());
    ludo.SetPotAmount(potAmount);
    // Takes the same flag as `LudoSystems`, so the service and the systems agree on the mode.
    NetworkEntityService::Singleton().Initialize(*contexts, GameData::Offline);
    AudioService::Initialize(scene.sounds, scene.musicAudioSource, scene.soundEffectAudioSource);
    ludo.SetLudoSlots({slots.begin(), slots.end()});
    contexts->network.ReplaceSceneToLoad("Dashboard");
    ludo.SetTeenPattiRefs(scene);
    // Comes last, so that the configuration, slots and scene references are in place when the
    // systems are built.
    Run(std::make_unique<LudoSystems>(*contexts));
}

void InputManager::PlayButtonClickSound() { AudioService::Play(SoundType::ButtonClick); }
// Plays no sound here, because the system that handles the click does; the same holds for
// `OnChangeTable`.
void InputManager::OnBackToLobbyClick() { Click(ButtonType::BackToLobby); }
void InputManager::OnChangeTable() { Click(ButtonType::ChangeTable); }

}  // namespace Ludo
