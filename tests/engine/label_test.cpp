/*
 * Checks that a label draws tags only in text set as markup, and shows text from outside as it
 * stands. What it shows is read back, and tags are judged by the width they give.
 */
#include <QFont>

#include "engine/widgets.h"
#include "support/driver.h"

class Labels : public Driver {};

TEST_F(Labels, OutsideTextIsNeverMarkup) {
    QQuickItem* label = StartWith("Label { objectName: 'label' }");
    const QString hostile = "<img src='http://127.0.0.1:1/x'> <size=99>&amp;<sprite=0>";

    // Markup comes first, so that plain text must also switch it off.
    SetMarkup(label, "<sprite=0> 5");
    SetText(label, hostile);
    EXPECT_EQ(TextOf("label"), hostile);

    SetMarkup(label, "<b>Hi</b> " + EscapeMarkup(hostile));
    EXPECT_EQ(TextOf("label"), "Hi " + hostile);

    label->setProperty("key", hostile + '!');
    EXPECT_EQ(TextOf("label"), hostile + '!');
}

TEST_F(Labels, SpriteSizeAndFontTagsChangeWhatIsDrawn) {
    QQuickItem* label = StartWith("Label { objectName: 'label'; size: 40 }");
    const auto widthOf = [&](const QString& markup) {
        SetMarkup(label, markup);
        Frame();
        return label->implicitWidth();
    };
    const double plain = widthOf("Coins");
    // A sprite is about as wide as the font size, here 40.
    EXPECT_NEAR(widthOf("<sprite=0>Coins"), plain + 40, 3);
    EXPECT_NEAR(widthOf("<size=80>Coins"), plain * 2, 6);

    widthOf("<font=Noto Sans Gujarati>Coins");
    EXPECT_EQ(TextOf("label"), "Coins");
    EXPECT_EQ(label->property("font").value<QFont>().family(), "Noto Sans Gujarati");
    // Must also drop the font left by the tag.
    SetText(label, "Coins");
    EXPECT_DOUBLE_EQ(label->implicitWidth(), plain);
}
