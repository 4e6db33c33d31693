// Prints the game's figures for speed and memory, and on stderr the medians that they are made of.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <list>
#include <map>

#include "measures.h"

namespace {

constexpr int TimedRuns = 5;
constexpr int LongRuns = 3;
constexpr int TimeoutMs = 600'000;

/// Every run's value of each measure. A name may end in ":" and the scene that it was taken in.
std::map<QString, std::vector<double>> samples;

/// One of the programs that lie beside this one.
class Child : public QProcess {
public:
    explicit Child(const QString& name, const QStringList& arguments = {}) {
        setProcessChannelMode(MergedChannels);
        start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }
    ~Child() override {
        kill();
        waitForFinished();
    }

    [[noreturn]] void Fail(const QByteArray& output) const {
        throw std::runtime_error(program().toStdString() + " failed:\n" + output.toStdString());
    }
};

/// Starts a program on a new device, and waits for Qt's own log line about its first frame, and for the game's about
/// the panels that it makes in the step after that frame.
void MeasureStart(const QString& program, const QString& name) {
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true\nzerinth.info=true");
    const bool isGame = program == "zerinth";
    QElapsedTimer sinceStart;
    sinceStart.start();
    Child child(program);
    QByteArray output;
    const auto hasLine = [&output](const char* start) {
        return output.contains(start) && output.mid(output.indexOf(start)).contains('\n');
    };
    bool shown = false, ready = !isGame;
    while (!shown || !ready) {
        if (!child.waitForReadyRead()) child.Fail(output);
        output += child.readAll();
        if (!shown && hasLine("Frame rendered")) {
            shown = true;
            samples[name + "_start_ms"].push_back(sinceStart.nsecsElapsed() / 1e6);
            samples[name + "_start_mib"].push_back(Memory(child.processId(), "VmHWM"));
        }
        if (!ready && hasLine("Made the panels that waited for the first frame")) {
            ready = true;
            samples[name + "_ready_ms"].push_back(sinceStart.nsecsElapsed() / 1e6);
        }
    }
    // "Frame rendered with 'software' renderloop in 63ms, polish=45, sync=12, render=6, ...": where the first went.
    const QByteArray line = output.mid(output.indexOf("Frame rendered")).split('\n').first();
    for (const char* phase : {"polish", "sync", "render"}) {
        const QRegularExpressionMatch match = QRegularExpression(QString(phase) + "=(\\d+)").match(line);
        if (match.hasMatch()) samples[name + "_first_frame_" + phase + "_ms"].push_back(match.captured(1).toDouble());
    }
    qunsetenv("QT_LOGGING_RULES");
}

/// Runs a probe this many times at once. Its measures' names begin with the prefix.
void RunProbe(const QString& name, const QString& prefix, int runs = 1) {
    std::list<Child> probes;
    while (runs--) probes.emplace_back("zerinth-probe", QStringList{"--gtest_filter=Probe." + name});
    for (Child& probe : probes) {
        const bool passed = probe.waitForFinished(TimeoutMs) && !probe.exitStatus() && !probe.exitCode();
        const QByteArray output = probe.readAll();
        if (!passed || !output.contains("measured ")) probe.Fail(output);
        for (const QByteArray& line : output.split('\n')) {
            const QByteArrayList words = line.split(' ');
            if (words[0] == "measured") samples[prefix + words[1]].push_back(words[2].toDouble());
        }
    }
}

/// Where the game runs: a window on a roomy desktop screen, or all of a phone's screen. The names of a device's
/// measures begin with its prefix.
struct Device {
    const char* prefix;
    QSize screenPixels;
    /// Screen pixels per window coordinate.
    int pixelRatio;
    /// The window, where the game does not choose it from the screen.
    QSize window;
};

const Device devices[] = {
    {"", {2560, 1440}, 1, {}},
    {"phone_", PhoneWindow* PhonePixelRatio, PhonePixelRatio, PhoneWindow},
};

void Use(const Device& device, const QTemporaryDir& folder) {
    QFile screens(folder.filePath(QString("%1screens.json").arg(device.prefix)));
    screens.open(QIODevice::WriteOnly);
    screens.write(QString(R"({"screens": [{"name": "screen", "width": %1, "height": %2}]})")
                      .arg(device.screenPixels.width())
                      .arg(device.screenPixels.height())
                      .toUtf8());
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(device.pixelRatio));
    if (device.window.isValid()) {
        qputenv("ZERINTH_SIZE", QString("%1x%2").arg(device.window.width()).arg(device.window.height()).toUtf8());
    } else {
        qunsetenv("ZERINTH_SIZE");
    }
}

void Measure(const QTemporaryDir& folder) {
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());

    // What goes by the wall clock runs alone, and by turns with the baseline, so that both meet the same machine.
    for (int run = 0; run < TimedRuns; ++run) {
        for (const Device& device : devices) {
            Use(device, folder);
            for (const char* probe : {"LudoScenes", "RummyScenes", "OtherScenes"}) {
                MeasureStart("zerinth-baseline", QString(device.prefix) + "baseline");
                MeasureStart("zerinth", QString(device.prefix) + "game");
                RunProbe(probe, device.prefix);
            }
        }
    }
    for (const Device& device : devices) {
        Use(device, folder);
        // The phone's figures are its start, its scene changes and its memory.
        const QStringList probes =
            *device.prefix ? QStringList{"LudoTable", "RummyTable"}
                           : QStringList{"Lobby", "LudoTable", "RummyTable", "Trips", "ShortHistory", "LongHistory"};
        for (const QString& probe : probes) RunProbe(probe, device.prefix, LongRuns);
    }
}

double MedianOf(const QString& name) { return Median(samples[name]); }

/// The median of the scene in which a measure is worst.
double Worst(const QString& measure) {
    std::vector<double> medians;
    for (const auto& [name, values] : samples) {
        if (name.startsWith(measure + ':')) medians.push_back(Median(values));
    }
    return Percentile(medians, 1);
}

void PrintFigures() {
    for (const auto& [name, values] : samples) fprintf(stderr, "  %-34s %8.2f\n", qPrintable(name), Median(values));
    fprintf(stderr, "  The memory at a table, and its growth, include the local server's.\n");

    const auto logicRatio = [](const QString& table) {
        return MedianOf("logic_ms:" + table) / MedianOf("repaint_ms:" + table);
    };
    printf("start_ratio %.2f\n", MedianOf("game_start_ms") / MedianOf("baseline_start_ms"));
    printf("ready_ratio %.2f\n", MedianOf("game_ready_ms") / MedianOf("baseline_start_ms"));
    printf("scene_change_ratio %.2f\n", Worst("scene_ms") / MedianOf("baseline_start_ms"));
    printf("logic_ratio %.3f\n", std::max(logicRatio("Ludo"), logicRatio("Rummy")));
    printf("rss_ratio %.2f\n", Worst("peak_mib") / MedianOf("baseline_start_mib"));
    printf("idle_repaints %.0f\n", MedianOf("idle_repaints"));
    printf("steady_allocations %.0f\n", Worst("allocations"));
    printf("rss_growth_percent %.1f\n", MedianOf("growth_percent"));
    // A list of ten thousand rows against one of ten.
    printf("long_list_first_frame_ratio %.2f\n",
           MedianOf("history_first_frame_ms:10000") / MedianOf("history_first_frame_ms:10"));
    printf("long_list_mib %.1f (short list %.1f)\n", MedianOf("history_mib:10000"), MedianOf("history_mib:10"));
    printf("phone_start_ratio %.2f\n", MedianOf("phone_game_start_ms") / MedianOf("phone_baseline_start_ms"));
    printf("phone_scene_change_ratio %.2f\n", Worst("phone_scene_ms") / MedianOf("phone_baseline_start_ms"));
    printf("phone_rss_ratio %.2f\n", Worst("phone_peak_mib") / MedianOf("phone_baseline_start_mib"));
    // Beside the figures, so that a change can be judged by where the first frame's time goes.
    for (const char* phase : {"polish", "sync", "render"}) {
        printf("first_frame_%s_ms %.0f (bare window %.0f)\n", phase,
               MedianOf(QString("game_first_frame_%1_ms").arg(phase)),
               MedianOf(QString("baseline_first_frame_%1_ms").arg(phase)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        fprintf(stderr, "Measuring; this takes a few minutes.\n");
        Measure(QTemporaryDir());
        PrintFigures();
    } catch (const std::exception& error) {
        fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
