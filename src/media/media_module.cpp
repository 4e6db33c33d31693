// Qt's sound, camera and position services, in a module that the game loads when it first wants one of them.

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCamera>
#include <QGeoPositionInfoSource>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/media_library.h"

namespace {

// Plays one clip through QSoundEffect. The clip is fixed at construction so that it can load
// ahead, and Play therefore ignores the clip, start and rate it is given.
class Effect : public Media::Sound {
public:
    Effect(const QUrl& clip, QObject* parent) : Sound(parent), _effect(this) { _effect.setSource(clip); }

    void Play(const QUrl&, bool loop, double, double) override {
        _effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        _effect.play();
    }
    void Stop() override { _effect.stop(); }
    void SetVolume(float volume) override { _effect.setVolume(volume); }

private:
    QSoundEffect _effect;
};

// Plays whatever clip each Play call names through QMediaPlayer, with a start position and a rate.
// Volume is set on the QAudioOutput, because in Qt 6 the player has none of its own.
class Player : public Media::Sound {
public:
    explicit Player(QObject* parent) : Sound(parent), _player(this), _output(this) { _player.setAudioOutput(&_output); }

    void Play(const QUrl& clip, bool loop, double from, double rate) override {
        // The source is set before the position, since the position applies to the clip that is
        // loaded.
        _player.setSource(clip);
        _player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        _player.setPlaybackRate(rate);
        // Qt counts in milliseconds, so a start of 1.5 seconds becomes 1500.
        _player.setPosition(qint64(from * 1000));
        _player.play();
    }
    void Stop() override { _player.stop(); }
    void SetVolume(float volume) override { _output.setVolume(volume); }

private:
    QMediaPlayer _player;
    QAudioOutput _output;
};

// Passes Qt's position reports on to the onPosition and onFailure callbacks. The source must not
// be null, as the constructor uses it at once.
class Position : public Media::PositionSource {
public:
    Position(QGeoPositionInfoSource* source, QObject* parent) : PositionSource(parent), _source(source) {
        // Makes this object the owner, so the source is deleted along with it.
        _source->setParent(this);
        connect(_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
            // The callback is looked up at each report, so it may be set after construction or
            // left empty.
            if (onPosition) onPosition(info.coordinate().latitude(), info.coordinate().longitude());
        });
        // The kind of error is not passed on; the listener learns only that there was one.
        connect(_source, &QGeoPositionInfoSource::errorOccurred, this, [this] {
            if (onFailure) onFailure();
        });
    }

    void Start() override { _source->startUpdates(); }
    void Stop() override { _source->stopUpdates(); }

private:
    QGeoPositionInfoSource* _source;
};

class Library : public Media::Library {
public:
    // The device list is asked for on each call, so a device plugged in later is noticed.
    bool HasAudioOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }
    Media::Sound* MakeEffect(const QUrl& clip, QObject* parent) override { return new Effect(clip, parent); }
    Media::Sound* MakePlayer(QObject* parent) override { return new Player(parent); }

    bool HasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }
    void StartCamera(QObject* owner, std::function<void(const QImage&)> frame,
                     std::function<void(const QString&)> failed) override {
        // Session, camera and sink are children of the owner, and nothing is returned to the
        // caller, so the camera lasts until the owner is destroyed.
        auto* session = new QMediaCaptureSession(owner);
        auto* camera = new QCamera(owner);
        auto* sink = new QVideoSink(owner);
        session->setCamera(camera);
        session->setVideoSink(sink);
        // Naming the owner as the context ends the connection when it is destroyed, so the
        // callback is not called for an owner that is gone. Each frame is converted to a QImage
        // before it is handed over.
        QObject::connect(sink, &QVideoSink::videoFrameChanged, owner,
                         [frame](const QVideoFrame& shown) { frame(shown.toImage()); });
        QObject::connect(camera, &QCamera::errorOccurred, owner,
                         [failed](QCamera::Error, const QString& text) { failed(text); });
        camera->start();
    }

    Media::PositionSource* MakePositionSource(QObject* parent) override {
        // Qt returns null when the platform offers no position source, and the caller then gets
        // null too. The source is made without a parent because Position adopts it.
        QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
        return source ? new Position(source, parent) : nullptr;
    }
};

}  // namespace

// C linkage keeps the exported name plain, so it can be looked up by that name once the module is
// loaded. The library is built on the first call and shared by later ones. It belongs to the
// module, so callers must not delete it.
extern "C" Q_DECL_EXPORT Media::Library* ZerinthMediaLibrary() {
    static Library library;
    return &library;
}
