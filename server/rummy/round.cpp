/*
 * Runs one hand as a small state machine. A player draws, then either discards, which passes the
 * turn, or finishes, which leads to a show; a valid show lets the others declare, and a wrong one
 * takes the player out. Each move is checked before anything changes, so a refusal leaves the
 * round as it was. Retire ends a player's part and decides what follows. There is no clock in
 * here: the owner has to call TimeOut.
 */
#include "server/rummy/round.h"

#include <algorithm>

namespace Server::Rummy {
namespace {

const QString kNotYourCards = "Those are not your cards.";
const QString kNotPlaying = "You are not playing this hand.";

// Order and grouping do not matter but the number of copies does, so a player can neither add,
// lose nor double a card.
bool SameCards(const Cards& some, const Groups& hand) { return std::ranges::is_permutation(some, Flatten(hand)); }

}  // namespace

// The stock is turned round because a deal lists the first draw first, while here the top of a
// pile is its back.
Round::Round(const Deal& deal, int firstTurn, QRandomGenerator& random)
    : _cut(*deal.cut),
      _judge(_cut),
      _random(random),
      _stock(deal.stock.rbegin(), deal.stock.rend()),
      _open{*deal.open},
      _turn(firstTurn) {
    for (const Cards& hand : deal.hands) _players.emplace_back().hand = GroupBySuit(hand);
}

bool Round::CanTakeOpenCard() const { return _openCardWasDealt || !_judge.IsWild(OpenCard()); }

int Round::DropPoints(int player) const { return _players[player].hasDrawn ? kMiddleDropPoints : kFirstDropPoints; }

Refusal Round::Arrange(int player, const Groups& hand) {
    if (_players[player].status != Status::Playing) return kNotPlaying;
    if (!SameCards(Flatten(hand), _players[player].hand)) return kNotYourCards;
    _players[player].hand = hand;
    return {};
}

Refusal Round::Draw(int player, Pile pile) {
    if (auto refusal = Expect(player, Phase::Draw)) return refusal;
    if (pile == Pile::Open && !CanTakeOpenCard()) return "A joker cannot be taken from the open pile.";
    if (pile == Pile::Stock && _stock.empty()) {
        // All but the top open card are shuffled into a new stock: of 20 open cards 19 move and
        // one stays.
        _stock.assign(_open.begin(), _open.end() - 1);
        _open.erase(_open.begin(), _open.end() - 1);
        std::shuffle(_stock.begin(), _stock.end(), _random);
    }

    Cards& source = pile == Pile::Open ? _open : _stock;
    _lastDrawn = source.back();
    source.pop_back();
    // The client cannot show an empty pile, so the stock's bottom card is turned up. The discard buries it.
    if (_open.empty()) {
        _open.push_back(_stock.front());
        _stock.erase(_stock.begin());
    }

    Player& drawer = _players[player];
    // A meld that ends the hand stays whole.
    if (_judge.Classify(drawer.hand.back()) != Meld::None) drawer.hand.emplace_back();
    drawer.hand.back().push_back(_lastDrawn);
    drawer.hasDrawn = true;
    drawer.missedTurns = 0;
    drawer.missedLastTurn = false;
    _phase = Phase::Discard;
    return {};
}

Refusal Round::Discard(int player, Card card, const Groups& kept) {
    if (auto refusal = PutDown(player, card, kept)) return refusal;
    PassTurn();
    return {};
}

Refusal Round::Finish(int player, Card card, const Groups& kept) {
    if (auto refusal = PutDown(player, card, kept)) return refusal;
    _phase = Phase::Show;
    return {};
}

Refusal Round::Show(int player, const Groups& hand) {
    if (auto refusal = Expect(player, Phase::Show)) return refusal;
    if (auto refusal = Arrange(player, hand)) return refusal;
    if (_judge.IsValidShow(hand)) {
        _winner = player;
        // Retire reads the phase, so it has to change first; under Declaring the turn is not
        // passed on.
        _phase = Phase::Declaring;
        Retire(player, Status::Declared, 0);
    } else {
        Retire(player, Status::WrongShow, kMaxPoints);
    }
    return {};
}

Refusal Round::Declare(int player, const Groups& hand) {
    if (_phase != Phase::Declaring) return "Choose one card to finish with.";
    if (auto refusal = Arrange(player, hand)) return refusal;
    // The score follows the grouping handed in, so the same cards may cost more when laid down
    // badly.
    Retire(player, Status::Declared, _judge.Points(hand));
    return {};
}

Refusal Round::Drop(int player) {
    if (auto refusal = Expect(player, Phase::Draw)) return refusal;
    _players[player].missedTurns = 0;
    Retire(player, Status::Dropped, DropPoints(player));
    return {};
}

void Round::TimeOut() {
    switch (_phase) {
        case Phase::Draw:
            _players[_turn].missedLastTurn = true;
            // With a limit of 3, two misses pass the turn and the third in a row drops the player,
            // at the middle price even before a first draw.
            if (++_players[_turn].missedTurns < kMostMissedTurns) return PassTurn();
            return Retire(_turn, Status::Dropped, kMiddleDropPoints);
        case Phase::Discard:
            ThrowBack();
            return PassTurn();
        case Phase::Show:
            Show(_turn, _players[_turn].hand);
            return;
        case Phase::Declaring:
            for (int player = 0; player < std::ssize(_players); ++player) Declare(player, _players[player].hand);
            return;
        case Phase::Over:
            return;
    }
}

void Round::Leave(int player) {
    if (_players[player].status != Status::Playing) return;
    if (_phase == Phase::Declaring) {
        Declare(player, _players[player].hand);
    } else if (_phase == Phase::Show && player == _turn) {
        Show(player, _players[player].hand);
    } else {
        // The drawn card goes to the open pile first, so that the player leaves with 13 cards.
        if (_phase == Phase::Discard && player == _turn) ThrowBack();
        Retire(player, Status::Dropped, DropPoints(player));
    }
}

Refusal Round::Expect(int player, Phase phase) const {
    if (_players[player].status != Status::Playing) return kNotPlaying;
    if (player != _turn) return "It is not your turn.";
    if (phase == _phase) return {};
    if (_phase == Phase::Draw) return "Draw a card first.";
    return _phase == Phase::Discard ? "You have drawn: discard a card." : "Group your cards and confirm your show.";
}

Refusal Round::PutDown(int player, Card card, const Groups& kept) {
    if (auto refusal = Expect(player, Phase::Discard)) return refusal;
    Cards all = Flatten(kept);
    // Kept cards and discard together must be the 14 cards held, which leaves 13.
    all.push_back(card);
    if (!SameCards(all, _players[player].hand)) return kNotYourCards;

    _players[player].hand = kept;
    _players[player].discards.push_back(card);
    _open.push_back(card);
    // From here on the top card is a discard, and a wild one can no longer be taken.
    _openCardWasDealt = false;
    return {};
}

void Round::ThrowBack() {
    Groups kept = _players[_turn].hand;
    Remove(kept, _lastDrawn);
    PutDown(_turn, _lastDrawn, kept);
}

void Round::Retire(int player, Status status, int points) {
    _players[player].status = status;
    _players[player].points = points;

    const auto playing = std::ranges::count(_players, Status::Playing, &Player::status);
    // While the others declare, the turn no longer matters, and the hand ends with the last of
    // them.
    if (_phase == Phase::Declaring) {
        if (playing == 0) _phase = Phase::Over;
    } else if (playing == 1) {
        const auto last = std::ranges::find(_players, Status::Playing, &Player::status);
        // The last one playing wins, with the points still at the 0 they began with.
        last->status = Status::Declared;
        _winner = last - _players.begin();
        _phase = Phase::Over;
    } else if (player == _turn) {
        PassTurn();
    }
}

void Round::PassTurn() {
    // Someone must still be playing, or this would not end. Retire settles the case of a single
    // player left before it comes here.
    do {
        _turn = (_turn + 1) % _players.size();
    } while (_players[_turn].status != Status::Playing);
    _phase = Phase::Draw;
}

}  // namespace Server::Rummy
