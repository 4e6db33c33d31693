#pragma once

#include "engine/particle_system.h"
#include "foundation/helpers/singleton.h"

/// Spawns the effects that any scene may show. Positions are world positions.
class ParticleManager : public Singleton<ParticleManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* coinsParticlePrefab MEMBER coinsParticlePrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* starParticlePrefab MEMBER starParticlePrefab REQUIRED)

public:
    void PlayCoinsMove(QPointF start, QPointF target, double rateOverTime);
    void PlayStar(QPointF start);

    QQmlComponent* coinsParticlePrefab = nullptr;
    QQmlComponent* starParticlePrefab = nullptr;
};

/// Steers each coin so that it reaches the target just as its life ends.
class CoinsParticle : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ParticleSystem* particleSystem MEMBER particleSystem REQUIRED)

public:
    void Play(QPointF start, QPointF target, double rateOverTime);

    ParticleSystem* particleSystem = nullptr;

protected:
    void Update() override;

private:
    QPointF _target;
};
