#include <QQuickItem>

#include "foundation/widgets/fonts.h"
#include "support/driver.h"

namespace {

using FirstScreen = Driver;

QString Described(const QFont& font) {
    return QString("%1 %2px %3pt weight %4")
        .arg(font.family())
        .arg(font.pixelSize())
        .arg(font.pointSizeF())
        .arg(font.weight());
}

void CollectFonts(const QQuickItem* item, QSet<QString>& fonts) {
    if (const QVariant font = item->property("font"); font.canConvert<QFont>())
        fonts.insert(Described(font.value<QFont>()));
    for (const QQuickItem* child : item->childItems()) CollectFonts(child, fonts);
}

// The fonts made while the loader's thread compiles the sign-in screen are the ones that its texts ask for: one that
// is missing is made while the screen is, and one too many is made for nothing.
TEST_F(FirstScreen, IsWrittenInTheFontsMadeBeforeIt) {
    Start();
    QSet<QString> used;
    CollectFonts(Stage::Instance().canvas(), used);
    QSet<QString> prepared;
    for (const QFont& font : Fonts::FirstScreen()) prepared.insert(Described(font));
    QStringList usedList(used.begin(), used.end()), preparedList(prepared.begin(), prepared.end());
    usedList.sort();
    preparedList.sort();
    EXPECT_EQ(usedList, preparedList);
}

}  // namespace
