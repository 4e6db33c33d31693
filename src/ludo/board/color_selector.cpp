/*
 * Finds the yard of the own colour, turns the board by a quarter for each yard before it, and
 * deals the colours out to the four seats in the same clockwise order.
 */
#include "ludo/board/color_selector.h"

#include <algorithm>
#include <stdexcept>

#include "engine/widgets.h"
#include "engine/world.h"

using Ludo::Data::Color;

void ColorSelector::SetColor(Color color) {
    struct Yard {
        Color color;
        QUrl indicator;
    };
    // Clockwise from the bottom left of the unturned board.
    const std::array<Yard, 4> yards = {{{Color::Blue, blueIndicator},
                                        {Color::Yellow, yellowIndicator},
                                        {Color::Green, greenIndicator},
                                        {Color::Red, redIndicator}}};
    size_t yard = std::ranges::find(yards, color, &Yard::color) - yards.begin();
    // Thrown before the board or a seat has been touched.
    if (yard == yards.size()) throw std::out_of_range("No yard has this colour");

    SetAngle(bordRectTransform, 90.0 * yard);
    for (LudoPlayerViewHolder* seat : {player1, player2, player3, player4}) {
        // The index wraps around. Green is yard 2, so the board turns by 180 degrees and players 1
        // to 4 become green, red, blue and yellow.
        const Yard& own = yards[yard++ % yards.size()];
        seat->SetColor(own.color);
        SetSprite(seat->turnHighlightIndicator, own.indicator);
    }
}
