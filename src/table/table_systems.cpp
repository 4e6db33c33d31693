/*
 * The countdown label follows the room entity: a change to the room's state or time triggers
 * `Run`, which shows or hides the view.
 */
#include "table/table_systems.h"

#include "foundation/helpers/format.h"
#include "foundation/language/language_manager.h"
#include "table/table_traits.h"
#include "table/table_views.h"

template <typename GameContext>
BaseCountDownTimerSystem<GameContext>::BaseCountDownTimerSystem(Contexts& contexts)
    : _context(TableTraits<GameContext>::ContextIn(contexts)),
      _gameStartText(
          Common::Language::LanguageManager::GetString("game_start_count_down", "Game will start in {0} seconds..")) {
    using Matcher = typename TableTraits<GameContext>::Matcher;
    // All three components are required, so an incomplete room does not trigger the countdown.
    Watch(_context, {Matcher::AllOf(Matcher::Room(), Matcher::GameState(), Matcher::Time())});
}

template <typename GameContext>
void BaseCountDownTimerSystem<GameContext>::Run(const std::vector<ecs::Entity*>&) {
    // Looked up on each run, since the scene's view may be gone by then.
    CountDownView* view = TableTraits<GameContext>::RefsOf(_context).countDownView;
    if (!view) return;
    const auto* room = _context.roomEntity();
    // With "CountDown" and 5 the fallback text reads "Game will start in 5 seconds.."; at 0, or in
    // another state, the view is hidden.
    if (room->gameState().value == "CountDown" && room->time().value > 0) {
        view->Show();
        view->SetText(Format(_gameStartText, room->time().value));
    } else {
        view->Hide();
    }
}

template class BaseCountDownTimerSystem<LudoContext>;
template class BaseCountDownTimerSystem<RummyContext>;
