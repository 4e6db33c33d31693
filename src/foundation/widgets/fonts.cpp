/*
 * Lists the fonts of two screens and lays out a sample letter in each ahead of use. An entry helps
 * only if its family, size and weight match what the screen asks for.
 */
#include "foundation/widgets/fonts.h"

#include <QTextLayout>

namespace {

QFont Font(int pixelSize, QFont::Weight weight) {
    // As `Theme.font` and the sizes in `Theme`.
    QFont font;
    font.setFamily("Lato");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

}  // namespace

QList<QFont> Fonts::FirstScreen() {
    return {
        Font(30, QFont::Bold),
        Font(36, QFont::Bold),
        Font(36, QFont::Black),
        Font(42, QFont::Normal),
        Font(42, QFont::Bold),
        Font(42, QFont::Black),
        Font(50, QFont::Black),
        Font(60, QFont::Black),
    };
}

// Black at 30 is no repeat, since the first list has that size only in Bold.
QList<QFont> Fonts::Lobby() {
    return {Font(30, QFont::Black), Font(32, QFont::Black), Font(38, QFont::Black)};
}

void Fonts::Prepare(const QList<QFont>& fonts, const std::function<void()>& between) {
    for (const QFont& font : fonts) {
        QTextLayout layout("A", font);
        layout.beginLayout();
        // Creating the line is what lays out the text with the font; the layout itself is then
        // dropped.
        layout.createLine();
        layout.endLayout();
        between();
    }
}
