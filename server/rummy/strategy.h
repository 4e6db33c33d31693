#pragma once

#include "server/rummy/judge.h"

// How the house players think. They see their own cards and the open card, and nothing else.
namespace Server::Rummy {

/// The grouping of a hand that costs the fewest points.
Groups BestArrangement(const Cards& hand, const Judge& judge);

struct Move {
    Card discard;
    Groups kept;
    bool wins = false;
};

/// The card to let go from a hand that has drawn, and how to group the others.
Move ChooseMove(const Cards& hand, const Judge& judge);

/// Whether the open card brings a hand clearly nearer to a show.
bool WantsOpenCard(const Cards& hand, Card open, const Judge& judge);

}  // namespace Server::Rummy
