#include "engine/audio_source.h"

#include <QFile>
#include <QtEndian>
#include <limits>
#include <optional>

#include "engine/frame_clock.h"
#include "engine/media_library.h"
#include "engine/stage.h"

namespace {

double masterVolume = 1;
Event<> masterVolumeChanged;
std::optional<bool> hasDevice;

bool HasDevice() {
    if (!hasDevice) {
        Media::Library* media = Media::Get();
        hasDevice = media && media->HasAudioOutput();
    }
    return *hasDevice;
}

/// Effects stay loaded for the run, so that they sound without delay and ring on across a scene change. One that loops
/// belongs to the source that plays it, and is taken out of them.
QHash<QUrl, QPointer<Media::Sound>> effects;

Media::Sound* LoadedEffect(const QUrl& clip) {
    QPointer<Media::Sound>& effect = effects[clip];
    if (!effect) effect = Media::Get()->MakeEffect(clip, &Stage::Instance());
    return effect;
}

}  // namespace

AudioSource::AudioSource() {
    masterVolumeChanged.Add(this, [this] { ApplyVolume(); });
}

void AudioSource::Play() {
    Stop();
    _endsAt =
        loop ? std::numeric_limits<double>::infinity() : FrameClock::RealTime() + (ClipLength(clip) - time) / pitch;
    OnPlay.Raise(*this);
    if (!HasDevice()) return;

    // A sound effect starts at once and loops without a gap, but knows neither pitch nor position.
    if (pitch == 1 && time <= 0) {
        _effect = LoadedEffect(clip);
        if (loop) {
            _effect->setParent(this);
            effects.remove(clip);
        }
        ApplyVolume();
        _effect->Play(clip, loop, 0, 1);
        return;
    }
    if (!_player) _player = Media::Get()->MakePlayer(this);
    ApplyVolume();
    _player->Play(clip, loop, time, pitch);
}

void AudioSource::Stop() {
    _endsAt = 0;
    if (_player) _player->Stop();
    if (_effect) _effect->Stop();
    if (_effect && _effect->parent() == this) _effect->deleteLater();
    _effect = nullptr;
}

bool AudioSource::IsPlaying() const { return FrameClock::RealTime() < _endsAt; }

void AudioSource::SetVolume(double volume) {
    _volume = volume;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    const auto level = float(_volume * masterVolume);
    if (_player) _player->SetVolume(level);
    if (_effect) _effect->SetVolume(level);
}

double AudioSource::ClipLength(const QUrl& clip) {
    constexpr int HeaderSize = 44;
    constexpr int BytesPerSecondAt = 28;
    QFile file(':' + clip.path());
    if (!file.open(QIODevice::ReadOnly) || file.size() <= HeaderSize) return 0;
    const auto bytesPerSecond = qFromLittleEndian<quint32>(file.read(HeaderSize).constData() + BytesPerSecondAt);
    return bytesPerSecond ? double(file.size() - HeaderSize) / bytesPerSecond : 0;
}

double AudioSource::MasterVolume() { return masterVolume; }

void AudioSource::SetMasterVolume(double volume) {
    masterVolume = volume;
    masterVolumeChanged.Raise();
}

void AudioSource::Silence() { hasDevice = false; }
