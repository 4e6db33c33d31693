import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

Item {
    ParticleManager {
        coinsParticlePrefab: Item {
            objectName: "coins"

            CoinsParticle { particleSystem: coins }
            ParticleSystem {
                id: coins
                lifetime: 0.9
                speed: 2.2
                spin: 200
                destroyWhenDone: true
                particle: Picture { width: 76; height: 76; source: "qrc:/art/sprites/0.svg" }
            }
        }
        starParticlePrefab: Item {
            objectName: "stars"

            ParticleSystem {
                burst: 16
                lifetime: 1.1
                speed: 2.2
                gravity: 2.4
                spin: 300
                fadeOut: true
                playOnEnable: true
                destroyWhenDone: true
                particle: Picture { width: 60; height: 60; source: "qrc:/art/common/star.svg" }
            }
        }
    }
}
