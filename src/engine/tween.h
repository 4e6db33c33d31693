#pragma once

#include <QEasingCurve>
#include <QQuickItem>
#include <functional>
#include <memory>

/// A change over game time. It begins in the next frame, from the value that it finds then, and ends with its item or
/// owner. The default easing is out-quad. Dropping the handle leaves it running.
///
///     Tween::Sequence(this).Append(Tween::Scale(die, 1.5, 0.3)).Append(Tween::Scale(die, 1, 0.3)).OnComplete(...);
class Tween {
public:
    enum class LoopType { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Value(QObject* owner, double from, double to, double seconds, std::function<void(double)> apply);
    /// Any number property, such as a ring's fill.
    static Tween Property(QObject* target, const char* name, double to, double seconds);
    static Tween Move(QQuickItem* item, QPointF worldPosition, double seconds);
    static Tween MoveX(QQuickItem* item, double worldX, double seconds);
    static Tween LocalMove(QQuickItem* item, QPointF localPosition, double seconds);
    static Tween Scale(QQuickItem* item, double to, double seconds);
    /// To an absolute angle, anticlockwise, taking every full turn on the way.
    static Tween Rotate(QQuickItem* item, double degrees, double seconds);
    static Tween Fade(QQuickItem* item, double opacity, double seconds);
    static Tween Size(QQuickItem* item, QSizeF size, double seconds);

    /// Its easing, linear by default, bends the time of the whole sequence. It can loop, but only by restarting.
    static Tween Sequence(QObject* owner);
    Tween Append(const Tween& step);
    /// Beside the step appended last.
    Tween Join(const Tween& step);
    Tween Insert(double atSeconds, const Tween& step);
    Tween AppendInterval(double seconds);
    Tween AppendCallback(std::function<void()> call);

    Tween Ease(const QEasingCurve& curve);
    Tween Delay(double seconds);
    Tween Loops(int count, LoopType type = LoopType::Restart);
    Tween OnComplete(std::function<void()> call);
    /// Also ends with this object: for a callback that uses something that may go before the item.
    Tween OwnedBy(QObject* owner);

    bool IsActive() const;
    /// With `complete`, it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false);
    /// Every tween and sequence made for this item or owner, but not the steps of another's sequence.
    static void KillAll(const QObject* target, bool complete = false);

    struct Node;

private:
    using Applier = std::function<void(double progress)>;
    static Tween Begin(QObject* target, double seconds, std::function<Applier()> prepare);
    template <typename T, typename Get, typename Set>
    static Tween Towards(QObject* target, T to, double seconds, Get get, Set set);

    std::shared_ptr<Node> _node;
};
