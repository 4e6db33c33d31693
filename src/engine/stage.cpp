#include "engine/stage.h"

#include <private/qquickpixmapcache_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgcontext_p.h>

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/back_handler.h"
#include "engine/frame_clock.h"
#include "engine/lazy_image.h"
#include "engine/lazy_panel.h"
#include "engine/prerendered_art.h"
#include "engine/scene_objects.h"

namespace {

Stage* instance = nullptr;

// After a stall, such as a suspended laptop, the game goes on from where it was.
constexpr double LongestFrame = 0.25;

}  // namespace

/// Puts QML's own animations on the frame clock.
class Stage::AnimationDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround((FrameClock::RealTime() - _startedAt) * 1000); }

protected:
    void start() override {
        _startedAt = FrameClock::RealTime();
        QAnimationDriver::start();
    }

private:
    double _startedAt = 0;
};

Stage::Stage(QList<SceneInfo> scenes, QSize portraitSize, QSize landscapeSize)
    : _scenes(std::move(scenes)),
      _portraitSize(portraitSize),
      _landscapeSize(landscapeSize),
      _animationDriver(std::make_unique<AnimationDriver>()),
      _engine(std::make_unique<QQmlEngine>()) {
    Q_ASSERT(!instance);
    instance = this;
#ifdef __GLIBC__
    // Pictures are read on worker threads: without this each would keep a heap of its own that holds on to what their
    // pictures leave behind, and once a picture is freed malloc would keep the next ones in its heap instead of mapping
    // each by itself.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
    _animationDriver->install();
    _engine->addImportPath(":/");
    _engine->addImageProvider("prerendered", new PrerenderedArt);

    // The threaded render loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    _window = std::make_unique<QQuickWindow>();
    _window->setColor(Qt::black);
    _window->resize(portraitSize);
    _window->installEventFilter(this);

    _canvas = new QQuickItem(_window->contentItem());
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _persistentLayer = new QQuickItem(_canvas);
    _persistentLayer->setZ(1);
    FitCanvas();

    connect(_window.get(), &QWindow::activeChanged, this, [this] { SetFocus(_window->isActive()); });
    connect(
        _window.get(), &QQuickWindow::frameSwapped, this, [this] { _firstFrameShown = true; },
        Qt::SingleShotConnection);
}

Stage::~Stage() {
    _window->disconnect(this);
    _quitting = true;
    DestroyImmediate(_scene);
    DestroyImmediate(_persistentLayer);
    _window.reset();
    _engine.reset();
    FrameClock::SetTimeScale(1);
    instance = nullptr;
}

Stage& Stage::Instance() {
    Q_ASSERT(instance);
    return *instance;
}

Stage* Stage::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

bool Stage::IsQuitting() { return !instance || instance->_quitting; }

void Stage::Frame(double seconds) {
    if (_quitting) return;
    // What can wait for the first frame is made in the step after it, or after half a second where nothing is drawn.
    if (_firstFrameShown || ++_stepsUnshown > FirstFrameSteps) LazyPanel::LoadWaiting();
    if (_stepsInScene < SpareMemorySteps && ++_stepsInScene == SpareMemorySteps) PrerenderedArt::LetGoOfSpareMemory();
    Lifecycle::StartEnabled();
    FrameClock::Step(seconds);
    Lifecycle::Update();
    if (_animationDriver->isRunning()) _animationDriver->advance();
    Lifecycle::StartEnabled();
    Lifecycle::DestroyPending();

    LazyImage::FollowTransforms();

    QString sceneMade;
    if (_quitRequested) {
        Lifecycle::NotifyQuit();
        _quitting = true;
        // A reply on its way must not reach a scene whose services have closed.
        DestroyImmediate(_scene);
        // Nothing takes what was read ahead from now on, and held to the end, it would outlast the memory it is in.
        PrerenderedArt::ForgetReadAhead();
        Q_EMIT quit();
    } else if (_nextPosition >= 0) {
        ChangeScene();
        sceneMade = _scenes[_position].name;
    }
    if (!_quitting) LazyImage::ReadAheadOfPolish(sceneMade);
}

void Stage::RunInRealTime() {
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    connect(timer, &QTimer::timeout, this, [this, sinceLastFrame]() mutable {
        const double seconds = sinceLastFrame.nsecsElapsed() / 1e9;
        sinceLastFrame.start();
        Frame(std::min(seconds, LongestFrame));
    });
    timer->start(16);
}

void Stage::KeepAcrossScenes(QQuickItem* item) {
    if (!_persistentLayer->isAncestorOf(item)) SetParent(item, _persistentLayer);
}

QQmlComponent* Stage::Template(const QUrl& file) {
    QQmlComponent*& component = _templates[file];
    if (!component) component = new QQmlComponent(_engine.get(), file, _engine.get());
    return component;
}

void Stage::LoadScene(const QString& name) {
    const auto scene = std::ranges::find(_scenes, name, &SceneInfo::name);
    Scenes::Load(int(scene - _scenes.begin()));
}

void Stage::ChangeScene() {
    const int position = std::exchange(_nextPosition, -1);
    const bool replaces = _scene;
    DestroyImmediate(_scene);
    Lifecycle::DestroyPending();
    ReleaseDroppedPictures();

    _position = position;
    _stepsInScene = 0;
    const SceneInfo& info = _scenes[position];
    // The old scene's pictures are gone, and the drawings that the new one took the last time are read while it is made.
    LazyImage::ReadAheadForScene(info.name);
    if (std::exchange(_landscape, info.landscape) != info.landscape && _window->windowState() == Qt::WindowNoState) {
        _window->resize(info.landscape ? _landscapeSize : _portraitSize);
    }
    SetCanvasMatch(DefaultMatch);

    // The scene's root lies in an item that exists already, so that it is `Stage.scene` while the scene is being made.
    _scene = new QQuickItem(_canvas);
    _scene->setSize(_canvas->size());
    Q_EMIT sceneChanged();
    Instantiate(info.file, _scene);
    Lifecycle::StartEnabled();
    Scenes::OnLoaded.Raise(info.name);
#ifdef __GLIBC__
    // The old scene's pictures leave holes of megabytes in the heap, which the new one may not fill; without this the
    // heap would grow from table to table.
    if (replaces) malloc_trim(0);
#else
    Q_UNUSED(replaces);
#endif
}

void Stage::ReleaseDroppedPictures() {
    // The window lets go of the paint nodes of deleted items, and of the textures of their pictures, when it next
    // synchronizes with the scene: in the new scene's first frame, after that scene's pictures have been read. Let go
    // of now, the two scenes' pictures are not held at once.
    auto* window = QQuickWindowPrivate::get(_window.get());
    if (!window->renderer) return;
    window->cleanupNodes();
    window->context->endSync();
    QQuickPixmap::purgeCache();
}

QSize Stage::fittedSize(const QUrl& art, QSize box) {
    const QSize own = PrerenderedArt::OwnSize(art);
    if (box.isEmpty() || own.isEmpty()) return box;
    const double scale = std::min(double(box.width()) / own.width(), double(box.height()) / own.height());
    // The side that the box holds to is its own, and the other is rounded down: Qt draws the art to the larger of the
    // two sides' scales, so one rounded up would make it a pixel larger than the box, and filtered to fit.
    const auto side = [scale](int own, int most) { return std::clamp(int(std::floor(own * scale + 1e-9)), 1, most); };
    return {side(own.width(), box.width()), side(own.height(), box.height())};
}

void Stage::SetCanvasMatch(double match) {
    _canvasMatch = match;
    FitCanvas();
}

void Stage::FitCanvas() {
    // Worked out for portrait; a landscape window is turned upright first.
    const auto upright = [this](QSizeF size) { return _landscape ? size.transposed() : size; };
    const QSizeF screen = upright(_window->size());
    if (screen.isEmpty()) return;
    const double byShortSide = screen.width() / ShortSide;
    const double byLongSide = screen.height() / LongSide;

    double scale = byLongSide;
    QSizeF size(ShortSide, LongSide);
    if (byShortSide < byLongSide) {
        const double match = _landscape ? 0 : _canvasMatch;
        scale = std::pow(byShortSide, 1 - match) * std::pow(byLongSide, match);
        size = screen / scale;
    }

    size = upright(size);
    const QSizeF spare = QSizeF(_window->size()) - size * scale;
    _canvas->setScale(scale);
    _canvas->setPosition({std::round(spare.width() / 2), std::round(spare.height() / 2)});
    _canvas->setClip(spare.width() > 1 || spare.height() > 1);
    for (QQuickItem* layer : {_canvas, _persistentLayer, _scene.data()}) {
        if (layer) layer->setSize(size);
    }
    const double pixelScale = scale * _window->devicePixelRatio();
    if (std::exchange(_pixelScale, pixelScale) != pixelScale) Q_EMIT pixelScaleChanged();
}

void Stage::SetFocus(bool hasFocus) {
    if (!_quitting && std::exchange(_hasFocus, hasFocus) != hasFocus) Lifecycle::NotifyFocus(hasFocus);
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    // What outlives the scene must not act on a tap or a key once the services that it calls have closed.
    if (_quitting) return event->isInputEvent();
    if (event->type() == QEvent::Resize) FitCanvas();
    if (event->type() == QEvent::Close) {
        event->ignore();
        Quit();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) return false;
    if (!key->isAutoRepeat()) BackHandler::PressBack();
    return true;
}

void Scenes::Load(const QString& name) { Stage::Instance().LoadScene(name); }

void Scenes::Prepare(const QString& name) {
    const auto scene = std::ranges::find(instance->_scenes, name, &SceneInfo::name);
    QQmlComponent*& component = instance->_prepared[name];
    if (scene == instance->_scenes.end() || component) return;
    component = new QQmlComponent(instance->_engine.get(), scene->file, QQmlComponent::Asynchronous,
                                  instance->_engine.get());
}

void Scenes::Load(int position) {
    if (position < 0 || position >= instance->_scenes.size()) {
        qWarning() << "The scene list has no such scene";
        return;
    }
    instance->_nextPosition = position;
}

QString Scenes::ActiveName() { return instance ? instance->_scenes.value(instance->_position).name : QString(); }
int Scenes::ActivePosition() { return instance ? instance->_position : -1; }
