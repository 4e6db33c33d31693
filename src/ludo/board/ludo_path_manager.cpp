/*
 * Moves tokens over the board and arranges those that share a spot. Awake turns the board's cells
 * into points, from which Move builds a path forward, back to the yard or onto the start square,
 * and plays it as a tween. When the tween ends, FinishMove merges the token with others on its
 * spot and then has TokenSortManager put the tokens in order from top to bottom. Positions count
 * from a seat's own start, with 0 for the yard, while squares of the shared track count from 1, so
 * square n is commonPath[n - 1].
 */
#include "ludo/board/ludo_path_manager.h"

#include <QLineF>

#include "engine/scene_objects.h"
#include "engine/world.h"
#include "foundation/audio/audio_service.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "ludo/board/token_view.h"
#include "ludo/rules/board_geometry.h"
#include "ludo/rules/token_list.h"
#include "ludo/seats/ludo_player_view_holder.h"

namespace Board = Ludo::Board;

namespace {

// Indexed by seat, so the order must match the seat numbers that Board::HomeCell takes.
constexpr LudoPathManager::Path LudoPathManager::*HomeColumns[] = {
    &LudoPathManager::playerPath0, &LudoPathManager::playerPath1, &LudoPathManager::playerPath2,
    &LudoPathManager::playerPath3};

bool IsAt(std::optional<QPointF> point, QPointF spot) { return point && QLineF(*point, spot).length() < 0.1; }
Tween Linear(Tween tween) { return tween.Ease(QEasingCurve::Linear); }

}  // namespace

void LudoPathManager::Awake() {
    Instance = this;
    const QRectF board = WorldRect(tokenViews);
    // Cells are offsets from the board's centre, counted in cells, so one cell is the board's
    // width divided by Board::Side.
    const auto pointOf = [&](QPointF cell) { return board.center() + cell * board.width() / Board::Side; };
    for (int square = 1; square <= Board::TrackLength; ++square) commonPath.append(pointOf(Board::TrackCell(square)));
    for (int seat = 0; seat < Board::Seats; ++seat) {
        for (int entry = 0; entry < Board::HomeColumnLength; ++entry) {
            (this->*HomeColumns[seat]).append(pointOf(Board::HomeCell(seat, entry)));
        }
    }
}

// Follows the child order, which RearrangeTokens changes, so the order within a merged stack can
// change with it.
QList<TokenView*> LudoPathManager::Views() const {
    QList<TokenView*> views;
    for (const QQuickItem* token : tokenViews->childItems()) {
        if (auto* view = Find<TokenView>(token)) views.append(view);
    }
    return views;
}

bool LudoPathManager::IsSafePosition(int position) {
    // The remainders pick out positions such as 1, 14, 27 and 40, and 9, 22, 35 and 48.
    return position % 13 == 1 || position % 13 == 9 || position == Ludo::Token::WonPosition;
}

int LudoPathManager::CalculateGlobalPosition(int position, int slot) {
    const int square = Ludo::Token::GetGlobalPosition(slot, position);
    // A result of 0 stands for the last square, as the callers subtract 1 to get an index.
    return square == 0 ? Board::TrackLength : square;
}

LudoPathManager::Path LudoPathManager::GetReversePath(int position, int slot) const {
    Path path;
    // Includes the square the token stands on: position 3 gives the squares of 3, 2 and 1. The
    // caller adds the yard.
    for (; position >= 1; --position) path.append(commonPath[CalculateGlobalPosition(position, slot) - 1]);
    return path;
}

// Leaves out the starting square and includes the target. From 5 to 8 it takes indexes 5, 6 and 7,
// which are squares 6, 7 and 8. A lower target means passing the end of the track: from 50 to 2 it
// takes index 50 up to the end, then 0 and 1.
LudoPathManager::Path LudoPathManager::GetMovePath(const Path& points, int prevPosition, int newPosition) {
    if (newPosition >= prevPosition) return points.mid(prevPosition, newPosition - prevPosition);
    return points.mid(prevPosition) + points.first(newPosition);
}

LudoPathManager::Path LudoPathManager::GetForwardPath(int prevPosition, int position, int slot) const {
    constexpr int Last = Board::LastTrackPosition;
    const Path& homeColumn = this->*HomeColumns[slot];
    const int trackEnd = CalculateGlobalPosition(std::min(position, Last), slot);
    Path path;
    if (prevPosition <= Last) path = GetMovePath(commonPath, CalculateGlobalPosition(prevPosition, slot), trackEnd);
    // A token still on the track enters the column at index 0. Going from Last - 1 to Last + 2
    // gives one track point and then two column points.
    if (position > Last) path += GetMovePath(homeColumn, std::max(prevPosition - Last, 0), position - Last);
    // Equal positions give no steps, but MoveSteps reads the last point of the path, so the target
    // itself is put in.
    if (path.isEmpty()) path.append(position > Last ? homeColumn[position - Last - 1] : commonPath[trackEnd - 1]);
    return path;
}

void LudoPathManager::Move(TokenView* tokenView, int slot, const Ludo::Token& token, bool moveAnimation) {
    // Earlier moves are settled first, so that two tweens do not pull at the same token.
    tokenView->SettleMoves();
    tokenView->ResetScale();
    if (token.position == 0) {
        AudioService::PlayDelay(SoundType::TokenKill, (token.delayCount + 1) * NormalStepTime);
        const Path path = GetReversePath(token.prevPosition, slot) << tokenView->initialPosition();
        // The way back starts two steps before the sound: with a delayCount of 3 the token leaves
        // after 2 step times and the sound follows after 4.
        const double delay = std::max(token.delayCount - 1, 0) * NormalStepTime;
        MoveSteps(tokenView, path, 0, KillStepTime, delay, true, moveAnimation);
    } else if (token.position == 1) {
        const QPointF start = commonPath[CalculateGlobalPosition(1, slot) - 1];
        // Goes straight to the start square in 0.1 s, whether or not moveAnimation is set, as
        // there are no squares to step through.
        tokenView->moveTween =
            Tween::Sequence(this).Append(Linear(Tween::Move(tokenView->item(), start, 0.1))).OnComplete([=, this] {
                FinishMove(tokenView);
            });
    } else {
        const Path path = GetForwardPath(token.prevPosition, token.position, slot);
        MoveSteps(tokenView, path, token.position, NormalStepTime, 0, false, moveAnimation);
    }
}

void LudoPathManager::MoveSteps(TokenView* tokenView, const Path& path, int position, double stepTime, double delay,
                                bool reverse, bool moveAnimation) {
    QQuickItem* node = tokenView->item();
    Tween sequence = Tween::Sequence(this).Delay(delay).AppendCallback([tokenView] { tokenView->MoveStart(); });
    // Without animation the loop begins at the last point, so the token goes there in a single
    // step.
    for (qsizetype i = moveAnimation ? 0 : path.size() - 1; i < path.size(); ++i) {
        sequence.Append(Linear(Tween::Move(node, path[i], stepTime)));
        if (reverse || !moveAnimation) continue;
        // The token scales to 1 in the first half of a step and back to its rest scale in the
        // second. With a step of 0.2 s, step 2 runs from 0.4 to 0.6 s and turns at 0.5 s. These
        // times leave out the delay, which is 0 for forward moves.
        sequence.Insert(i * stepTime, Linear(Tween::Scale(node, 1, stepTime / 2)));
        sequence.Insert((i + 0.5) * stepTime, Linear(Tween::Scale(node, SpriteAtlasAnimator::RestScale, stepTime / 2)));
        const bool landsSafely = i == path.size() - 1 && IsSafePosition(position);
        sequence.AppendCallback(
            [landsSafely] { AudioService::Play(landsSafely ? SoundType::SafePositionLudo : SoundType::TokenMove); });
    }
    tokenView->moveTween = sequence.OnComplete([=, this] { FinishMove(tokenView); });
}

void LudoPathManager::FinishMove(TokenView* tokenView) {
    DoMergeTokens(tokenView);
    TokenSortManager::Instance->RearrangeTokens();
}

void LudoPathManager::KillToken(int killTokenId, const QString& killPlayerId, int delayCount) {
    const LudoEntity* player = GetEntityWithPlayerId(Contexts::sharedInstance().ludo, killPlayerId);
    if (!player || !player->hasTokens() || !player->hasLudoPlayerView()) return;
    const Ludo::TokenPtr token = Ludo::FindToken(player->tokens().Value, killTokenId);
    if (!token) return;
    token->delayCount = delayCount;
    // Keeps the old position as the start of the way back. The 0 makes Move take its kill branch.
    token->prevPosition = std::exchange(token->position, 0);
    Move(player->ludoPlayerView().value->tokenViews[killTokenId], player->viewIndex().value, *token, true);
}

// A token under way belongs to no stack, wherever it comes from or passes by.

void LudoPathManager::DoMergeTokens(TokenView* tokenView) {
    tokenView->MoveEnd();
    tokenView->ResetScale();
    LeaveStack(tokenView);

    const QPointF spot = WorldPosition(tokenView->item());
    QList<TokenView*> stack = Views();
    stack.removeIf([spot](const TokenView* view) {
        // Stacked tokens are shifted sideways, so they are matched by the spot they merged at and
        // not by where they are drawn.
        return view->IsMoving() || !IsAt(view->mergedAtPosition.value_or(WorldPosition(view->item())), spot);
    });
    if (stack.size() > 1) ApplyMerge(stack, spot);
}

void LudoPathManager::LeaveStack(TokenView* tokenView) {
    // Clearing the token's own spot first keeps it out of the search for the tokens left behind.
    const std::optional<QPointF> spot = std::exchange(tokenView->mergedAtPosition, std::nullopt);
    if (!spot) return;
    QList<TokenView*> rest = Views();
    rest.removeIf([spot](const TokenView* view) { return view->IsMoving() || !IsAt(view->mergedAtPosition, *spot); });
    if (rest.size() > 1) return ApplyMerge(rest, *spot);
    // A single token left over is no stack, so it loses its merged spot and goes back to it at
    // normal scale. Two or more are spread out anew.
    for (TokenView* view : rest) {
        view->mergedAtPosition.reset();
        view->ResetScale(*spot);
    }
}

void LudoPathManager::ApplyMerge(const QList<TokenView*>& views, QPointF point) {
    const double count = views.size();
    for (int k = 0; TokenView * view : views) {
        view->mergedAtPosition = point;
        view->mergedScale = SpriteAtlasAnimator::RestScale / count;
        view->mergeTween.Kill();
        // Spreads the tokens evenly around the spot and shrinks them by their number. Two lie at
        // -0.1 and 0.1 from it, four at -0.15, -0.05, 0.05 and 0.15.
        view->mergeTween = Tween::Sequence(view)
                               .Append(Tween::MoveX(view->item(), point.x() - 0.2 + (0.2 + k++ * 0.4) / count, 0.01))
                               .Join(Tween::Scale(view->item(), view->mergedScale, 0.01));
    }
}

void TokenSortManager::Start() {
    _rectTransform = item();
    // Collected once, so a token added to the board later would not be sorted.
    _tokenViews = FindAll<TokenView>(item());
}

void TokenSortManager::RearrangeTokens() {
    const double height = _rectTransform->height();
    const double bandHeight = height / Board::Side;
    int sibling = 0;
    for (int band = 0; band < Board::Side; ++band) {
        const double top = height / 2 - band * bandHeight;
        for (TokenView* view : _tokenViews) {
            const double y = LocalPosition(view->item()).y();
            // Bands run from the top edge down, so lower tokens get higher sibling indexes and are
            // painted over those above. Both limits are inclusive: a token right on a border is
            // placed twice, and the lower band decides.
            if (y <= top && y >= top - bandHeight) SetSiblingIndex(view->item(), sibling++);
        }
    }
}
