#include "support/web_page.h"

#include <unistd.h>
#include <QDir>
#include <QTest>
#include <map>

// Only for the programs that use this file: the web engine deletes objects through the wrong type.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }

namespace {

/// Seconds of processor time that this process and every process below it, such as the web engine's, have spent.
double ProcessorSeconds() {
    static const double tick = double(sysconf(_SC_CLK_TCK));
    std::map<int, int> parents;
    std::map<int, double> spent;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const int process = entry.toInt(&isProcess);
        QFile file("/proc/" + entry + "/stat");
        if (!isProcess || !file.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = file.readAll();
        // The name in brackets may hold spaces; after it come the state, the parent, and at 11 and 12 the times.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) continue;
        parents[process] = fields[1].toInt();
        spent[process] = (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    double total = 0;
    for (const auto& [process, seconds] : spent) {
        for (int above = process; above > 1; above = parents.contains(above) ? parents[above] : 0) {
            if (above == getpid()) {
                total += seconds;
                break;
            }
        }
    }
    return total;
}

}  // namespace

void WebPage::WaitFor(Driver& driver, const std::function<bool()>& condition, std::source_location from) {
    // A busy machine slows the engine down, so the wait is bounded by the work that the engine and the game were let
    // do, and not by the clock on the wall. Only a page that never comes at all meets the wall's bound, which lies
    // within the time that a test is given.
    constexpr double MostWork = 30;
    const QDeadlineTimer backstop(600'000);
    const double start = ProcessorSeconds();
    QDeadlineTimer nextCheck(0);
    while (!condition()) {
        bool hasWaitedTooLong = backstop.hasExpired();
        if (nextCheck.hasExpired()) {
            hasWaitedTooLong = hasWaitedTooLong || ProcessorSeconds() - start > MostWork;
            nextCheck.setRemainingTime(500);
        }
        if (hasWaitedTooLong) {
            // A view that has not loaded yet is there, though hidden.
            const QQuickItem* view = FindItem(Stage::Instance().canvas(), "webView");
            const QString state =
                view ? QString("it shows %1, is %2loading (%3%) and is %4")
                           .arg(view->property("url").toString(), view->property("loading").toBool() ? "" : "not ")
                           .arg(view->property("loadProgress").toInt())
                           .arg(view->isVisible() ? "visible" : "hidden")
                     : QString("no web view is open");
            driver.Fail(QString("The web view kept %1 waiting too long: %2").arg(from.function_name(), state));
        }
        QTest::qWait(20);
        driver.Frame(0.01);
    }
}

QString WebPage::Evaluate(Driver& driver, const QString& expression) {
    WaitFor(driver, [&] { return driver.Sees("webView"); });
    const QJSValue answers = Stage::Instance().engine().newArray();
    const QJSValue callback = Stage::Instance().engine().evaluate("list => value => list.push(value)").call({answers});
    QMetaObject::invokeMethod(driver.Item("webView"), "runJavaScript", Q_ARG(QString, expression),
                              Q_ARG(QJSValue, callback));
    WaitFor(driver, [&] { return !answers.property(0).isUndefined(); });
    return answers.property(0).toString();
}

void WebPage::WaitToDraw(Driver& driver) {
    WaitFor(driver, [&] {
        if (!driver.Sees("webView")) return false;
        const QPoint corner = Driver::PointOf(driver.Item("webView"), {0.02, 0.98});
        return Stage::Instance().window().grabWindow().pixelColor(corner) != Qt::white;
    });
}

void WebPage::Tap(Driver& driver, const QString& selector) {
    const QString script =
        "(box => [(box.x + box.width / 2) / innerWidth, (box.y + box.height / 2) / innerHeight].join())"
        "(document.querySelector('%1').getBoundingClientRect())";
    // The engine drops input until it has drawn a frame.
    WaitToDraw(driver);
    const QStringList place = Evaluate(driver, script.arg(selector)).split(',');
    driver.TapAt(Driver::PointOf(driver.Item("webView"), {place.value(0).toDouble(), place.value(1).toDouble()}));
}
