#pragma once

#include "engine/audio_source.h"
#include "foundation/audio/sounds.h"

/// Plays music and effects by kind, on the two sources of the current scene. Without live sources it stays silent.
class AudioService {
public:
    /// Preferences: 1 is on, and so is a missing value.
    static constexpr auto PrefIsSoundEffectsOn = "pref::is::sound::effects::on";
    static constexpr auto PrefIsMusicOn = "pref::is::music::on";

    static void Initialize(const Sounds* sounds, AudioSource* musicAudioSource, AudioSource* soundEffectAudioSource);

    /// A new effect cuts off the one before it. With `lastSeconds`, only an effect's last `lastSeconds` + 2 s play.
    static void Play(SoundType soundType, double lastSeconds = 0);
    /// Dropped when the scene ends first.
    static void PlayDelay(SoundType soundType, double delay, double lastSeconds = 0);
    /// Mutes or unmutes the running track, whatever the preference says.
    static void PauseMusic(bool isPause);

    static bool IsMusicOn();
    static bool IsSoundEffectOn();

private:
    static inline Sounds _sounds;
    static inline QPointer<AudioSource> _musicAudioSource;
    static inline QPointer<AudioSource> _soundEffectAudioSource;
};
