/*
 * Play restarts the counters, and Update then drives each frame: it drops expired particles, emits
 * what is due, moves the live ones and decides whether playing is over. Particles alive when Play
 * is called again stay and age on.
 */
#include "engine/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/frame_clock.h"
#include "engine/random.h"
#include "engine/scene_objects.h"
#include "engine/world.h"

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _emitted = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Emit() {
    QQuickItem* copy = Instantiate(particle, item());
    if (!copy) return;
    const double direction = RandomRange(0, 2 * std::numbers::pi);
    const QPointF velocity = QPointF(std::cos(direction), std::sin(direction)) * speed * RandomRange(0.5, 1);
    _particles.push_back({WorldPosition(item()), velocity, spin * RandomRange(-1, 1), lifetime, copy});
}

void ParticleSystem::Update() {
    if (!_playing) return;
    const double dt = FrameClock::DeltaTime();
    // Ageing comes before emission, so a new particle starts with its whole lifetime.
    std::erase_if(_particles, [dt](Particle& live) {
        live.remainingLifetime -= dt;
        if (live.remainingLifetime > 0) return false;
        Destroy(live.item);
        return true;
    });

    _elapsed += dt;
    // The total due so far, not this frame's share: burst 5 and rate 10 at 0.25 seconds give 5 +
    // ceil(2.5) = 8.
    const int due = burst + int(std::ceil(std::min(_elapsed, duration) * rateOverTime));
    for (; _emitted < due; ++_emitted) Emit();

    for (Particle& live : _particles) {
        live.velocity.ry() -= gravity * dt;
        live.position += live.velocity * dt;
        SetWorldPosition(live.item, live.position);
        SetAngle(live.item, Angle(live.item) + live.spin * dt);
        // Stays opaque until half the lifetime is left, then fades linearly.
        if (fadeOut) live.item->setOpacity(std::min(1.0, 2 * live.remainingLifetime / lifetime));
    }

    if (!_particles.empty() || (rateOverTime > 0 && _elapsed < duration)) return;
    _playing = false;
    if (destroyWhenDone) Destroy(item());
}
