#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "engine/event.h"

struct SceneInfo {
    QString name;
    QUrl file;
    bool landscape = false;
};

/// Scenes by name or by their place in the scene list. A change waits for the end of the frame, the last request wins,
/// and the old scene is gone before the new one is made.
namespace Scenes {

void Load(const QString& name);
void Load(int position);
/// Has the loader's thread compile a scene that is likely to come next, so that loading it takes less.
void Prepare(const QString& name);
QString ActiveName();
/// -1 before the first scene.
int ActivePosition();
/// Raised with the scene's name once its components have started.
inline Event<QString> OnLoaded;

}  // namespace Scenes

/// The window, the canvas in it, and the frame loop. One exists at a time.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* scene READ scene NOTIFY sceneChanged)
    Q_PROPERTY(double pixelScale READ pixelScale NOTIFY pixelScaleChanged)

public:
    static constexpr double ShortSide = 1080;
    static constexpr double LongSide = 1920;

    /// The window takes one size for portrait scenes and the other for landscape ones.
    Stage(QList<SceneInfo> scenes, QSize portraitSize, QSize landscapeSize);
    ~Stage() override;

    static Stage& Instance();
    static Stage* create(QQmlEngine*, QJSEngine*);

    /// One frame: due routines and tweens, every component's update, then destruction and the scene change.
    void Frame(double seconds);
    /// Runs frames at 60 Hz of real time from now on. Tests call Frame instead.
    void RunInRealTime();

    QQuickWindow& window() { return *_window; }
    QQmlEngine& engine() { return *_engine; }
    QQuickItem* canvas() const { return _canvas; }
    QQuickItem* scene() const { return _scene; }
    /// Lies above the scene and survives scene changes.
    QQuickItem* persistentLayer() const { return _persistentLayer; }
    /// Moves an item to that layer, unless it is there already.
    void KeepAcrossScenes(QQuickItem* item);
    /// A QML file, compiled once for the run.
    QQmlComponent* Template(const QUrl& file);

    /// Device pixels per canvas pixel.
    double pixelScale() const { return _pixelScale; }
    /// Window coordinates per canvas unit: the pixel scale without the window's pixel ratio.
    double canvasScale() const { return _canvas->scale(); }
    /// How a portrait canvas is scaled on a phone taller than the design: 0 by its width, 1 by its height. Each scene
    /// begins with the default.
    double canvasMatch() const { return _canvasMatch; }
    void SetCanvasMatch(double match);

    void SetFocus(bool hasFocus);
    /// Tells the components at the end of the frame, then emits `quit`. From then on the window takes no input.
    Q_INVOKABLE void Quit() { _quitRequested = true; }
    /// The size to ask for art that keeps its shape in a box of this many pixels, for which Qt draws it within the
    /// box: it would draw an SVG large enough to cover the size asked for rather than to fit in it.
    Q_INVOKABLE static QSize fittedSize(const QUrl& art, QSize box);
    static bool IsQuitting();

    Q_INVOKABLE void LoadScene(const QString& name);

Q_SIGNALS:
    void sceneChanged();
    void pixelScaleChanged();
    void quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void Scenes::Load(int);
    friend void Scenes::Prepare(const QString&);
    friend QString Scenes::ActiveName();
    friend int Scenes::ActivePosition();
    class AnimationDriver;

    static constexpr double DefaultMatch = 0.15;
    static constexpr int FirstFrameSteps = 30;
    /// A new scene's pictures, and those of the panels that wait for its first frame, are read by this many steps
    /// after it is made; the memory of the old scene's that they did not take up is given back then.
    static constexpr int SpareMemorySteps = 3;

    void ChangeScene();
    void ReleaseDroppedPictures();
    void FitCanvas();

    const QList<SceneInfo> _scenes;
    const QSize _portraitSize;
    const QSize _landscapeSize;
    std::unique_ptr<AnimationDriver> _animationDriver;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    QHash<QUrl, QQmlComponent*> _templates;
    QHash<QString, QQmlComponent*> _prepared;
    QQuickItem* _canvas;
    QQuickItem* _persistentLayer;
    QPointer<QQuickItem> _scene;
    int _position = -1;
    bool _firstFrameShown = false;
    int _stepsUnshown = 0;
    /// Since the scene was made, up to SpareMemorySteps.
    int _stepsInScene = 0;
    int _nextPosition = -1;
    double _canvasMatch = DefaultMatch;
    double _pixelScale = 1;
    bool _landscape = false;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _quitting = false;
};
