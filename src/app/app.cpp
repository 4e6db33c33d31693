#include "app/app.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlComponent>

#include "account/desktop/desktop_pictures.h"
#include "engine/frame_clock.h"
#include "engine/prerendered_art.h"
#include "engine/scene_objects.h"
#include "foundation/language/language_manager.h"
#include "foundation/widgets/fonts.h"
#include "foundation/widgets/ui.h"
#include "lobby/settings/setting_panels.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web_engine.h"
#include "signin/desktop/stand_ins.h"

namespace {

// The order matters: logout and the no-network overlay name scenes by their position.
QList<SceneInfo> SceneList() {
    return {
        {"Login", QUrl("qrc:/Zerinth/Signin/Login.qml")},
        {"Dashboard", QUrl("qrc:/Zerinth/Lobby/Dashboard.qml")},
        {"Rummy", QUrl("qrc:/Zerinth/Rummy/Rummy.qml"), true},
        {"Ludo", QUrl("qrc:/Zerinth/Ludo/Ludo.qml")},
        {"RummyTutorial", QUrl("qrc:/Zerinth/Rummy/tutorial/RummyTutorial.qml"), true},
    };
}

}  // namespace

bool App::IsNoise(const QString& message) {
    // Qt warns each time it falls back to another font for an Indic script, and when there is no sound server.
    return message.contains("OpenType support missing") || message.contains("pa_context_connect() failed") ||
           WebEngine::IsStartUpNoise(message);
}

void App::UseDesktopServices() {
    Platform::device = std::make_shared<DesktopDevice>();
    Platform::analytics = std::make_shared<LogAnalytics>();
    Platform::push = std::make_shared<DesktopPushMessaging>();
    Platform::permissions = std::make_shared<DesktopPermissions>();
    Platform::android = std::make_shared<DesktopAndroidBridge>();
    Platform::pictures = std::make_shared<DesktopPictureSource>();
    Platform::shareSheet = std::make_shared<DesktopShareSheet>();
    Platform::webViews = std::make_shared<EngineWebViews>();
    Platform::facebook = std::make_shared<StandInFacebook>();
    Platform::google = std::make_shared<StandInGoogle>();
    Platform::apple = std::make_shared<StandInApple>();
    if (Settings::Bool("location.fixed")) {
        Platform::location = std::make_shared<FixedLocation>();
    } else {
        Platform::location = std::make_shared<SystemLocation>();
    }
}

App::App(const Options& options)
    : _stage(SceneList() + options.extraScenes, options.portraitSize, options.landscapeSize) {
    QCoreApplication::setApplicationVersion(ZERINTH_VERSION);
    // Our controls theme the Basic style, whatever the desktop would choose.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    Preferences::Open(options.preferencesFile);
    SettingDialogNew::ApplyStoredChoices();
    _stage.window().setTitle("Zerinth");
    _stage.window().setIcon(QIcon(":/art/sprites/0.svg"));
    _stage.engine().addImageProvider("icon", new IconProvider);

    // The loader's thread compiles what the first frame shows while this one reads the fonts that it is written in, and
    // the tables of words and of the drawings' sizes that its bindings look up. Each plugin that the loader loads is
    // started on this thread, and the loader waits for that: its requests, posted as `QEvent::User`, are served
    // between the steps.
    const QUrl persistent("qrc:/Zerinth/App/Persistent.qml");
    new QQmlComponent(&_stage.engine(), persistent, QQmlComponent::Asynchronous, &_stage.engine());
    Scenes::Prepare(SceneList().first().name);
    const auto serveLoader = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::User); };
    QFontDatabase::families();
    serveLoader();
    Common::Language::LanguageManager::LanguageList();
    serveLoader();
    PrerenderedArt::ReadLists();
    serveLoader();
    Fonts::Prepare(Fonts::FirstScreen(), serveLoader);

    Instantiate(persistent, _stage.persistentLayer());
    Scenes::Load(0);

    // While the sign-in screen waits for the player, the loader's thread compiles the lobby that comes after it: from
    // the step after the first frame, once the panels that waited for that frame are made, since the two would take
    // turns at the QML type registry. The lobby's own fonts are made a step later, so as not to hold up the frame that
    // shows those panels.
    QObject::connect(
        &_stage.window(), &QQuickWindow::frameSwapped, &_stage,
        [this] {
            FrameClock::OnNextFrame(&_stage, [this] {
                Scenes::Prepare("Dashboard");
                FrameClock::OnNextFrame(&_stage, [] { Fonts::Prepare(Fonts::Lobby(), [] {}); });
            });
        },
        Qt::SingleShotConnection);
}
