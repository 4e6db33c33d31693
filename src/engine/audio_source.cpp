#include "engine/audio_source.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QtEndian>
#include <limits>
#include <optional>

#include "engine/frame_clock.h"
#include "engine/stage.h"

namespace {

double masterVolume = 1;
Event<> masterVolumeChanged;
std::optional<bool> hasDevice;

bool HasDevice() {
    if (!hasDevice) hasDevice = !QMediaDevices::audioOutputs().isEmpty();
    return *hasDevice;
}

/// Effects stay loaded for the run, so that they sound without delay and ring on across a scene change.
QSoundEffect* LoadedEffect(const QUrl& clip) {
    auto* effect = Stage::Instance().findChild<QSoundEffect*>(clip.toString(), Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(&Stage::Instance());
        effect->setObjectName(clip.toString());
        effect->setSource(clip);
    }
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
        _effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        if (loop) _effect->setParent(this);
        ApplyVolume();
        _effect->play();
        return;
    }
    if (!_player) {
        _player = new QMediaPlayer(this);
        _player->setAudioOutput(new QAudioOutput(_player));
    }
    _player->setSource(clip);
    _player->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    _player->setPlaybackRate(pitch);
    _player->setPosition(qint64(time * 1000));
    ApplyVolume();
    _player->play();
}

void AudioSource::Stop() {
    _endsAt = 0;
    if (_player) _player->stop();
    if (_effect) _effect->stop();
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
    if (_player) _player->audioOutput()->setVolume(level);
    if (_effect) _effect->setVolume(level);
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
