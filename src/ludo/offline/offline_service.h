#pragma once

#include "state/contexts.h"

namespace Offline {

/// The rules of a game played on this device. They write the same components as the server's variables do.
class OfflineService {
public:
    static OfflineService Singleton;

    void Initialize(Contexts& contexts);

    /// The faces that the next roll may show: none that lands a token on another of the player's outside the safe
    /// squares, and no third six in a row.
    QList<int> GetAvailableMoves(const QString& playerId) const;
    /// -1 when the token cannot move that far.
    static int GetNewTokenPosition(const Ludo::Token& token, int diceNumber);
    Ludo::TokenPtr GetKilledTokenIfExist(const QString& playerId, int newGlobalPosition) const;

    void RollDice(LudoEntity* player);
    /// Ends a person's move. The token's view has already taken its record to the target.
    void MoveToken(LudoEntity* player, int tokenNumber);
    void NextPlayer(int slot);

    static Ludo::TokenPtr ChooseBestTokenForRobot(const LudoEntity* player);
    /// Makes a robot's move with a hinted token, and its capture.
    void MoveRobotToken(LudoEntity* robot, const Ludo::TokenPtr& token);

    int PlayersLeft() const;

private:
    std::vector<LudoEntity*> Players() const;

    Contexts* _contexts = nullptr;
    /// The finishing places not yet given.
    QList<int> _ranks;
};

}  // namespace Offline
