/*
 * Assembles the table's systems into one ordered feature and starts it once the scene's objects
 * are in the contexts. The order in the lists is the order of running: network first, then room,
 * interface and players, with destruction and teardown at the end, after the systems that read the
 * short-lived entities. Start has to fill the contexts before Run, since the systems take refs,
 * cards and configs from there.
 */
#include "rummy/online/rummy_controller.h"

#include "foundation/audio/audio_service.h"
#include "network/command_systems.h"
#include "network/network_entity_service.h"
#include "rummy/hand/card_actions.h"
#include "rummy/online/online_systems.h"
#include "rummy/results/result_views.h"
#include "rummy/seats/seat_systems.h"
#include "state/common_systems.h"

namespace Rummy {
namespace {

/// A feature whose members run in the order in which they are listed.
template <typename... Members>
struct FeatureOf : Feature {
    // Expands the pack into one Add call, so moving a name in a list below changes when that
    // system runs.
    explicit FeatureOf(Contexts& contexts) { Add<Members...>(contexts); }
};

// Binds the shared teardown to the rummy context, so it can be built from Contexts alone like the
// other members.
struct TearDownSystem : BaseTearDownSystem {
    explicit TearDownSystem(Contexts& contexts) : BaseTearDownSystem(contexts, contexts.rummy) {}
};

using Sources::Systems::Common::Network::ObjectMessageSendSystem;

using NetworkSystems = FeatureOf<InitializeNetworkSystem, JoinRoomSystem, ObjectMessageSendSystem, NotificationSystem,
                                 LeaveRoomSystem, DisconnectedSystem>;
using RoomSystems = FeatureOf<InitializeRoomSystem, RoomVariableSystem>;
using UiSystems =
    FeatureOf<ButtonClickHandleSystem, CardActionsPanelSystem, ResultSystem, DiscardPileSystem, JokerCardSystem,
              DealerSymbolHideShowSystem, TakeCardMoveSystem, DiscardCardMoveSystem, CountDownTimerSystem>;
using PlayerSystems =
    FeatureOf<PlayerVariableSystem, AddPlayerSystem, PlayerSelfCardShowSystem, ChangePlayerChipsSystem,
              PlayerLeaveSystem, PlayerActiveStateChangeSystem, PlayerProgressSystem>;
using RummySystems = FeatureOf<NetworkSystems, RoomSystems, GameOverSystem, UiSystems, PlayerSystems, RummyEventSystems,
                               NetworkEventSystems, SFSCommonSystem, DestroySystem, TearDownSystem>;

}  // namespace

// The base Start comes before any use of contexts.
void RummyController::Start() {
    BaseEntityController::Start();
    NetworkEntityService::Singleton().Initialize(*contexts, false);
    // Sounds do not come from the scene, so they are put into refs here, before the audio service
    // takes them and before refs are handed over.
    refs.sounds = Sounds::Instance();
    AudioService::Initialize(refs.sounds, refs.musicAudioSource, refs.soundEffectAudioSource);
    contexts->rummy.SetCardSpawnPosition(cardSpawnPosition);
    contexts->rummy.SetRummyConfigs(configs);
    contexts->rummy.SetCards(cards);
    contexts->network.ReplaceSceneToLoad("Dashboard");
    contexts->rummy.SetRefs(refs);
    // Must stay last: the controller gives up ownership of the systems here, and they expect
    // everything above to be set.
    Run(std::make_unique<RummySystems>(*contexts));
}

}  // namespace Rummy
