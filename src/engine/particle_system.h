#pragma once

#include <QQmlComponent>
#include <span>
#include <vector>

#include "engine/scene_component.h"

/// Emits copies of `particle` from the centre of its item. Speeds are in world units.
class ParticleSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* particle MEMBER particle REQUIRED)
    Q_PROPERTY(int burst MEMBER burst)
    Q_PROPERTY(double rateOverTime MEMBER rateOverTime)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(double lifetime MEMBER lifetime)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(double gravity MEMBER gravity)
    Q_PROPERTY(double spin MEMBER spin)
    Q_PROPERTY(bool fadeOut MEMBER fadeOut)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)
    Q_PROPERTY(bool destroyWhenDone MEMBER destroyWhenDone)

public:
    struct Particle {
        QPointF position;
        QPointF velocity;
        double spin;
        double remainingLifetime;
        QQuickItem* item;
    };

    /// Emits `burst` particles at once, then `rateOverTime` a second for `duration` seconds.
    Q_INVOKABLE void Play();
    bool IsPlaying() const { return _playing; }
    /// The live particles; a changed position is drawn in the next update.
    std::span<Particle> particles() { return _particles; }

    QQmlComponent* particle = nullptr;
    int burst = 0;
    double rateOverTime = 0;
    double duration = 1;
    double lifetime = 1;
    /// Each particle flies off in a random direction at between half of this and all of it.
    double speed = 1;
    double gravity = 0;
    /// At most, in degrees a second.
    double spin = 0;
    bool fadeOut = false;
    bool playOnEnable = false;
    /// Destroys the item when the last particle has gone.
    bool destroyWhenDone = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit();

    std::vector<Particle> _particles;
    double _elapsed = 0;
    int _emitted = 0;
    bool _playing = false;
};
