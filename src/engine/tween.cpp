/*
 * Plays tweens by seeking nodes to a point in time. Begin gives a node a ticker that seeks it
 * every frame to the time since it was begun, and Towards supplies the closures that read the
 * starting value and blend it with the target. A sequence is a node whose steps are other nodes:
 * Insert cancels their tickers, and from then on the sequence seeks them. Tween itself is a
 * handle, and its copies share one node.
 */
#include "engine/tween.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/world.h"

namespace {
constexpr double Tolerance = 1e-6;
}

struct Tween::Node {
    struct Step {
        double at;
        std::shared_ptr<Node> node;
    };

    // A delay of 0.5 and three loops of 2 seconds make 6.5. A loop count below 1 is taken as one
    // cycle.
    double Length() const { return delay + seconds * std::max(loops, 1); }
    bool IsActive() const { return !done && target && owner; }

    void Finish() {
        done = true;
        ticker.Cancel();
    }

    // `prepare` is not brought back, so a repeated step starts from the value it read the first
    // time.
    void Rewind() {
        done = false;
        cycle = 0;
        for (const Step& step : steps) step.node->Rewind();
    }

    void Show(double progress) {
        if (apply) apply(progress);
        // Each step gets the time since its own start, negative if that is still to come. A step's
        // callback may kill this node, so the loop checks before each one.
        for (size_t i = 0; i < steps.size() && IsActive(); ++i) steps[i].node->Seek(progress * seconds - steps[i].at);
    }

    void Seek(double time) {
        time -= delay;
        if (!IsActive() || time < -Tolerance) return;
        // Runs once, when the delay is over, so the starting value is the one the target has at
        // that moment.
        if (prepare) apply = std::exchange(prepare, nullptr)();

        const bool ended = seconds <= 0 || (loops != Forever && time + Tolerance >= seconds * loops);
        // With 3 loops of 2 seconds, time 5 gives 2.5 cycles: cycle 2, progress 0.5. At time 6 it
        // has ended with 3 cycles, and taking one off keeps it in cycle 2 at progress 1 instead of
        // entering a fourth.
        const double cycles = ended ? std::max(loops, 1) : std::max(time, 0.0) / seconds;
        const int currentCycle = int(cycles) - (ended ? 1 : 0);
        if (currentCycle != cycle && !steps.empty()) {
            // Plays the steps to their end first, so that a long frame does not swallow the last
            // ones of a cycle. A frame that jumps several cycles does this once.
            Show(1);
            if (!IsActive()) return;
            Rewind();
        }
        cycle = currentCycle;

        const double progress = cycles - cycle;
        Show(ease.valueForProgress(yoyo && cycle % 2 == 1 ? 1 - progress : progress));
        if (!ended || !IsActive()) return;
        // Done before the callback, so that killing the tween from there cannot complete it a
        // second time.
        Finish();
        if (onComplete) onComplete();
    }

    QPointer<QObject> target;
    QPointer<QObject> owner;
    double seconds = 0;
    double delay = 0;
    QEasingCurve ease = QEasingCurve::OutQuad;
    int loops = 1;
    bool yoyo = false;
    std::function<Applier()> prepare;
    Applier apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    // Where the last appended step starts, which Join shares.
    double lastAppendedAt = 0;
    TimedCall ticker;
    int cycle = 0;
    bool done = false;
};

namespace {
// Lets KillAll find tweens by target without keeping their nodes alive.
std::vector<std::weak_ptr<Tween::Node>> running;
}

Tween Tween::Begin(QObject* target, double seconds, std::function<Applier()> prepare) {
    Tween tween;
    const auto node = tween._node = std::make_shared<Node>();
    node->target = node->owner = target;
    node->seconds = seconds;
    node->prepare = std::move(prepare);
    node->ticker = FrameClock::EveryFrame(target, [node, begunAt = FrameClock::Time()] {
        node->Seek(FrameClock::Time() - begunAt);
        // Also stops a tween whose target or owner is gone; onComplete is not called then.
        if (!node->IsActive()) node->Finish();
    });
    std::erase_if(running, [](const auto& other) { return other.expired(); });
    running.push_back(node);
    return tween;
}

template <typename T, typename Get, typename Set>
Tween Tween::Towards(QObject* target, T to, double seconds, Get get, Set set) {
    return Begin(target, seconds, [=]() -> Applier {
        // From 10 to 20, progress 0.25 gives 7.5 + 5 = 12.5. At progress 1 the start has no weight
        // left.
        return [=, from = T(get())](double progress) { set(from * (1 - progress) + to * progress); };
    });
}

Tween Tween::Value(QObject* owner, double from, double to, double seconds, std::function<void(double)> apply) {
    return Towards(
        owner, to, seconds, [=] { return from; }, std::move(apply));
}

Tween Tween::Property(QObject* target, const char* name, double to, double seconds) {
    return Towards(
        target, to, seconds, [=] { return target->property(name).toDouble(); },
        [=](double value) { target->setProperty(name, value); });
}

Tween Tween::Move(QQuickItem* item, QPointF worldPosition, double seconds) {
    return Towards(
        item, worldPosition, seconds, [=] { return WorldPosition(item); },
        [=](QPointF value) { SetWorldPosition(item, value); });
}

Tween Tween::MoveX(QQuickItem* item, double worldX, double seconds) {
    return Towards(
        item, worldX, seconds, [=] { return WorldPosition(item).x(); },
        [=](double x) { SetWorldPosition(item, QPointF(x, WorldPosition(item).y())); });
}

Tween Tween::LocalMove(QQuickItem* item, QPointF localPosition, double seconds) {
    return Towards(
        item, localPosition, seconds, [=] { return LocalPosition(item); },
        [=](QPointF value) { SetLocalPosition(item, value); });
}

Tween Tween::Size(QQuickItem* item, QSizeF size, double seconds) {
    return Towards(
        item, size, seconds, [=] { return item->size(); }, [=](QSizeF value) { item->setSize(value); });
}

Tween Tween::Scale(QQuickItem* item, double to, double seconds) { return Property(item, "scale", to, seconds); }
Tween Tween::Fade(QQuickItem* item, double opacity, double seconds) {
    return Property(item, "opacity", opacity, seconds);
}
Tween Tween::Rotate(QQuickItem* item, double degrees, double seconds) {
    // Qt turns items clockwise for positive angles; here positive degrees turn counterclockwise.
    return Property(item, "rotation", -degrees, seconds);
}

// Starts with no length and grows with each Insert. Linear, because the default curve would bend
// the time of the steps.
Tween Tween::Sequence(QObject* owner) { return Begin(owner, 0, nullptr).Ease(QEasingCurve::Linear); }

Tween Tween::Insert(double atSeconds, const Tween& step) {
    step._node->ticker.Cancel();
    // In order of their start, so that a long frame still plays the steps one after the other.
    const auto place = std::ranges::upper_bound(_node->steps, atSeconds + Tolerance, {}, &Node::Step::at);
    _node->steps.insert(place, {atSeconds, step._node});
    // The step's length is read here: a delay or loops given to it later do not lengthen the
    // sequence.
    _node->seconds = std::max(_node->seconds, atSeconds + step._node->Length());
    return *this;
}

// Append A of 2 seconds, Join B of 3, Append C: A and B start at 0, C at 3.
Tween Tween::Append(const Tween& step) { return Insert(_node->lastAppendedAt = _node->seconds, step); }
Tween Tween::Join(const Tween& step) { return Insert(_node->lastAppendedAt, step); }
Tween Tween::AppendInterval(double seconds) { return Append(Begin(_node->target, seconds, nullptr)); }

Tween Tween::AppendCallback(std::function<void()> call) {
    // A step without length ends as soon as it is reached, which makes the call, and again in each
    // loop of the sequence.
    return Append(Begin(_node->target, 0, nullptr).OnComplete(std::move(call)));
}

Tween Tween::Ease(const QEasingCurve& curve) {
    _node->ease = curve;
    return *this;
}

Tween Tween::Delay(double seconds) {
    _node->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) {
    _node->loops = count;
    _node->yoyo = type == LoopType::Yoyo;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) {
    _node->onComplete = std::move(call);
    return *this;
}

Tween Tween::OwnedBy(QObject* owner) {
    _node->owner = owner;
    return *this;
}

bool Tween::IsActive() const { return _node && _node->IsActive(); }

void Tween::Kill(bool complete) {
    // A callback may replace this very handle.
    const auto node = _node;
    if (!node) return;
    // Seeking to the end shows the final value and calls onComplete. A tween that loops forever
    // has no end and just stops.
    if (complete && node->loops != Forever) node->Seek(node->Length());
    node->Finish();
}

void Tween::KillAll(const QObject* target, bool complete) {
    // Goes through a copy, since a completion callback may begin tweens and so change the list.
    for (const auto candidates = running; const auto& candidate : candidates) {
        Tween tween;
        tween._node = candidate.lock();
        // Steps inside a sequence are passed over, as Insert has cancelled their tickers.
        if (tween._node && tween._node->target == target && tween._node->ticker.IsPending()) tween.Kill(complete);
    }
}
