/*
 * Shows the pot, the bets and the online result in answer to changes on entities. A boot command
 * is split into one bet command for each seated, active player, and a positive bet sends coins
 * from that player's picture to the pot. The pot label follows the room's own pot amount and
 * counts up by itself, so the coins and the number are not tied together. The count-down system is
 * the table code's template, used here with the Ludo context.
 */
#include "ludo/seats/ui_systems.h"

#include <algorithm>

#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/particle_manager.h"
#include "foundation/profile/game_constants.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "ludo/seats/ui_result_dialog.h"
#include "table/table_systems.h"

namespace Ludo {

namespace {

using Is = LudoMatcher;

class CollectBootSystem : public LudoReactiveSystem {
public:
    explicit CollectBootSystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::CollectBootCommand()) {}

private:
    void React(LudoEntity* entity) override {
        LudoContext& ludo = _contexts.ludo;
        // A command of 10 with three seated, active players becomes three bet commands of 10 each.
        // Players without a seat are left out, as their coins would have no starting point.
        for (LudoEntity* player : ludo.GetEntities(Is::AllOf(Is::Player(), Is::LudoPlayerView(), Is::PlayerActive()))) {
            ludo.CreateEntity()->AddPlayerBetCommand(player->playerId().Value, entity->collectBootCommand().value);
        }
        entity->isDestroy(true);
    }
};

class WinParticlesEmitSystem : public LudoReactiveSystem {
public:
    explicit WinParticlesEmitSystem(Contexts& contexts)
        : LudoReactiveSystem(contexts, Is::AllOf(Is::Player(), Is::Winner(), Is::LastWinningAmount())) {}

private:
    void React(LudoEntity* winner) override {
        // Offline games get no result dialog from this system.
        if (GameData::Offline) return;
        UIResultDialog& dialog = *UIResultDialog::Instance;
        // The winning amount is part of the matcher, so it is there to be read. ShowWin waits one
        // second by itself and ShowLose is given one, so winner and losers see their panels after
        // the same delay.
        winner->isPlayerSelf() ? dialog.ShowWin(winner->lastWinningAmount().value) : dialog.ShowLose(1);
    }
};

class PlayerBetAnimationSystem : public LudoReactiveSystem {
public:
    explicit PlayerBetAnimationSystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::PlayerBetCommand()) {}

private:
    void React(LudoEntity* entity) override {
        entity->isDestroy(true);
        const LudoEntity* player = GetEntityWithPlayerId(_contexts.ludo, entity->playerBetCommand().id);
        // The command has already been marked for destruction, so one with no bet, an unknown
        // player or no seat is used up without coins or sound.
        if (entity->playerBetCommand().bet <= 0 || !player || !player->hasLudoPlayerView()) return;
        AudioService::Play(SoundType::CollectCoins);
        ParticleManager::Instance()->PlayCoinsMove(WorldPosition(player->ludoPlayerView().value->profilePicImage),
                                                   WorldPosition(_contexts.ludo.potAmount().value), 7);
    }
};

class PotPointsDisplaySystem : public LudoReactiveSystem {
public:
    explicit PotPointsDisplaySystem(Contexts& contexts)
        : LudoReactiveSystem(contexts, {Is::AllOf(Is::Room(), Is::RoomPotAmount()), Is::GameOver()}) {}

private:
    void ReactToAll(std::span<LudoEntity* const> entities) override {
        QQuickItem* label = _contexts.ludo.potAmount().value;
        // A count-up still running would go on writing over the new text, so it is stopped before
        // anything else is shown.
        _countUp.Stop();
        const auto isGameOver = [](const LudoEntity* entity) { return entity->isGameOver(); };
        // Game-over takes precedence over a pot change in the same batch, and returns before the
        // room entity is needed.
        if (std::ranges::any_of(entities, isGameOver)) return SetText(label, "--");
        const int pot = _contexts.ludo.roomEntity()->roomPotAmount().value;
        // An empty pot is shown at once, without the delay or the steps.
        if (pot == 0) return SetText(label, Rupees(0));
        _countUp = CountUp(label, pot);
    }

    static Routine CountUp(QQuickItem* label, int pot) {
        constexpr int Steps = 20;
        co_await Seconds(GameConstants::Instance()->collectDelayInMills / 1000);
        for (int step = 1; step <= Steps; ++step) {
            // The division is between whole numbers: a pot of 250 gives steps of 12 and reaches
            // 240, and a pot below 20 stays at 0. The line after the loop then sets the exact
            // amount.
            SetText(label, Rupees(pot / Steps * step));
            co_await Seconds(GameConstants::Instance()->collectStepDelayInMills / 1000);
        }
        SetText(label, Rupees(pot));
    }

    // Kept so that the next pot change or game-over can stop it.
    Routine _countUp;
};

using CountDownTimerSystem = BaseCountDownTimerSystem<LudoContext>;

}  // namespace

UiSystems::UiSystems(Contexts& contexts) {
    Add<CollectBootSystem, WinParticlesEmitSystem, PlayerBetAnimationSystem, PotPointsDisplaySystem,
        CountDownTimerSystem>(contexts);
}

}  // namespace Ludo
