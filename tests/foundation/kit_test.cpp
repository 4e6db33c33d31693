/*
 * Runs the shared widgets in a live scene and uses them as a player would. A test hands StartWith
 * a piece of QML, then taps, presses Back or lets time pass through the Driver fixture, and finds
 * items by object name or by the text they show. Overlays, toasts and alerts are opened by static
 * calls and are not part of the scene's own QML. Since many of them are animated or timed, the
 * waits between the steps are part of what is tested.
 */
#include <QHttpServer>

#include "engine/world.h"
#include "foundation/helpers/singleton.h"
#include "foundation/kit/network_raw_image.h"
#include "foundation/kit/particle_manager.h"
#include "foundation/kit/ui_kit.h"
#include "support/driver.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Kit : public Driver {};

}  // namespace

TEST_F(Kit, TheOverlayBlocksTapsAndTheBackKeyUntilItIsHidden) {
    StartWith("Dialog { visible: true; title: 'Under'; GameButton { text: 'Play' } }");
    Wait(1);
    Loading::Show("<b>Wait</b>");
    // Back is pressed while the overlay is up and must not reach the dialog below. That Play can
    // be tapped after Hide shows that the dialog is still open.
    Back();
    EXPECT_EQ(TextOf("loading"), "<b>Wait</b>");
    EXPECT_FALSE(CanTap("Play"));
    Loading::Hide();
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(Kit, AToastStaysThreeSecondsAfterItsLastMessage) {
    StartWith("Item {}");
    Toast::ShowError("First");
    EXPECT_EQ(Item("First")->property("color"), Toast::Instance->errorColor);
    Wait(2);
    // The second message comes at 2 seconds and starts the three seconds anew, so the toast lasts
    // until 5: it is there at 4.9 and gone at 5.1. Without the restart it would have gone at 3.
    Toast::ShowSuccess("Second");
    Wait(2.9);
    EXPECT_EQ(Item("Second")->property("color"), Toast::Instance->successColor);
    Wait(0.2);
    EXPECT_FALSE(Sees("toast"));
}

TEST_F(Kit, AnAlertPopsInEachTimeAndRunsOnlyItsLatestAction) {
    StartWith("Item {}");
    QStringList ran;
    AlertDialog::Show("Alert", "One", [&] { ran << "one"; });
    // Replaces the first alert and its action, so "one" never runs. The new action opens a third
    // alert from inside the tap on OK, and closing the second must not close that one with it.
    AlertDialog::Show("Alert", "Two", [&] { AlertDialog::Show("Failed", "Three", [&] { ran << "three"; }); });
    Wait(1);
    Tap("OK");
    EXPECT_THAT(Texts("alert"), ElementsAre("Failed", "Three", "OK"));
    // A scale still under a half shows that the panel pops in again for the third alert, although
    // the alert was already open at full size.
    EXPECT_LT(Find<PopupAnimation>(Item("alert"))->dialogPanel->scale(), 0.5);
    // Back counts as OK here: it runs the action and closes the alert.
    Back();
    EXPECT_THAT(ran, ElementsAre("three"));
    EXPECT_FALSE(Sees("alert"));
}

TEST_F(Kit, AChoiceAlertKeepsOnlyItsLatestButtons) {
    StartWith("Item {}");
    QString chosen;
    AlertWithTwoButton::Show("Alert", "First", {"A", "B"}, {});
    // The second call must drop the buttons A and B as well as the text. The callback gets the
    // text of the button that was tapped.
    AlertWithTwoButton::Show("Alert", "Second", {"Yes", "No"}, [&](const QString& text) { chosen = text; });
    EXPECT_THAT(Texts("choice"), ElementsAre("Alert", "Second", "Yes", "No"));
    Tap("No");
    EXPECT_EQ(chosen, "No");
    EXPECT_FALSE(Sees("choice"));
}

// A button is tapped where the finger is let go on it, and not where it slid off it first or where the list under it
// scrolled instead.
TEST_F(Kit, AButtonIsTappedWhereItIsLetGoAndNotWhenAListScrollsUnderIt) {
    QQuickItem* root = StartWith(R"(Item {
        property int taps
        ScrollList {
            width: 600; height: 400
            GameButton { objectName: "listed"; width: 600; text: "Listed"; onClicked: ++taps }
            Item { width: 1; height: 2000 }
        }
        GameButton { objectName: "alone"; y: 600; width: 600; text: "Alone"; onClicked: ++taps }
    })");
    const auto taps = [root] { return root->property("taps").toInt(); };
    // A point outside the button, used to slide the finger off it.
    const QPoint off = PointOf(Item("alone"), {0.5, 3});
    struct Case {
        const char* button;
        std::vector<QPoint> moves;
        bool tapped;
    };
    // The points are worked out here, before anything scrolls. In the last case the button may
    // move along under the finger, so it is the scrolling and not the finger's place that must
    // cancel the tap. That case leaves the list scrolled, so another one on the listed button
    // would start from there.
    const Case cases[] = {
        {"alone", {}, true},
        {"alone", {off}, false},
        {"alone", {off, PointOf(Item("alone"))}, true},
        {"listed", {PointOf(Item("listed")) - QPoint(0, 300)}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button + QString(" after %1 moves").arg(test.moves.size()).toStdString());
        QQuickItem* button = Item(test.button);
        // The cases share one scene and one counter, so each looks only at the difference.
        const int before = taps();
        Press(PointOf(button));
        EXPECT_TRUE(button->property("down").toBool());
        for (const QPoint& point : test.moves) MoveTo(point);
        // While the finger is still down, the button already shows whether letting go would count:
        // it springs up when the finger leaves and goes down again when it returns.
        EXPECT_EQ(button->property("down").toBool(), test.tapped);
        Release();
        EXPECT_FALSE(button->property("down").toBool());
        EXPECT_EQ(taps() - before, test.tapped ? 1 : 0);
    }
}

// Of the toggles in one row that exclude each other, a tap checks one and unchecks the others, and a tap on the
// checked one changes nothing.
TEST_F(Kit, TogglesInARowExcludeEachOther) {
    QQuickItem* root = StartWith(R"(Row {
        property int toggles
        ChoiceToggle { objectName: "one"; text: "One"; checked: true; onToggled: ++toggles }
        ChoiceToggle { objectName: "two"; text: "Two"; onToggled: ++toggles }
        ChoiceToggle { objectName: "three"; text: "Three"; onToggled: ++toggles }
    })");
    // Joins the names of all checked toggles, so the answer "two" also proves that the other two
    // are unchecked.
    const auto checked = [this] {
        QString names;
        for (const char* name : {"one", "two", "three"}) {
            if (Item(name)->property("checked").toBool()) names += name;
        }
        return names;
    };
    Tap("Two");
    EXPECT_EQ(checked(), "two");
    Tap("Two");
    EXPECT_EQ(checked(), "two");
    // Two taps give one signal: neither the toggle that was unchecked by the other nor the second
    // tap on the checked one adds to the count. It is read before the property is set from code
    // below.
    EXPECT_EQ(root->property("toggles").toInt(), 1);
    Item("three")->setProperty("checked", true);
    EXPECT_EQ(checked(), "three");
}

TEST_F(Kit, ADropDownOffersItsOptionsAboveItsDialog) {
    QQuickItem* dialog =
        StartWith("Dialog { visible: true; DropDown { objectName: 'fee'; prefix: '₹'; options: ['10', '20'] } }");
    Tap("fee");
    Tap("₹20");
    // Only the chosen text is left, so picking an option has closed the list.
    EXPECT_THAT(Texts(), ElementsAre("₹20"));
    Tap("fee");
    // With the list open, Back closes the list alone and the dialog under it stays.
    Back();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Kit, ANetworkImageTakesOnlyPicturesFromTheWeb) {
    QImage red(2000, 1000, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(folder.filePath("red.png"));
    QHttpServer web;
    web.route("/red", [&] { return QHttpServerResponse::fromFile(folder.filePath("red.png")); });
    web.route("/text", [] { return "no picture"; });
    // No port is given, so the system picks a free one, and listen returns it for the address.
    const QString base = QString("http://127.0.0.1:%1/").arg(web.listen(QHostAddress::LocalHost));
    auto* image = qobject_cast<NetworkRawImage*>(StartWith("Avatar { visible: false }"));

    image->SetImageUrl(base + "red");
    image->setVisible(true);
    // A local file is refused, and it also replaces the web address set just before, so the red
    // picture must not turn up either.
    image->SetImageUrl("file://" + folder.filePath("red.png"));
    Wait(0.1);
    EXPECT_TRUE(image->texture().isNull());

    // "red" has to come first: the missing page and the plain text bring no picture, and the one
    // already shown must stay. The longer side is brought down to 512 with the shape kept, so 2000
    // by 1000 becomes 512 by 256.
    for (const char* path : {"red", "missing", "text"}) {
        image->SetImageUrl(base + path);
        Wait(0.1);
        EXPECT_EQ(image->texture().size(), QSize(512, 256)) << path;
    }
    EXPECT_EQ(Stage::Instance().window().grabWindow().pixelColor(PointOf(image)), Qt::red);

    // A player without a picture shows the placeholder, even while a picture of the one before is on its way.
    image->SetImageUrl("");
    EXPECT_TRUE(image->texture().isNull());
    image->SetImageUrl(base + "red");
    image->SetImageUrl("");
    Wait(0.1);
    EXPECT_TRUE(image->texture().isNull());
}

TEST_F(Kit, CoinsFlyToTheirTargetAndEffectsAreDisposedOf) {
    StartWith("Item {}");
    ParticleManager::Instance()->PlayCoinsMove({-2, -3}, {1, 4}, 7);
    ParticleManager::Instance()->PlayStar({0, 0});
    QSet<QQuickItem*> arrived;
    // The condition serves as a sampler: on each step it notes the coins within 0.4 of the target,
    // and it ends the wait only when the whole effect is gone. The steps are one sixtieth of a
    // second so that a quick arrival is not missed, and the set counts a coin once however long it
    // stays near.
    WaitFor(
        [&] {
            if (!Sees("coins")) return true;
            for (const auto& coin : Find<ParticleSystem>(Item("coins"))->particles()) {
                if (QLineF(WorldPosition(coin.item), {1, 4}).length() < 0.4) arrived << coin.item;
            }
            return false;
        },
        3, 1.0 / 60);
    EXPECT_EQ(arrived.size(), 7);
    EXPECT_FALSE(Sees("stars"));
}

TEST_F(Kit, ASingletonIsMadeOnceAndOutlivesScenes) {
    QQuickItem* scene = StartWith("Item {}");
    const QPointer<ParticleManager> first = ParticleManager::Instance();
    // A second instance made by hand must remove itself. The pointer turns null when the object is
    // deleted, which is checked after a frame has passed.
    const QPointer<ParticleManager> second = AddComponent<ParticleManager>(new QQuickItem(scene));
    Frame();
    EXPECT_FALSE(second);
    Load("Blank");
    EXPECT_EQ(ParticleManager::Instance(), first);

    // After Quit, Instance returns null and logs a line instead of making a new object, so this
    // has to come last in the test.
    Stage::Instance().Quit();
    Frame();
    EXPECT_EQ(ParticleManager::Instance(), nullptr);
    EXPECT_THAT(
        log,
        Contains("[Singleton<ParticleManager>] Instance will not be returned because the application is quitting."));
}
