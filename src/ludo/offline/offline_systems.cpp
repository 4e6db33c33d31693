/*
 * Runs a local game by answering the commands that the table sends, using the shared rules object
 * instead of a server. The first system seats the players and gives player 0 the opening turn.
 * After that a roll or move command is applied to whoever has the turn, and a robot's turn is
 * played by a timed routine that calls the same rules. The rules change the player components, and
 * the robot and result systems react to those changes. The rules object must be initialized before
 * a command reaches it.
 */
#include "ludo/offline/offline_systems.h"

#include <algorithm>

#include "engine/stage.h"
#include "foundation/profile/profile_data.h"
#include "ludo/board/color_selector.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "ludo/offline/offline_service.h"
#include "ludo/rules/board_geometry.h"
#include "ludo/seats/ui_result_dialog.h"
#include "network/table_joins.h"
#include "state/common_systems.h"

namespace Offline {

namespace {

using Is = LudoMatcher;
// Binding the reference does not read the object, so the order in which the two files' statics are
// constructed does not matter.
OfflineService& rules = OfflineService::Singleton;

class InitializeOfflineSystem : public ecs::System {
public:
    explicit InitializeOfflineSystem(Contexts& contexts) : _contexts(contexts) {
        ColorSelector::Instance->SetColor(GameData::SelectedColor);
    }

    void Initialize() override {
        // The answer to a seat asked for online may still come, and nobody plays at that table.
        if (SFSClient* client = GameServerClient(_contexts)) TableJoins::KeepAwayFromTables(*client, &_lifetime);
        rules.Initialize(_contexts);
        _contexts.ludo.SetMySlot(0);
        const QString character = LudoCharacterData::SelectedCharacter();
        for (int index = 0; index < GameData::PlayerCount; ++index) CreatePlayer(index, character);
    }

private:
    static QString NameOf(int index) {
        if (!GameData::Robot) return GameData::offlineNames.value(index);
        return index == 0 && ProfileData::Initialized ? ProfileData::DisplayName : QStringLiteral("Robot");
    }

    void CreatePlayer(int index, const QString& character) {
        // Two players sit opposite each other.
        constexpr std::array Seats = {0, 2, 1, 3};
        // The ids are "0", "1" and so on. Tokens carry the same id, which is how a capture finds
        // the victim's owner again.
        const QString id = QString::number(index);
        const bool isRobot = GameData::Robot && index != 0;
        Ludo::TokenList tokens;
        for (int token = 0; token < Ludo::Board::TokensPerSeat; ++token) {
            tokens.append(std::make_shared<Ludo::Token>(Ludo::Token{.id = token, .playerId = id}));
        }

        LudoEntity* player = _contexts.ludo.CreateEntity();
        player->isPlayer(true);
        player->AddPlayerId(id);
        player->AddPlayerName(NameOf(index));
        player->AddPlayerChips(1000);
        player->AddPlayerTurnCount(0);
        player->AddSlot(Seats.at(index));
        player->AddCharacterName(character);
        player->AddLastWinningAmount(0);
        player->AddPreviousDiceNumbers({});
        player->isRobot(isRobot);
        // In pass-and-play this is set for every player, since none of them is a robot. Against
        // robots it is set for player 0 alone.
        player->isPlayerSelf(!isRobot);
        player->AddTokens(tokens);
        // This is the last place, and whoever never finishes keeps it. With three players the
        // finishers take 1 and 2, and the one left over still has 3.
        player->AddWinRank(GameData::PlayerCount);
        player->isPlayerTurn(index == 0);
        player->isEnableRoll(index == 0);
    }

    Contexts& _contexts;
    QObject _lifetime;
};

class ObjectMessageSendSystem : public NetworkReactiveSystem {
public:
    explicit ObjectMessageSendSystem(Contexts& contexts)
        : NetworkReactiveSystem(contexts,
                                NetworkMatcher::AllOf(NetworkMatcher::ObjectMessage(), NetworkMatcher::Command())) {}

private:
    void React(NetworkEntity* entity) override {
        entity->isDestroy(true);
        const CommandType command = entity->command().value;
        for (LudoEntity* player : _contexts.ludo.GetEntities(Is::AllOf(Is::Player(), Is::PlayerTurn()))) {
            if (command == CommandType::RollDice) {
                rules.RollDice(player);
            } else if (command == CommandType::MoveToken) {
                // Without a number this becomes -1, which matches no token, so MoveToken logs the
                // message and drops it.
                rules.MoveToken(player, entity->objectMessage().value.GetInt("token_number").value_or(-1));
            }
        }
    }
};

class RobotSystem : public LudoReactiveSystem {
public:
    // The turn count is part of the match because GiveTurn replaces it each time, so an extra turn
    // for the same robot also starts a routine.
    explicit RobotSystem(Contexts& contexts)
        : LudoReactiveSystem(contexts,
                             Is::AllOf(Is::Player(), Is::LudoPlayerView(), Is::PlayerTurn(), Is::PlayerTurnCount())) {}

private:
    void React(LudoEntity* player) override {
        if (player->isRobot()) AutoTurn(&_lifetime, player);
    }

    static Routine AutoTurn(QObject* /*owner*/, LudoEntityRef robot) {
        co_await Seconds(2);
        // Read before the roll, because RollDice may already pass the turn on. A lone robot at
        // count 7 that cannot move gets the turn back at count 8, and the mismatch ends this
        // routine instead of playing the new turn twice.
        const int turn = robot->playerTurnCount().value;
        rules.RollDice(robot);
        // The last one still playing passes the turn to itself, and that turn has its own routine.
        if (!robot->isPlayerTurn() || robot->playerTurnCount().value != turn) co_return;
        co_await Seconds(2);
        if (const Ludo::TokenPtr token = rules.ChooseBestTokenForRobot(robot)) rules.MoveRobotToken(robot, token);
    }

    QObject _lifetime;
};

class WinUISystem : public LudoReactiveSystem {
public:
    explicit WinUISystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::AllOf(Is::Player(), Is::Winner())) {}

private:
    void React(LudoEntity* winner) override {
        if (GameData::Robot) return UIResultDialog::Instance->ShowRobotResult(winner->isRobot());
        // Against robots the first finisher settles the game. In pass-and-play the earlier
        // finishers only take their rank, and the names are shown once a single player is left.
        if (rules.PlayersLeft() != 1) return;
        auto players = _contexts.ludo.GetEntities(Is::Player());
        std::ranges::stable_sort(players, {}, [](const LudoEntity* player) { return player->winRank().Value; });
        QStringList names;
        for (const LudoEntity* player : players) names.append(player->playerName().value);
        UIResultDialog::Instance->ShowPassAndPlay(names);
    }
};

class LeaveRoomSystem : public NetworkReactiveSystem {
public:
    explicit LeaveRoomSystem(Contexts& contexts)
        : NetworkReactiveSystem(contexts, NetworkMatcher::LeaveRoomCommand()) {}

private:
    // There is no room on a server to leave here, so changing the scene is all that is done.
    void React(NetworkEntity*) override { Scenes::Load(_contexts.network.sceneToLoad().value); }
};

}  // namespace

OfflineSystems::OfflineSystems(Contexts& contexts) {
    Add<InitializeOfflineSystem, ObjectMessageSendSystem, RobotSystem, WinUISystem, LeaveRoomSystem>(contexts);
}

}  // namespace Offline
