/*
 * Lets QML play a few fixed effects by passing each call on to AudioService, and hands the QML
 * engine the same instance that C++ uses.
 */
#pragma once

#include <QQmlEngine>

#include "foundation/audio/audio_service.h"
#include "foundation/helpers/singleton.h"

/// Three fixed effects for a scene's wiring: `onClicked: AudioManager.PlayPopUpOpen()`.
class AudioManager : public Singleton<AudioManager> {
    Q_OBJECT

public:
    Q_INVOKABLE void PlayButtonClick() { AudioService::Play(SoundType::ButtonClick); }
    Q_INVOKABLE void PlayCollectCoins() { AudioService::Play(SoundType::CollectCoins); }
    Q_INVOKABLE void PlayPopUpOpen() { AudioService::Play(SoundType::PopUpOpen); }
};

struct AudioManagerForQml {
    Q_GADGET
    QML_FOREIGN(AudioManager)
    QML_NAMED_ELEMENT(AudioManager)
    QML_SINGLETON

public:
    static AudioManager* create(QQmlEngine*, QJSEngine*) {
        AudioManager* manager = AudioManager::Instance();
        // The engine would otherwise own what this function returns and delete it on shutdown,
        // while C++ may still use it.
        QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
        return manager;
    }
};
