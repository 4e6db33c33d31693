/*
 * Spawns coin and star effects under the manager's item, and pulls live coins towards their target
 * every frame.
 */
#include "foundation/kit/particle_manager.h"

#include "engine/frame_clock.h"
#include "engine/world.h"

void ParticleManager::PlayCoinsMove(QPointF start, QPointF target, double rateOverTime) {
    Instantiate<CoinsParticle>(coinsParticlePrefab, item())->Play(start, target, rateOverTime);
}

void ParticleManager::PlayStar(QPointF start) { SetWorldPosition(Instantiate(starParticlePrefab, item()), start); }

void CoinsParticle::Play(QPointF start, QPointF target, double rateOverTime) {
    _target = target;
    SetWorldPosition(particleSystem->item(), start);
    particleSystem->rateOverTime = rateOverTime;
    particleSystem->Play();
}

void CoinsParticle::Update() {
    for (ParticleSystem::Particle& coin : particleSystem->particles()) {
        // With 0.5 s left and a 0.1 s frame, a coin covers a fifth of the remaining way. The cap
        // at 1 stops it overshooting when the frame outlasts its life.
        coin.position += (_target - coin.position) * std::min(1.0, FrameClock::DeltaTime() / coin.remainingLifetime);
    }
}
