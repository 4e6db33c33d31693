#pragma once

#include <private/qquickimage_p.h>

/// An Image that reads its file just before the first frame that shows it. A plain one draws an SVG while it is hidden
/// too, and anew for every size that it passes through as its layout settles. Art that the build drew ahead of time at
/// the size asked for is read instead of drawn.
class LazyImage : public QQuickImage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void load() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    QUrl Prerendered() const;

    bool _isStale = false;
};
