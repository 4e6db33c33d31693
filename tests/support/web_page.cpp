#include "support/web_page.h"

#include <QTest>

// Only for the programs that use this file: the web engine deletes objects through the wrong type, and frees little
// at exit.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6WebEngine\n"; }

void WebPage::WaitFor(Driver& driver, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(120'000);
    while (!condition()) {
        if (deadline.hasExpired()) throw std::runtime_error("The web view did not get there in time");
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
    Evaluate(driver, "requestAnimationFrame(() => requestAnimationFrame(() => window.drawn = true))");
    WaitFor(driver, [&] {
        Stage::Instance().window().grabWindow();
        return Evaluate(driver, "String(window.drawn)") == "true";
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
