/*
 * Checks the stage on which scenes run: when components are called, how scenes and lazy panels
 * come and go, where the back key goes, and how the canvas and world positions are measured. Most
 * tests build a small scene from QML, act on it and then let a frame pass, because much of the
 * work is put off until the frame. What happens at once and what waits is told apart by looking
 * before and after that frame.
 */
#include "engine/back_handler.h"
#include "engine/lazy_panel.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "support/driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all probes and tests in this file. TakeSteps hands the list over and empties it, so
// each check sees only what came since the last one.
QStringList steps;

class Probe : public SceneComponent {
    void Note(const char* step) { steps << item()->objectName() + ' ' + step; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
};

QStringList TakeSteps() { return std::exchange(steps, {}); }

class Stagecraft : public Driver {};

}  // namespace

TEST_F(Stagecraft, AComponentFollowsItsItemAndEndsWithTheFrame) {
    // The item itself is visible but its parent isn't, so the component must not even awake.
    QQuickItem* outer = StartWith("Item { visible: false; Item { objectName: 'a' } }");
    const QPointer<Probe> probe = AddComponent<Probe>(FindItem(outer, "a"));
    Frame();
    EXPECT_THAT(TakeSteps(), IsEmpty());

    outer->setVisible(true);
    // Awake and enable come from within setVisible, while start and update wait for the next
    // frame.
    EXPECT_THAT(TakeSteps(), ElementsAre("a awake", "a enable"));
    Frame();
    EXPECT_THAT(TakeSteps(), ElementsAre("a start", "a update"));

    outer->setVisible(false);
    Frame();
    outer->setVisible(true);
    // Only marks the item for destruction. The component still gets its update in the coming frame
    // before it is disabled and destroyed. Being shown again brings another enable, but no second
    // awake or start.
    Destroy(outer);
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "a enable"));
    Frame();
    EXPECT_THAT(TakeSteps(), ElementsAre("a update", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(Stagecraft, TheOldSceneIsGoneBeforeTheNewOneIsAnnounced) {
    const QPointer<QQuickItem> old = StartWith("Item { objectName: 'old' }");
    AddComponent<Probe>(old);
    Frame();
    TakeSteps();

    QObject owner;
    // The pointer turns null once the old item is deleted, so the word after the name tells
    // whether the old scene was still there at that moment.
    Scenes::OnLoaded.Add(&owner, [&](const QString& name) { steps << name + (old ? " beside" : " alone"); });
    Scenes::Load("Blank");
    // Loading only asks for the scene; the old one lives on until the frame.
    EXPECT_TRUE(old);
    Frame();
    EXPECT_THAT(TakeSteps(), ElementsAre("old update", "old disable", "old destroy", "Blank alone"));
}

TEST_F(Stagecraft, FocusAndQuitReachComponents) {
    AddComponent<Probe>(StartWith("Item { objectName: 'a' }"));
    Frame();
    TakeSteps();

    // The repeated false must not give a second blur, as only a change is passed on.
    for (const bool hasFocus : {false, false, true}) Stage::Instance().SetFocus(hasFocus);
    Stage::Instance().window().close();
    Frame();
    EXPECT_THAT(TakeSteps(), ElementsAre("a blur", "a focus", "a update", "a quit", "a disable", "a destroy"));
    EXPECT_TRUE(hasQuit);
}

TEST_F(Stagecraft, AGameThatHasQuitTakesNoMoreInput) {
    // Only what outlives the scene is still there after a quit, as an overlay's button and field are.
    QQuickItem* overlay = StartWith(R"(Column {
        GameButton { objectName: "button"; property int clicks; text: "Stay"; onClicked: ++clicks }
        TextInput { objectName: "field"; width: 300; height: 130; focus: true }
    })");
    Stage::Instance().KeepAcrossScenes(overlay);
    QQuickItem* button = FindItem(overlay, "button");
    QQuickItem* field = FindItem(overlay, "field");
    Tap(button);
    ASSERT_EQ(button->property("clicks").toInt(), 1);
    field->forceActiveFocus();
    TypeOver("a");
    ASSERT_EQ(Text(field), "a");

    // The press begins before the quit and ends after it, and must not become a click.
    Press(PointOf(button));
    Stage::Instance().Quit();
    Frame();
    ASSERT_TRUE(hasQuit);

    Release();
    TapAt(PointOf(button));
    TypeOver("b");
    EXPECT_EQ(button->property("clicks").toInt(), 1);
    EXPECT_EQ(Text(field), "a");
}

TEST_F(Stagecraft, TheBackKeyClosesTheTopDialogFirst) {
    // The upper panel is declared first but opened last, and still closes first: the order of
    // opening decides. The root's handler gets the key only when no panel is open.
    QQuickItem* root = StartWith(R"(Item {
        id: root
        property int escapes
        anchors.fill: parent
        BackHandler { onPressed: ++root.escapes }
        LazyPanel { id: upper; Dialog { title: "Upper" } }
        LazyPanel { id: lower; Page { title: "Lower"; GameButton { text: "More"; onClicked: upper.Open() } } }
        GameButton { y: 900; text: "Open"; onClicked: lower.Open() }
    })");
    Tap("Open");
    Tap("More");
    EXPECT_FALSE(CanTap("More"));

    Back();
    EXPECT_FALSE(Sees("Upper"));
    EXPECT_TRUE(CanTap("More"));
    Back();
    EXPECT_FALSE(Sees("Lower"));
    EXPECT_EQ(root->property("escapes"), 0);
    Back();
    EXPECT_EQ(root->property("escapes"), 1);
}

TEST_F(Stagecraft, APanelForAfterTheFirstFrameWaitsForAStepOrForWhoeverNeedsItFirst) {
    QQuickItem* root = StartWith("Item {}");
    // Builds QML while the game is running, so a test can add panels both before and after a frame
    // has passed.
    const auto add = [root](const QString& qml) {
        QQmlComponent prefab(&Stage::Instance().engine());
        prefab.setData("import QtQuick; import Zerinth.Engine\n" + qml.toUtf8(), {});
        return Instantiate(&prefab, root);
    };
    QQuickItem* stepped = add(R"(Item {
        LazyPanel { afterFirstFrame: true; Item { objectName: "later" } }
        LazyPanel { Item { objectName: "whenOpened" } }
    })");
    EXPECT_EQ(FindItem(stepped, "later"), nullptr);
    Frame();
    EXPECT_NE(FindItem(stepped, "later"), nullptr);
    // A panel without the property isn't built by a frame, but has to wait until it is opened.
    EXPECT_EQ(FindItem(stepped, "whenOpened"), nullptr);

    QQuickItem* asked = add(R"(Item { LazyPanel { afterFirstFrame: true; Item { objectName: "asked" } } })");
    // Builds what is waiting at once, without a frame.
    LazyPanel::LoadWaiting();
    EXPECT_NE(FindItem(asked, "asked"), nullptr);
}

TEST_F(Stagecraft, TheCanvasStretchesOnTallPhonesAndIsBoxedInWideWindows) {
    StartWith("Item {}");
    Stage& stage = Stage::Instance();
    // With a match of 0 the canvas stays 1080 wide. A window of 540 by 1170 doubles to a height of
    // 2340. One of 1000 by 960 is too wide: the canvas covers 540 of it, and half of the remaining
    // 460 puts its corner at 230.
    stage.SetCanvasMatch(0);
    const struct {
        QSize window;
        QSizeF canvas;
        QPointF corner;
    } cases[] = {
        {{540, 960}, {1080, 1920}, {0, 0}}, {{540, 1170}, {1080, 2340}, {0, 0}}, {{1000, 960}, {1080, 1920}, {230, 0}}};
    for (const auto& [window, canvas, corner] : cases) {
        stage.window().resize(window);
        Frame();
        EXPECT_EQ(stage.scene()->size(), canvas);
        EXPECT_EQ(stage.canvas()->position(), corner);
    }
}

TEST_F(Stagecraft, WorldPositionsHoldUnderATurnedParent) {
    QQuickItem* board = StartWith(R"(Item {
        anchors.centerIn: parent
        width: 800; height: 800
        Item { objectName: "piece"; width: 40; height: 40 }
    })");
    QQuickItem* piece = FindItem(board, "piece");
    SetWorldPosition(piece, {1, 0});
    // One unit of the world is 192 units of an item here.
    EXPECT_EQ(LocalPosition(piece), QPointF(192, 0));

    SetAngle(board, 90);
    // Turning the parent by 90 carries the piece from (1, 0) to (0, 1). To get back to (1, 0) it
    // must lie at (0, -192) within the parent. The comparison allows for rounding in the rotation.
    EXPECT_LT((WorldPosition(piece) - QPointF(0, 1)).manhattanLength(), 1e-9);
    SetWorldPosition(piece, {1, 0});
    EXPECT_LT((LocalPosition(piece) - QPointF(0, -192)).manhattanLength(), 1e-9);
}
