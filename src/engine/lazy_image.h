#pragma once

#include <private/qquickimage_p.h>

/// An Image that reads its file just before the first frame that shows it. A plain one draws an SVG while it is hidden
/// too, and anew for every size that it passes through as its layout settles. Art that the build drew ahead of time at
/// the size asked for is read instead of drawn.
///
/// Its sourceSize counts the screen's own pixels: on a phone, whose window has fewer coordinates than pixels, Qt would
/// otherwise multiply it by the pixel ratio.
class LazyImage : public QQuickImage {
    Q_OBJECT
    QML_ELEMENT
    /// Reads the file while hidden as well, to have it at hand before it is shown.
    Q_PROPERTY(bool ahead MEMBER _ahead)

public:
    explicit LazyImage(QQuickItem* parent = nullptr);
    ~LazyImage() override;

    /// Has each picture on show that has come to lie pixel for pixel on the screen, or left off doing so, drawn anew:
    /// one that does is copied, and any other filtered. A scale or turn of a parent does not tell the picture itself.
    static void FollowTransforms();
    /// Reads on worker threads, all at once, the drawings that the pictures to be shown next will take in the polish
    /// that follows, in place of one after another in it. The next call lets go of what was not taken. For a scene made
    /// in this frame, the drawings are remembered under its name.
    static void ReadAheadOfPolish(const QString& sceneMade = {});
    /// Starts reading what the scene of this name took in its first frame the last time that it was made, while the
    /// scene is made again.
    static void ReadAheadForScene(const QString& scene);

protected:
    void load() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    QUrl Prerendered() const;
    /// Whether Qt's store holds this picture at this one's size already, made by another.
    bool IsInStore(const QUrl& picture) const;
    bool IsPixelForPixel() const;

    bool _isStale = false;
    bool _ahead = false;
};
