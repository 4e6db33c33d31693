/*
 * Loads small QML scenes that contain the visual widgets and checks what they do to the items
 * around them. A test builds its scene with StartWith or Load, acts through taps, property changes
 * or direct calls, lets frames or seconds pass, and then reads sizes, angles, sprites or text.
 * Items are looked up by objectName and widgets by their type. Many expected values depend on the
 * time that has passed, so the waits and the numbers belong together.
 */
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/audio/audio_service.h"
#include "foundation/effects/display_widgets.h"
#include "foundation/effects/motion_widgets.h"
#include "foundation/helpers/extensions.h"
#include "foundation/language/language_manager.h"
#include "support/driver.h"

namespace {

using testing::ElementsAre;

class Effects : public Driver {};

TEST_F(Effects, ResolutionWidgetsOnlyShrinkAndLookAgainWhenShown) {
    QQuickItem* column = StartWith(R"(Column {
        visible: false
        spacing: 40
        ResolutionwiseVerticalLayoutChange { defaultAspectRation: 0.45; defaultSpacing: 40 }
        Item {
            objectName: "box"; width: 10; height: 200
            ResolutionwiseHeightChange { defaultAspectRation: 0.45; defaultHeight: 200 }
            ResolutionwiseScaleChange { defaultAspectRation: 0.45 }
        }
    })");
    // The column is hidden while the window changes size and shown again afterwards, because
    // becoming visible is what makes the widgets measure again. The frames in between let each
    // change take effect.
    const auto measuresAt = [&](QSize screen) {
        column->setVisible(false);
        Stage::Instance().window().resize(screen);
        Frame();
        column->setVisible(true);
        Frame();
        return std::vector{column->property("spacing").toDouble(), Item("box")->height(), Item("box")->scale()};
    };
    const auto near = [](std::vector<double> measures) {
        return testing::Pointwise(testing::DoubleNear(1e-6), measures);
    };
    // A screen ratio of 0.4 is narrower than the default 0.45, and nothing grows beyond its
    // default.
    EXPECT_THAT(measuresAt({400, 1000}), near({40, 200, 1}));
    // The ratio is 0.5, and 0.45 / 0.5 = 0.9 scales every measure.
    EXPECT_THAT(measuresAt({500, 1000}), near({36, 180, 0.9}));
    // The ratio is 0.5625, which gives a factor of 0.8: spacing 40 becomes 32 and height 200
    // becomes 160. The scale is expected at 0.85, not at 0.8.
    EXPECT_THAT(measuresAt({540, 960}), near({32, 160, 0.85}));
    EXPECT_THAT(measuresAt({1600, 960}), near({32, 160, 0.85})) << "the canvas is boxed, and keeps its shape";
}

TEST_F(Effects, TheCanvasMatchDropsFromTwiceAsTallAsWide) {
    const auto matchAt = [&](QSize screen) {
        Stage::Instance().window().resize(screen);
        // The scene is loaded after the resize, so the match is read for the new size.
        Load("Blank");
        return Stage::Instance().canvasMatch();
    };
    Load("Blank");
    const double usual = matchAt({540, 1079});
    // A height of exactly twice the width already counts as tall, while one pixel less does not.
    // Comparing the two keeps the test independent of the usual value.
    EXPECT_NEAR(matchAt({540, 1080}), usual - 0.15, 1e-9);
}

TEST_F(Effects, AFlipBookHoldsItsFirstFrameAndRestartsOnlyAfterAStop) {
    QQuickItem* page = StartWith(R"(Item {
        id: page
        property url source
        ImageAnimation { rendererDelegate: page; textureArray: ["x:a", "x:b", "x:c"]; animationSpeed: 0.125; doLoopAnimation: false }
    })");
    auto* book = Component<ImageAnimation>();
    // Takes one sample per second, reading the sprite first and waiting afterwards, so the clock
    // also moves on after the last sample.
    const auto watch = [&](int seconds) {
        QString frames;
        for (int i = 0; i < seconds; ++i, Wait(1)) frames += Sprite(page).path();
        return frames;
    };
    // The half second puts the samples midway between frame changes, where small timing
    // differences cannot alter the result.
    Wait(0.5);
    // The first picture is seen twice, at 0.5 and 1.5 seconds, and the last one stays because
    // looping is off.
    EXPECT_EQ(watch(5), "aabcc");
    // Starting again without a stop in between must not rewind the book.
    book->StartAnimation();
    EXPECT_EQ(watch(3), "ccc");

    book->doLoopAnimation = true;
    book->delayBetweenLoop = 1;
    // Hiding and showing the page stops the book and starts it afresh, now with the loop settings
    // above.
    page->setVisible(false);
    page->setVisible(true);
    Wait(0.5);
    // The loop delay holds the last picture for one more second. The second round then shows the
    // first picture only once, so the longer hold belongs to the start alone.
    EXPECT_EQ(watch(7), "aabccab");
}

TEST_F(Effects, RotatorsKeepTurning) {
    StartWith(R"(Item {
        Item { objectName: "steady"; RotateObj { speed: 30 } }
        Item { objectName: "looping"; TransformRotator { duration: 2 } }
        Item { objectName: "once"; TransformRotator { infinite: false; angle: 350; rotateMode: TransformRotator.Shortest } }
    })");
    Wait(2.5);
    // 30 degrees a second for 2.5 seconds make 75.
    EXPECT_NEAR(Angle(Item("steady")), 75, 2);
    // At one turn in 2 seconds, 2.5 seconds make one and a quarter turns, which leaves 90 degrees.
    EXPECT_NEAR(Angle(Item("looping")), 90, 7);
    // The shortest way to 350 degrees is 10 degrees backwards. The turn has ended by now, so the
    // comparison can be exact.
    EXPECT_EQ(Angle(Item("once")), -10);
}

TEST_F(Effects, ASectionFoldsAndIgnoresTapsMeanwhile) {
    StartWith(R"(Item {
        ExpandView { id: section; view: body; button: fold; arrow: arrow }
        GameButton { id: fold; text: "Fold"; onClicked: section.OnToggle() }
        Icon { id: arrow; objectName: "arrow"; name: "down" }
        Item { id: body; objectName: "body"; height: 300 }
    })");
    // The section starts open, so the first tap folds it to 0 and the second must restore the full
    // height of 300.
    for (const double height : {0, 300}) {
        Tap("Fold");
        // Checked straight after the tap, while the fold is still moving; the wait below lets it
        // finish before the next tap.
        EXPECT_FALSE(CanTap("Fold"));
        Wait(0.6);
        EXPECT_EQ(Item("body")->height(), height);
        EXPECT_EQ(Item("arrow")->property("mirrorVertically"), height == 0);
    }
}

TEST_F(Effects, DisplayWidgetsDrawTheirValues) {
    StartWith(R"(Column {
        ChoiceToggle {
            id: toggle; objectName: "toggle"
            property url source
            SpriteToggle { image: toggle; selectedSprite: "x:on"; normalSprite: "x:off" }
        }
        Row {
            id: chips; objectName: "chips"
            TipsHandler { container: chips; tips: [10, 50]; tipChipsPrefab: Label { id: chip; TextSetter { text: chip } } }
        }
        Label { objectName: "version"; VersionTextBinder {} }
        Label { id: amount; objectName: "amount"; LosserUI { txtWinamount: amount } }
    })");
    EXPECT_EQ(Sprite(Item("toggle")).path(), "off");
    Tap("toggle");
    EXPECT_EQ(Sprite(Item("toggle")).path(), "on");

    Component<TipsHandler>()->FillTips();
    Frame();
    // Each chip has its own label, and simplified() reduces the white space between their texts to
    // single spaces.
    EXPECT_EQ(TextOf("chips").simplified(), "10 50");
    EXPECT_EQ(TextOf("version"), "v" + QCoreApplication::applicationVersion());

    // Zero and one lie on either side of the change from red to green.
    for (const auto& [amount, color] : {std::pair(0, Qt::red), std::pair(1, Qt::green)}) {
        Component<LosserUI>()->SetAmount(amount);
        EXPECT_EQ(TextOf("amount"), QString("₹%1").arg(amount));
        EXPECT_EQ(Item("amount")->property("color"), QColor(color));
    }
}

TEST_F(Effects, ClearCanSpareOtherChildrenAndSlidesEndOffCentre) {
    QQuickItem* parent = StartWith(R"(Item { Item { RotateObj {} } Item { objectName: "plain" } })");
    // The type argument picks the children to remove: the one that carries a RotateObj goes and
    // the plain one stays.
    Extensions::Clear<RotateObj>(parent);
    Extensions::DoMoveTop(Item("plain"));
    Wait(0.6);
    EXPECT_THAT(parent->childItems(), ElementsAre(Item("plain")));
    // The slide runs straight up and has finished within the 0.6 seconds.
    EXPECT_EQ(LocalPosition(Item("plain")), QPointF(0, 2160));
}

TEST_F(Effects, ScenesReachTheTextTableAndTheFixedSounds) {
    using Common::Language::LanguageManager;
    QQuickItem* root = StartWith(R"(Item {
        Label { objectName: "late"; visible: false; text: "Yes"; LanguageText {} }
        GameButton { y: 200; text: "Coins"; silent: true; onClicked: AudioManager.PlayCollectCoins() }
    })");
    // The first language change meets a hidden label and the second a visible one, so the order of
    // these calls is part of what is checked.
    LanguageManager::SetLanguage(2);
    FindItem(root, "late")->setVisible(true);
    Frame();
    LanguageManager::SetLanguage(1);
    EXPECT_EQ(TextOf("late"), "हाँ");

    auto* source = Component<AudioSource>();
    // One source serves for both music and effects here. The service must have it before the tap,
    // since the scene's handler plays the sound at once.
    AudioService::Initialize(Sounds::Instance(), source, source);
    Tap("Coins");
    // Exactly one sound may be recorded, which is why the button is marked silent.
    EXPECT_THAT(sounds, ElementsAre("collect_coins"));
}

}  // namespace
