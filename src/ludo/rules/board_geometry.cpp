/*
 * Works out cell centres by storing one quarter of the track and turning it clockwise for the
 * other seats.
 */
#include "ludo/rules/board_geometry.h"

namespace Ludo::Board {

namespace {

constexpr int QuarterLength = TrackLength / Seats;
constexpr QPointF FirstQuarter[QuarterLength] = {{-1, -6}, {-1, -5}, {-1, -4}, {-1, -3}, {-1, -2}, {-2, -1}, {-3, -1},
                                                 {-4, -1}, {-5, -1}, {-6, -1}, {-7, -1}, {-7, 0},  {-7, 1}};

QPointF TurnedClockwise(QPointF cell, int quarters) {
    for (int i = 0; i < quarters; ++i) cell = {cell.y(), -cell.x()};
    return cell;
}

}  // namespace

QPointF TrackCell(int square) {
    // Square 14 is index 0 after one turn, so (-1, -6) becomes (-6, 1).
    return TurnedClockwise(FirstQuarter[(square - 1) % QuarterLength], (square - 1) / QuarterLength);
}

QPointF HomeCell(int seat, int entry) { return TurnedClockwise(QPointF(0, entry - HomeColumnLength), seat); }

}  // namespace Ludo::Board
