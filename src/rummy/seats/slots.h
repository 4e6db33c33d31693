#pragma once

#include "engine/scene_component.h"
#include "state/contexts.h"

namespace TeenPatti {

/// One place at the table, which shows a button while it is free.
class SlotView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number MEMBER number REQUIRED)
    Q_PROPERTY(QQuickItem* button MEMBER button REQUIRED)

public:
    void Show();
    void Hide();

    /// As the server numbers it.
    int number = 0;
    QQuickItem* button = nullptr;
    /// The screen position that it has now.
    int actualNumber = 0;
};

}  // namespace TeenPatti

namespace Common {

/// The ring of seats: the slots below its item, of which the i-th is numbered i and starts at screen position i.
class BaseSlotManager : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool staticPosition MEMBER staticPosition)

public:
    void OnSlotClick(TeenPatti::SlotView* slot);
    /// Turns the ring so that the seat numbered `currentPosition` stands at screen position `newPosition`.
    void SiftPositions(int currentPosition, int newPosition);
    TeenPatti::SlotView* GetSlot(int number) const;

    virtual bool HasMySlot() const = 0;
    virtual int GetMySlot() const = 0;

    QList<TeenPatti::SlotView*> slots;
    /// The local player always sits at position 0, and cannot turn the ring by tapping a free seat.
    bool staticPosition = false;
    QList<QPointF> slotsActualPositions;

protected:
    void Start() override;
};

}  // namespace Common

namespace Rummy {

class SlotsManager : public Common::BaseSlotManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SlotsManager> Instance;

    bool HasMySlot() const override;
    int GetMySlot() const override;

protected:
    void Awake() override { Instance = this; }
};

namespace UI {

/// Follows the server only when it turns sitting out on.
class SitOutHandler : public SceneComponent, public IAnyPlayerSitOutListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toggle MEMBER toggle REQUIRED)

public:
    static inline QPointer<SitOutHandler> Instance;

    void OnValueChange(bool value);
    void OnAnyPlayerSitOut(RummyEntity* entity) override;
    /// Sends nothing.
    void SetSitOut(bool isOn);

    QQuickItem* toggle = nullptr;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace UI
}  // namespace Rummy

/// Declared inside a label: shows the local player's seat, counted from 1.
class MySlotTextBinder : public SceneComponent, public IRummyAnySlotListener {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnAnySlot(RummyEntity* entity, int value) override;

protected:
    void Start() override;

private:
    QQuickItem* text = nullptr;
};

/// Asks the room for another dealer picture.
class DealerChangeHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dealerNumber MEMBER dealerNumber)

public:
    Q_INVOKABLE void OnClick();

    int dealerNumber = 0;
};

class CountDownManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The first label below its item.
    QQuickItem* countDownNumber = nullptr;

protected:
    void Start() override;
};
