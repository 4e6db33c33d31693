/*
 * Plays out the turns of a local game by changing the players' components directly. A turn opens
 * in GiveTurn and goes on in RollDice, which marks the tokens that can move and what each would
 * capture. It closes in MoveToken for a person or MoveRobotToken for a robot, while a roll that
 * can move nothing passes the turn on at once. Both closings read the hint data left by the roll.
 * The contexts and finishing places live in one shared object, so Initialize must run before the
 * players are looked up.
 */
#include "ludo/offline/offline_service.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/format.h"
#include "ludo/rules/board_geometry.h"
#include "ludo/rules/token_list.h"

using namespace Ludo;

namespace Offline {

namespace {

const QList<int> AllFaces = {1, 2, 3, 4, 5, 6};

bool Captures(const Token& token) { return token.hintData->killTokenId != -1; }

bool EarnsExtraTurn(const LudoEntity* player, const Token& moved) {
    return player->lastDiceNumber().Value == Board::Six || Captures(moved) || moved.position == Token::WonPosition;
}

// The count rises even when the same player goes on, which lets RobotSystem tell a new turn from
// the one it is playing.
void GiveTurn(LudoEntity* player) {
    player->isPlayerTurn(true);
    player->isEnableRoll(true);
    player->ReplacePlayerTurnCount(player->playerTurnCount().value + 1);
}

void EndTurn(LudoEntity* player) {
    player->isPlayerTurn(false);
    player->isEnableRoll(false);
    player->isMoveToken(false);
    player->isRollDice(false);
}

/// A view notices a move only in a record that it does not hold yet.
TokenPtr MovedCopy(const Token& token, int position) {
    const TokenPtr copy = token.Clone();
    copy->prevPosition = token.position;
    copy->position = position;
    copy->hint = false;
    copy->move = true;
    return copy;
}

void Publish(LudoEntity* player, const TokenPtr& token) {
    TokenList tokens = player->tokens().Value;
    ReplaceToken(tokens, token);
    player->ReplaceTokens(tokens);
}

}  // namespace

OfflineService OfflineService::Singleton;

void OfflineService::Initialize(Contexts& contexts) {
    _contexts = &contexts;
    // The object outlives a single game, so the places handed out in the last one are put back
    // here.
    _ranks = {1, 2, 3, 4};
}

std::vector<LudoEntity*> OfflineService::Players() const { return _contexts->ludo.GetEntities(LudoMatcher::Player()); }

int OfflineService::PlayersLeft() const {
    return std::ranges::count_if(Players(), [](const LudoEntity* player) { return !player->isWinner(); });
}

QList<int> OfflineService::GetAvailableMoves(const QString& playerId) const {
    const LudoEntity* player = GetEntityWithPlayerId(_contexts->ludo, playerId);
    const TokenList tokens = player->tokens().Value;
    QList<int> faces = AllFaces;
    for (const TokenPtr& behind : tokens) {
        for (const TokenPtr& ahead : tokens) {
            // Tokens at 10 and 14 rule out a 4, unless 14 is a safe square. Differences outside 1
            // to 6, such as the 0 of a token paired with itself, are not in the list, and removing
            // them does nothing.
            if (behind->position != 0 && !ahead->IsSafePosition()) faces.removeOne(ahead->position - behind->position);
        }
    }
    const QList<int> rolls = player->previousDiceNumbers().Value;
    const bool twoSixes = rolls.size() >= 2 && rolls.last(2).count(Board::Six) == 2;
    // A six stays when it is the only face left. If the pairs above ruled out every face, all six
    // come back, so there is something to roll.
    if (twoSixes && faces.size() > 1) faces.removeOne(Board::Six);
    return faces.isEmpty() ? AllFaces : faces;
}

int OfflineService::GetNewTokenPosition(const Token& token, int diceNumber) {
    if (token.position == 0) return diceNumber == Board::Six ? 1 : -1;
    // With home at 57, a token at 55 gets there with a 2, while a 3 overshoots and gives -1.
    const int target = token.position + diceNumber;
    return target <= Token::WonPosition ? target : -1;
}

TokenPtr OfflineService::GetKilledTokenIfExist(const QString& playerId, int newGlobalPosition) const {
    for (const LudoEntity* player : Players()) {
        if (player->playerId().Value == playerId) continue;
        for (const TokenPtr& token : player->tokens().Value) {
            // Tokens in the yard or the home column stand on no shared square, so they are left
            // out of the comparison.
            const bool onTrack = token->position >= 1 && token->position <= Board::LastTrackPosition;
            if (onTrack && token->GetGlobalPosition(player->slot().value) == newGlobalPosition) return token;
        }
    }
    return nullptr;
}

void OfflineService::RollDice(LudoEntity* player) {
    const QString id = player->playerId().Value;
    const int slot = player->slot().value;
    const int dice = Extensions::Random(GetAvailableMoves(id));
    player->isEnableRoll(false);
    player->previousDiceNumbers().Value.append(dice);
    player->ReplaceLastDiceNumber(dice);
    player->isRollDice(true);

    const TokenList tokens = player->tokens().Value;
    for (const TokenPtr& token : tokens) {
        const int target = GetNewTokenPosition(*token, dice);
        // The copied list shares its records with the player, so these marks are written in place.
        token->hint = target != -1;
        if (!token->hint) continue;
        const TokenPtr victim =
            Token::IsSafePosition(target) ? nullptr : GetKilledTokenIfExist(id, Token::GetGlobalPosition(slot, target));
        token->hintData = std::make_shared<HintData>(
            HintData{target, token->position, victim ? victim->id : -1, victim ? victim->playerId : QString()});
    }
    player->ReplaceTokens(tokens);

    if (std::ranges::any_of(tokens, &Token::hint)) return;
    player->isPlayerTurn(false);
    NextPlayer(slot);
}

void OfflineService::MoveToken(LudoEntity* player, int tokenNumber) {
    const TokenList tokens = player->tokens().Value;
    const TokenPtr token = FindToken(tokens, tokenNumber);
    if (!token || !token->hintData) return Log::Error(Format("Move dropped: token {0} has no hint", tokenNumber));

    // This must precede GiveTurn, which may switch the same player's flags on again.
    EndTurn(player);
    if (AllHome(tokens)) {
        player->isWinner(true);
        player->ReplaceWinRank(_ranks.takeFirst());
    }
    // A player who has just finished gets no extra turn, and if that leaves one player in the
    // game, nobody is given a turn.
    if (!player->isWinner() && EarnsExtraTurn(player, *token)) {
        GiveTurn(player);
    } else if (PlayersLeft() != 1) {
        NextPlayer(player->slot().value);
    }
    // EarnsExtraTurn needs the hint data that this drops, so it has to be called earlier. The move
    // mark is set afterwards because this clears it too.
    ClearMarks(tokens);
    token->move = true;
    player->ReplaceTokens(tokens);
}

void OfflineService::NextPlayer(int slot) {
    // From slot 0 with only seats 0 and 2 taken, step 1 finds nobody and step 2 gives slot 2 the
    // turn. The last step returns to the starting slot, so a lone player follows itself.
    for (int step = 1; step <= Board::Seats; ++step) {
        for (LudoEntity* player : Players()) {
            if (player->slot().value == (slot + step) % Board::Seats && !player->isWinner()) return GiveTurn(player);
        }
    }
}

TokenPtr OfflineService::ChooseBestTokenForRobot(const LudoEntity* player) {
    TokenList candidates = player->tokens().Value;
    candidates.removeIf([](const TokenPtr& token) { return !token->hint; });
    if (candidates.isEmpty()) return nullptr;

    // Each preference is tried on all candidates before the next: a capture beats leaving the
    // yard, which beats landing on a safe square.
    bool (*const preferences[])(const Token&) = {
        Captures,
        [](const Token& token) { return token.position == 0; },
        [](const Token& token) { return Token::IsSafePosition(token.hintData->position); },
    };
    for (const auto prefers : preferences) {
        for (const TokenPtr& token : candidates) {
            if (prefers(*token)) return token;
        }
    }
    if (RandomRange(0, 1) <= 0.4) return Extensions::Random(candidates);
    return Extensions::MaxBy(candidates, [](const TokenPtr& token) { return token->hintData->position; });
}

void OfflineService::MoveRobotToken(LudoEntity* robot, const TokenPtr& token) {
    EndTurn(robot);
    const TokenPtr moved = MovedCopy(*token, GetNewTokenPosition(*token, robot->lastDiceNumber().Value));
    if (Captures(*moved)) {
        LudoEntity* victim = GetEntityWithPlayerId(_contexts->ludo, moved->hintData->killPlayerId);
        const TokenPtr captured = MovedCopy(*FindToken(victim->tokens().Value, moved->hintData->killTokenId), 0);
        // A capturing move from 10 to 14 gives 4, the number of squares covered.
        captured->delayCount = moved->position - moved->prevPosition;
        Publish(victim, captured);
    }
    EarnsExtraTurn(robot, *moved) ? GiveTurn(robot) : NextPlayer(robot->slot().value);
    // The moved copy is not in the list yet, so only the old records are cleared. After Publish
    // this would wipe the copy's move mark.
    ClearMarks(robot->tokens().Value);
    Publish(robot, moved);
    if (AllHome(robot->tokens().Value)) robot->isWinner(true);
}

}  // namespace Offline
