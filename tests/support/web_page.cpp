#include "support/web_page.h"

#include <QTest>

// Only for the programs that use this file: the web engine deletes objects through the wrong type.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }

void WebPage::WaitFor(Driver& driver, const std::function<bool()>& condition, std::source_location from) {
    const QDeadlineTimer deadline(120'000);
    while (!condition()) {
        if (deadline.hasExpired()) {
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
