/*
 * Drives the Ludo board with taps while reading and writing the table's entities directly. A test
 * can set a position with Arrange, fix a roll with Roll, which calls Rig, and tap one token or let
 * PlayUntil tap whatever is on offer. Misplaced then compares the drawn tokens with their records,
 * which makes sense once WaitForRest has returned. The table, the path manager and the random
 * generator are shared globals, so every instance acts on the same ones.
 */
#include "support/ludo_player.h"

#include <QLineF>

#include "engine/random.h"
#include "engine/world.h"
#include "ludo/board/ludo_path_manager.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "ludo/offline/offline_service.h"
#include "ludo/rules/board_geometry.h"
#include "ludo/rules/token_list.h"
#include "ludo/seats/ludo_player_view_holder.h"

namespace {

LudoContext& Table() { return Contexts::sharedInstance().ludo; }
TokenView* ViewOf(const LudoEntity* player, int id) { return player->ludoPlayerView().value->tokenViews[id]; }

/// From the server's seat numbers alone, whichever seat view the player was given.
QPointF SpotOf(const LudoEntity* player, const Ludo::Token& token) {
    if (token.position == 0) return ViewOf(player, token.id)->initialPosition();
    // Seats are counted from the player's own, and the 4 keeps the result from going negative:
    // slot 1 seen from slot 3 gives (1 - 3 + 4) % 4 = 2.
    const int seat = (player->slot().value - Table().mySlot().value + 4) % 4;
    // Positions from 52 up are home cells, counted from 0. Lower ones are steps from the seat's
    // own start, 13 cells further round for each seat, on a track numbered 1 to 52: position 45 at
    // seat 1 is (45 + 13 - 1) % 52 + 1 = cell 6.
    const QPointF cell = token.position > 51 ? Ludo::Board::HomeCell(seat, token.position - 52)
                                             : Ludo::Board::TrackCell((token.position + 13 * seat - 1) % 52 + 1);
    const QRectF board = WorldRect(LudoPathManager::Instance->tokenViews);
    // Cells are offsets from the board's centre in fifteenths of its width.
    return board.center() + cell * board.width() / 15;
}

}  // namespace

std::vector<LudoEntity*> LudoPlayer::Players() {
    return Table().GetEntities(
        LudoMatcher::AllOf(LudoMatcher::Player(), LudoMatcher::LudoPlayerView(), LudoMatcher::Tokens()));
}

LudoEntity* LudoPlayer::Player(const QString& id) { return GetEntityWithPlayerId(Table(), id); }
LudoEntity* LudoPlayer::Me() { return Table().GetEntities(LudoMatcher::PlayerSelf()).at(0); }
QQuickItem* LudoPlayer::TokenItem(const LudoEntity* player, int id) { return ViewOf(player, id)->item(); }

LudoPlayer::Positions LudoPlayer::PositionsOf(const LudoEntity* player) {
    Positions positions{};
    for (const Ludo::TokenPtr& token : player->tokens().Value) positions.at(token->id) = token->position;
    return positions;
}

void LudoPlayer::Arrange(const std::vector<Positions>& positions) {
    for (size_t index = 0; index < positions.size(); ++index) {
        LudoEntity* player = Player(QString::number(index));
        Ludo::TokenList tokens;
        for (const Ludo::TokenPtr& token : player->tokens().Value) {
            // The tokens are cloned, so the list that the entity still holds stays as it was until
            // ReplaceTokens swaps it.
            tokens.append(token->Clone());
            tokens.last()->position = tokens.last()->prevPosition = positions[index][token->id];
        }
        player->ReplaceTokens(tokens);
    }
    WaitForRest();
}

void LudoPlayer::Rig(int face) {
    const QString id = Table().GetEntities(LudoMatcher::PlayerTurn()).at(0)->playerId().Value;
    const QList<int> faces = Offline::OfflineService::Singleton.GetAvailableMoves(id);
    // Without this check the search below would never end, as no seed can pick a face that is not
    // in the list.
    if (!faces.contains(face)) throw std::runtime_error("The rules exclude this face");
    // Tries seeds until the first bounded draw picks the face. This holds only while the game's
    // roll is the next draw from the shared generator, over the same list of faces.
    quint32 seed = 0;
    while (faces[QRandomGenerator(seed).bounded(int(faces.size()))] != face) ++seed;
    GameRandom().seed(seed);
}

void LudoPlayer::Roll(int face) {
    _driver.WaitFor([this] { return _driver.CanTap("dice"); });
    // Seeding waits until the dice can be tapped, so that a draw made during the wait cannot use
    // up the rigged number.
    Rig(face);
    _driver.Tap("dice");
}

void LudoPlayer::TapToken(const LudoEntity* player, int id) {
    QQuickItem* button = ViewOf(player, id)->button;
    _driver.WaitFor([&] { return _driver.CanTap(button); });
    _driver.Tap(button);
}

void LudoPlayer::TapWhatIsOffered() {
    for (const LudoEntity* player : Players()) {
        const LudoPlayerViewHolder* seat = player->ludoPlayerView().value;
        QList<QQuickItem*> controls{seat->diceView->item()};
        for (const TokenView* token : seat->tokenViews) controls << token->button;
        for (QQuickItem* control : controls) {
            // One tap at most for each call, since a tap can change what the other controls offer.
            if (control->isEnabled() && _driver.CanTap(control)) return _driver.Tap(control);
        }
    }
}

void LudoPlayer::PlayUntil(const std::function<bool()>& condition) {
    _driver.WaitFor(
        [&] {
            // Checked before the tap, so that no move is made once the condition holds.
            if (condition()) return true;
            TapWhatIsOffered();
            return false;
        },
        3 * 3600, 0.5);
}

bool LudoPlayer::IsAtRest() { return std::ranges::all_of(LudoPathManager::Instance->Views(), &TokenView::IsAtRest); }

void LudoPlayer::WaitForRest() {
    // A token whose record has just changed may not have started to move yet, and would pass for
    // one at rest without this frame.
    _driver.Frame();
    _driver.WaitFor(IsAtRest);
}

QStringList LudoPlayer::Misplaced() {
    // Every spot is gathered first, as the size of a stack depends on the tokens of all players. A
    // token's own spot is among them, so the count is at least 1.
    QList<QPointF> spots;
    for (const LudoEntity* player : Players()) {
        for (const Ludo::TokenPtr& token : player->tokens().Value) spots << SpotOf(player, *token);
    }
    QStringList faults;
    for (const LudoEntity* player : Players()) {
        for (const Ludo::TokenPtr& token : player->tokens().Value) {
            const TokenView* view = ViewOf(player, token->id);
            const QPointF spot = SpotOf(player, *token);
            const double stack = spots.count(spot);
            const QPointF offset = WorldPosition(view->item()) - spot;
            // Stacked tokens may spread sideways, but not up or down: the limit is 0.01 for one
            // token, 0.11 for two and 0.16 for four. The scale shrinks likewise, from 0.8 alone to
            // 0.4 for two.
            const bool isPlaced = std::abs(offset.x()) < 0.21 - 0.2 / stack && std::abs(offset.y()) < 0.01;
            // Hinted tokens pulse, and one that has just come home cheers at full size.
            const bool isSized = std::abs(view->item()->scale() - 0.8 / stack) < 0.01 || token->hint ||
                                 view->animator->state() == Ludo::Data::TokenState::Win;
            if (isPlaced && isSized) continue;
            faults << QString("%1 of %2 is off by %3, %4 at scale %5 in a stack of %6")
                          .arg(token->ToString(), player->playerId().Value)
                          .arg(offset.x())
                          .arg(offset.y())
                          .arg(view->item()->scale())
                          .arg(stack);
        }
    }
    return faults;
}
