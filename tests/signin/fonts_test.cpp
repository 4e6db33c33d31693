#include <QQuickItem>

#include "foundation/widgets/fonts.h"
#include "support/driver.h"
#include "support/offscreen.h"

namespace {

using FirstScenes = Driver;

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

QStringList Sorted(const QSet<QString>& fonts) {
    QStringList sorted(fonts.begin(), fonts.end());
    sorted.sort();
    return sorted;
}

QSet<QString> Described(const QList<QFont>& fonts) {
    QSet<QString> described;
    for (const QFont& font : fonts) described.insert(Described(font));
    return described;
}

// The fonts made before a scene are the ones that its first frame asks for: one that is missing is made while the scene
// is, and one too many is made for nothing.
TEST_F(FirstScenes, AreWrittenInTheFontsMadeBeforeThem) {
    Start();
    QSet<QString> used;
    CollectFonts(Stage::Instance().canvas(), used);
    EXPECT_EQ(Sorted(used), Sorted(Described(Fonts::FirstScreen())));

    AcceptDisclaimers();
    Type("guestName", "Asha");
    Tap("guest");
    WaitForScene("Dashboard");
    QSet<QString> lobby;
    CollectFonts(Stage::Instance().canvas(), lobby);
    EXPECT_EQ(Sorted(lobby - used), Sorted(Described(Fonts::Lobby())));
}

// Each of these libraries would take milliseconds to load before the first frame: the sign-in screen's buttons, toggles
// and fields are made of plain items, without Qt's controls, and sound, camera and position come when first wanted.
TEST_F(FirstScenes, LoadNoLibraryThatTheyDoNotUse) {
    Start();
    for (const char* library : {"libQt6QuickTemplates2", "libQt6Multimedia", "libQt6Positioning"}) {
        EXPECT_FALSE(IsLoaded(library)) << library;
    }
}

}  // namespace
