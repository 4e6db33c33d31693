/*
 * Checks that rounded corners and avatars are drawn as finely as the screen allows, and that
 * RoundedRect looks like Qt's own Rectangle. Each test builds a scene, lets a frame pass and grabs
 * the window, because paint nodes and corner pictures exist only after drawing. It then looks at
 * the nodes, at the number of corner pictures that RoundedRect keeps, or at the grabbed pixels.
 * The nodes and pens come from private Qt headers, so a change of the Qt version can break this
 * code.
 */
#include <private/qquickitem_p.h>
#include <private/qquickrectangle_p.h>
#include <private/qquickrectangle_p_p.h>
#include <private/qsgsoftwareinternalrectanglenode_p.h>

#include <QJSValue>
#include <QQuickPaintedItem>
#include <QSGNode>
#include <QSGRendererInterface>
#include <cmath>

#include "engine/stage.h"
#include "foundation/kit/rounded_rect.h"
#include "support/driver.h"

// What the window draws from code, beside the art, holds the pixels that it covers: on a phone the window has a third
// of the coordinates that its screen has pixels, and the canvas is scaled into it.
class ScreenPixels : public Driver {
protected:
    // Screen pixels for one window coordinate.
    static double Ratio() { return Stage::Instance().window().effectiveDevicePixelRatio(); }
    // Screen pixels for one unit of an item's size: at 2, an avatar 122 wide covers 244 pixels.
    static double PixelScale() { return Stage::Instance().pixelScale(); }
};

namespace {

// The software painter keeps the picture of a rectangle's rounded corners to itself; this names it.
QPixmap& CornersOf(QSGSoftwareInternalRectangleNode& node);
// Access rules are not applied to the arguments of an explicit instantiation, so a private member
// can be named there. The friend function defined inside then hands it out through the declaration
// above.
template <QPixmap QSGSoftwareInternalRectangleNode::*corners>
struct CornersAccess {
    friend QPixmap& CornersOf(QSGSoftwareInternalRectangleNode& node) { return node.*corners; }
};
// Defines CornersOf; without this line the function would be declared only and the program would
// not link.
template struct CornersAccess<&QSGSoftwareInternalRectangleNode::m_cornerPixmap>;

// Searches depth first, starting with the node itself. Returns null for a null node or a tree
// without geometry.
QSGNode* FirstGeometry(QSGNode* node) {
    if (!node || node->type() == QSGNode::GeometryNodeType) return node;
    for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
        if (QSGNode* found = FirstGeometry(child)) return found;
    }
    return nullptr;
}

// Takes a parent before its children and goes down through all levels, so the parts inside a
// Dialog or an Avatar are visited as well.
void Visit(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    visit(item);
    for (QQuickItem* child : item->childItems()) Visit(child, visit);
}

/// The mean difference of two parts of a picture of the same size, of 255.
double MeanDifference(const QImage& picture, QRect one, QPoint other) {
    double sum = 0;
    // The edges of a QRect are inclusive, hence the <=. The other part starts at the given point
    // and has the same size, so it must lie within the picture too.
    for (int y = one.top(); y <= one.bottom(); ++y) {
        for (int x = one.left(); x <= one.right(); ++x) {
            const QColor a = picture.pixelColor(x, y), b = picture.pixelColor(other + QPoint(x, y) - one.topLeft());
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    }
    // Averages over pixels and the three colour channels: a difference of 30 in red alone on every
    // pixel gives 10.
    return sum / (3.0 * one.width() * one.height());
}

}  // namespace

TEST_F(ScreenPixels, TheKitsRoundedCornersAndAvatarsHoldThePixelsThatTheyCover) {
    QQuickItem* holder = StartWith(R"(
        Column {
            Raised { width: 600; height: 300; radius: 56; color: Theme.purple }
            Avatar { width: 122; ring: Theme.gold }
            Item { width: 300; height: 200; Dialog { title: "A dialog"; visible: true } }
        })");
    // The nodes are cast to the software painter's own class below, which would be undefined
    // behaviour with another painter, so the test must stop here.
    ASSERT_EQ(Stage::Instance().window().rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    Frame();
    Stage::Instance().window().grabWindow();

    int rounded = 0;
    Visit(holder, [&](QQuickItem* item) {
        const double radius = item->property("radius").toDouble();
        const QJSValue gradient = item->property("gradient").value<QJSValue>();
        // Without a gradient the property holds undefined or null.
        const bool plain = gradient.isUndefined() || gradient.isNull();
        // True for a circle or a pill: 122 by 122 with radius 61 is round, 600 by 300 with radius
        // 56 is not.
        const bool round = radius >= std::min(item->width(), item->height()) / 2;
        // From a ratio of 2 on, this takes in every RoundedRect with a radius; below that, only
        // those in one colour that are not round. The rest falls through to the check of the
        // painter's own corners.
        if (item->inherits("RoundedRect") && radius > 0 && ((plain && !round) || Ratio() >= 2)) {
            ++rounded;
            // It paints itself, with corners drawn at the pixels that they cover, which every one of its look takes.
            EXPECT_EQ(QQuickItemPrivate::get(item)->paintNode->type(), QSGNode::RenderNodeType);
            // The picture looked up below is described by a fill and a border colour, which cannot
            // stand for a gradient.
            if (!plain) return;
            // Its pixels, as it stands now: a dialog grows as it opens.
            const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF pixels(shown.topLeft() * Ratio(), shown.size() * Ratio());
            // Rounds both edges and not the size, as pixels are covered from edge to edge: from
            // 10.4 to 20.6 is 11 pixels, while the size of 10.2 would round to 10.
            const QSize box(qRound(pixels.right()) - qRound(pixels.left()),
                            qRound(pixels.bottom()) - qRound(pixels.top()));
            // Takes in any scaling by the item's parents; the smaller axis decides.
            const double scale = std::min(shown.width() / item->width(), shown.height() / item->height()) * Ratio();
            const int diameter =
                RoundedRect::CornerDiameter(std::min({radius, item->width() / 2, item->height() / 2}) * scale, box);
            // Read from the private field, which can be null when the item has no border.
            const QQuickPen* pen = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(item))->pen;
            const bool hasPen = pen && pen->isValid() && pen->width() > 0 && pen->color().alpha() > 0;
            const QColor borderColor = hasPen ? pen->color() : QColor(Qt::transparent);
            const double penWidth = hasPen ? pen->width() : 0;
            // Corners draws and keeps a picture if it has none for the look, so the count must not
            // rise: that proves the item was painted with exactly this picture.
            const int kept = RoundedRect::CornersKept();
            EXPECT_EQ(RoundedRect::Corners(diameter, hasPen ? std::max(1.0, penWidth * scale) : 0,
                                           item->property("color").value<QColor>(), borderColor)
                          .width(),
                      diameter);
            EXPECT_EQ(RoundedRect::CornersKept(), kept)
                << "no picture of corners " << diameter << " pixels across was drawn for a RoundedRect of "
                << item->width() << "x" << item->height() << ", radius " << radius << ", at a pixel ratio of "
                << Ratio();
            return;
        }
        QSGNode* node = FirstGeometry(QQuickItemPrivate::get(item)->paintNode);
        if (!item->inherits("QQuickRectangle") || radius <= 0 || !node) return;
        ++rounded;
        // A Rectangle, and where a window coordinate is one pixel a gradient, a circle or a pill, have their corners
        // drawn as the window's painter draws them.
        const double corners = 2 * std::min({radius, item->width() / 2, item->height() / 2});
        // The picture spans both corners, so a radius of 10 should give 20 at a ratio under 2.
        // From 2 on this is multiplied by the pixel scale, and 1.5 would give 30.
        EXPECT_NEAR(CornersOf(*static_cast<QSGSoftwareInternalRectangleNode*>(node)).width(),
                    corners * (Ratio() >= 2 ? PixelScale() : 1), 3)
            << item->metaObject()->className() << " of " << item->width() << "x" << item->height() << ", radius "
            << radius << ", at a pixel ratio of " << Ratio();
    });
    // Keeps the test from passing when the visit finds nothing to check.
    EXPECT_GE(rounded, 3);

    // The second child of the column is the Avatar. Its texture is measured in whole window
    // coordinates, so it may be off by one of them, which is Ratio() pixels.
    const auto* avatar = static_cast<QQuickPaintedItem*>(holder->childItems().at(1));
    EXPECT_NEAR(avatar->textureSize().width() * Ratio(), avatar->width() * PixelScale(), Ratio())
        << "at a pixel ratio of " << Ratio();
}

TEST_F(ScreenPixels, RoundedRectsOfOneLookShareOnePictureOfTheirCorners) {
    // Only the rise is compared, since pictures of other looks may be kept already. The twelve
    // equal shapes need one picture and the last two another, as opacity is not part of the look.
    // The colours should stay unlike those of other tests, or a picture might be there beforehand.
    const int kept = RoundedRect::CornersKept();
    StartWith(R"(
        Grid {
            columns: 4
            Repeater {
                model: 12
                RoundedRect { width: 120; height: 80; radius: 30; color: "#123457"; border { width: 4; color: "#fedcb9" } }
            }
            RoundedRect { width: 120; height: 80; radius: 30; color: "#123458" }
            RoundedRect { width: 120; height: 80; radius: 30; color: "#123458"; opacity: 0.5 }
        })");
    Frame();
    Stage::Instance().window().grabWindow();
    EXPECT_EQ(RoundedRect::CornersKept() - kept, 2) << "at a pixel ratio of " << Ratio();
}

TEST_F(ScreenPixels, ARoundedRectIsDrawnWhereARectangleIsAndLooksTheSame) {
    // %1 is the column's x and %2 the type to draw, so all three columns hold the same shapes in
    // the same order. The odd heights and widths bring in edges that do not fall evenly.
    const QString shapes = R"(
        Column {
            x: %1; y: 20; spacing: 30
            %2 { width: 280; height: 180; radius: 40; color: "#e04060" }
            %2 { width: 280; height: 181; radius: 40; color: "transparent"; border { width: 6; color: "#40e060" } }
            %2 { width: 122; height: 122; radius: 61; color: "#4060e0"; border { width: 5; color: "gold" } }
            %2 {
                width: 277; height: 200; radius: 56; border { width: 3; color: "white" }
                gradient: Gradient { GradientStop { position: 0; color: "#8060ff" } GradientStop { position: 1; color: "#302080" } }
            }
            %2 { width: 261; height: 67; radius: height / 2; color: "#20c0c0" }
        })";
    // The third column stands 2 units too far right. The comparison takes this off again from its
    // place, so its shapes appear 2 units off, and the difference must more than double. This
    // shows that the limit of the first comparison is not met by just any picture.
    const int shift = 2;
    QQuickItem* holder = StartWith(QString("Rectangle { width: 1000; height: 1000; color: \"#101030\"\n%1\n%2\n%3 }")
                                       .arg(shapes.arg(20).arg("Rectangle"), shapes.arg(360).arg("RoundedRect"),
                                            shapes.arg(700 + shift).arg("RoundedRect")));
    Frame();
    const QImage window = Stage::Instance().window().grabWindow();
    const double toPixels = window.width() / Stage::Instance().window().width();
    const QList<QQuickItem*> columns = holder->childItems();
    // The index names the same shape in each column.
    for (int shape = 0; shape < columns[0]->childItems().size(); ++shape) {
        // Where the shape drawn as a Rectangle lies, with a little of what is around it.
        const auto place = [&](int column) {
            const QQuickItem* item = columns[column]->childItems().at(shape);
            // Four units more on each side, so that the outline and the ground around the corners
            // are compared too.
            return QRectF(item->mapToScene({-4, -4}) * toPixels,
                          item->mapToScene({item->width() + 4, item->height() + 4}) * toPixels);
        };
        const QRect plain = place(0).toRect();
        const double difference = MeanDifference(window, plain, place(1).topLeft().toPoint());
        EXPECT_LT(difference, 3) << "shape " << shape << " at a pixel ratio of " << Ratio();
        // Drawn a little way off, the same shape differs by more.
        EXPECT_GT(
            MeanDifference(window, plain,
                           (place(2).topLeft() - QPointF(shift, 0) * PixelScale() / Ratio() * toPixels).toPoint()),
            difference * 2)
            << "shape " << shape << " at a pixel ratio of " << Ratio();
    }
}
