#pragma once

#include "state/contexts.h"

/// What code that serves both tables needs to know of each.
template <typename GameContext>
struct TableTraits;

template <>
struct TableTraits<LudoContext> {
    using Entity = LudoEntity;
    using Matcher = LudoMatcher;
    /// The server's room group of the game's tables.
    static constexpr char RoomGroup[] = "Ludo";
    static LudoContext& ContextIn(Contexts& contexts) { return contexts.ludo; }
    static const Refs& RefsOf(const LudoContext& context) { return context.teenPattiRefs().value; }
};

template <>
struct TableTraits<RummyContext> {
    using Entity = RummyEntity;
    using Matcher = RummyMatcher;
    static constexpr char RoomGroup[] = "Rummy";
    static RummyContext& ContextIn(Contexts& contexts) { return contexts.rummy; }
    static const Rummy::Refs& RefsOf(const RummyContext& context) { return context.refs().Value; }
};
