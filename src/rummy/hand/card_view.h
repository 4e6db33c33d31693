#pragma once

#include "engine/scene_component.h"
#include "rummy/cards/cards.h"

namespace Rummy {

/// One face-up card. Its `button` takes the taps and drags.
class CardView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cardImage MEMBER _cardImage REQUIRED)
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* jokerIcon MEMBER jokerIcon REQUIRED)

public:
    /// Without a cut card nothing is marked as wild.
    void Bind(const ::Card& card, const std::optional<::Card>& jokerCard, bool clickable);
    void UpdateUI();
    void SetUnselect();
    /// Moves to a world position in half a second and is removed there. It takes no input on the way.
    void FlyTo(QPointF target);
    bool IsFlying() const { return _flying; }

    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void OnBeginDrag();
    /// `pointer` is in the button's coordinates.
    Q_INVOKABLE void OnDrag(QPointF pointer);
    Q_INVOKABLE void OnEndDrag();
    /// The system took the touch away, so the card was not dropped anywhere.
    Q_INVOKABLE void OnCancelDrag();

    QQuickItem* jokerIcon = nullptr;
    ::Card Card;

protected:
    void OnDestroy() override;

private:
    void UpdateSelection();

    QQuickItem* _cardImage = nullptr;
    QQuickItem* _button = nullptr;
    bool _selected = false;
    bool _clickable = true;
    bool _flying = false;
};

/// The half-second flight of any card, face up or down.
void Fly(QQuickItem* card, QPointF target);

}  // namespace Rummy
