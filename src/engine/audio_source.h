#pragma once

#include <QUrl>

#include "engine/event.h"
#include "engine/scene_component.h"

namespace Media {
class Sound;
}

/// Plays one WAV clip at a time. Without a sound device it keeps its state all the same, in silence.
class AudioSource : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    AudioSource();

    /// Plays `clip` from `time`, cutting off what this source was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    double volume() const { return _volume; }
    void SetVolume(double volume);

    static double ClipLength(const QUrl& clip);
    static double MasterVolume();
    static void SetMasterVolume(double volume);
    /// Keeps every source away from the sound device.
    static void Silence();

    static inline Event<const AudioSource&> OnPlay;

    QUrl clip;
    double pitch = 1;
    /// Where in the clip the next Play begins, in seconds.
    double time = 0;
    bool loop = false;

private:
    void ApplyVolume();

    double _volume = 1;
    double _endsAt = 0;
    Media::Sound* _player = nullptr;
    QPointer<Media::Sound> _effect;
};
