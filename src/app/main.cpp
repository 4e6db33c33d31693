/*
 * Starts the game: reads the command line, checks the profile name, loads settings, then builds
 * the app and enters the event loop. The application object comes first because both the parser
 * and the screen size depend on it. A bad profile name or a settings problem ends the run through
 * `Fail` with exit code 1, before any window is made.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include "app/app.h"
#include "platform/settings.h"

// In a sanitizer build: the desktop web engine deletes objects of its own through the wrong type.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }

namespace {

/// A window of the canvas's shape that fits on the screen, or the portrait size in ZERINTH_SIZE (such as 360x780), as
/// a phone's screen would give.
QSize WindowSize(QSize largest) {
    const QStringList asked = qEnvironmentVariable("ZERINTH_SIZE").split('x');
    if (asked.size() == 2 && asked[0].toInt() > 0 && asked[1].toInt() > 0) {
        const QSize portrait(asked[0].toInt(), asked[1].toInt());
        // The asked size is read as portrait and turned for a wide canvas: 360x780 becomes 780x360
        // when `largest` is 1440x810.
        return largest.width() > largest.height() ? portrait.transposed() : portrait;
    }
    // The canvas may shrink but never grows. With 1600x1000 available the room is 1472x920, so
    // 1440x810 stays as it is and 675x1200 becomes 517x920.
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
    return largest.scaled(room.boundedTo(largest), Qt::KeepAspectRatio);
}

int Fail(const QString& problem) {
    qCritical().noquote() << problem;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Zerinth");
    // Qt takes a plain function pointer here, so the lambda can capture nothing; it reaches the
    // earlier handler because `print` is static.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!App::IsNoise(message)) print(type, context, message);
        });

    QCommandLineParser parser;
    parser.setApplicationDescription("Ludo and Indian Rummy.");
    parser.addHelpOption();
    parser.addOption({"profile", "Play with a separate set of preferences.", "name", "default"});
    parser.addOption({"config", "Read settings from this JSON file.", "file"});
    parser.process(application);

    const QString profile = parser.value("profile");
    // The name becomes part of a file name, so separators and dots are refused, as is an empty
    // name. `\z` is stricter than `$`, which would accept a final newline.
    if (!profile.contains(QRegularExpression(R"(^[\w-]+\z)"))) {
        return Fail("A profile name takes only letters, digits, '-' and '_'.");
    }
    if (parser.isSet("config")) {
        if (const QString problem = Settings::Load(parser.value("config")); !problem.isEmpty()) return Fail(problem);
    }

    const QDir profiles(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/profiles");
    profiles.mkpath(".");
    App::UseDesktopServices();
    App app({profiles.filePath(profile + ".json"), WindowSize({675, 1200}), WindowSize({1440, 810})});

    Stage& stage = app.stage();
    QObject::connect(&stage, &Stage::quit, &application, [] { QCoreApplication::exit(); });
    stage.Frame(0);
    stage.window().show();
    stage.RunInRealTime();
    return QGuiApplication::exec();
}
