/*
 * Plays catalogue entries on two shared sources, one for music and one for effects. Initialize
 * must run before anything can be heard. The two preferences act differently: effects that are off
 * are not started at all, while music that is off still runs at volume zero.
 */
#include "foundation/audio/audio_service.h"

#include "engine/frame_clock.h"
#include "platform/preferences.h"

namespace {

constexpr double MusicVolume = 0.5;

}  // namespace

void AudioService::Initialize(const Sounds* sounds, AudioSource* musicAudioSource,
                              AudioSource* soundEffectAudioSource) {
    // The catalogue is copied, so the pointer must not be null but need not outlive this call.
    _sounds = *sounds;
    _musicAudioSource = musicAudioSource;
    _soundEffectAudioSource = soundEffectAudioSource;
    PauseMusic(!IsMusicOn());
}

void AudioService::Play(SoundType soundType, double lastSeconds) {
    const Sound* sound = _sounds.Find(soundType);
    if (!sound) return;
    AudioSource* source = sound->isMusic ? _musicAudioSource : _soundEffectAudioSource;
    if (!source || (!sound->isMusic && !IsSoundEffectOn())) return;

    source->Stop();
    source->clip = sound->clip;
    source->pitch = sound->pitch;
    source->loop = sound->isMusic;
    const bool endOnly = !sound->isMusic && lastSeconds > 0;
    // With `lastSeconds` 3, a 10 s effect starts at 5 s; a 4 s one would start at -1, so it plays
    // from 0.
    source->time = endOnly ? std::max(AudioSource::ClipLength(sound->clip) - lastSeconds - 2, 0.0) : 0;
    // Music that is switched off runs silently, so that switching it on is heard at once.
    source->SetVolume(!sound->isMusic || IsMusicOn() ? sound->volume : 0);
    source->Play();
}

void AudioService::PlayDelay(SoundType soundType, double delay, double lastSeconds) {
    // The effects source carries the timer, even for music. The preferences are read when the
    // delay is over, not now.
    if (_soundEffectAudioSource)
        FrameClock::After(_soundEffectAudioSource, delay, [=] { Play(soundType, lastSeconds); });
}

void AudioService::PauseMusic(bool isPause) {
    // Unmuting sets this constant, not the volume of the track's own entry.
    if (_musicAudioSource) _musicAudioSource->SetVolume(isPause ? 0 : MusicVolume);
}

bool AudioService::IsMusicOn() { return Preferences::GetInt(PrefIsMusicOn, 1) == 1; }

bool AudioService::IsSoundEffectOn() { return Preferences::GetInt(PrefIsSoundEffectsOn, 1) == 1; }
