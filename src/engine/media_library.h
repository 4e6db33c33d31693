#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class QImage;

/// Qt's sound, camera and position services, from a module of their own that is loaded when one is first wanted: the
/// libraries that they stand on would take milliseconds to load at the start, which the first frame would wait for.
namespace Media {

/// A clip played on the sound device.
class Sound : public QObject {
public:
    using QObject::QObject;
    /// Plays `clip` from `from` seconds on, at `rate` times its speed, once or again and again.
    virtual void Play(const QUrl& clip, bool loop, double from, double rate) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
};

/// Where the device is, as the system's positioning service finds it.
class PositionSource : public QObject {
public:
    using QObject::QObject;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    std::function<void(double latitude, double longitude)> onPosition;
    std::function<void()> onFailure;
};

class Library {
public:
    virtual ~Library() = default;

    virtual bool HasAudioOutput() = 0;
    /// Loads `clip` now, to start at once and loop without a gap; it knows neither rate nor position.
    virtual Sound* MakeEffect(const QUrl& clip, QObject* parent) = 0;
    /// Plays any clip from any position, at any rate.
    virtual Sound* MakePlayer(QObject* parent) = 0;

    virtual bool HasCamera() = 0;
    /// Starts the first camera, whose frames go to `frame` until `owner` is gone.
    virtual void StartCamera(QObject* owner, std::function<void(const QImage&)> frame,
                             std::function<void(const QString&)> failed) = 0;

    /// Null where the system has no positioning service.
    virtual PositionSource* MakePositionSource(QObject* parent) = 0;
};

/// The module's services, loaded on the first call from any thread; null where it cannot be loaded, and then there is
/// neither sound, camera nor position.
Library* Get();

/// The name of the function by which the module hands over its services.
inline constexpr char EntryPoint[] = "ZerinthMediaLibrary";

}  // namespace Media
