#pragma once

#include <QPointF>

/// The board as a grid of 15 by 15 squares. A cell is a centre, in squares from the middle of the board, with y up.
/// Seat 0 has the bottom left yard; the other seats and the track follow clockwise.
namespace Ludo::Board {

inline constexpr int Side = 15;
inline constexpr int Seats = 4;
inline constexpr int TokensPerSeat = 4;
inline constexpr int TrackLength = 52;
inline constexpr int LastTrackPosition = 51;
/// With home itself.
inline constexpr int HomeColumnLength = 6;
inline constexpr int Six = 6;

/// Squares 1 to 52, counted from the start of seat 0.
QPointF TrackCell(int square);
/// Entry 0 is position 52 and entry 5 is home.
QPointF HomeCell(int seat, int entry);

}  // namespace Ludo::Board
