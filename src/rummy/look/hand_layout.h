#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace Rummy {

/// Lays groups of cards out in a row that never grows wider than itself: the cards overlap more as the hand grows, and
/// in the end the groups do too. Each child is a CardGroupFrame, whose implicit size is that of its cards side by side.
class HandLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool centered MEMBER _centered)

public:
    /// Happens by itself before the next picture; call it when positions are needed at once.
    void Arrange();

protected:
    void updatePolish() override { Arrange(); }
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    bool _centered = true;
};

}  // namespace Rummy
