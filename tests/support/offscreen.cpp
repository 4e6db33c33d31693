#include "support/offscreen.h"

#include <QFile>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThread>

// This header of Qt's uses the keywords that we build without.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <private/qnetworkaccessmanager_p.h>

// The web engine leaves some of its own objects and of its font library's unfreed, and Qt Multimedia its connection to
// a sound server that is not there.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngine\nleak:libqtwebview_webengine\nleak:libfontconfig\nleak:libpulse\n";
}

namespace {

/// Qt frees an aborted request on its network thread, and never does if that thread is told to quit first.
void LetNetworkThreadCatchUp() {
    for (QNetworkAccessManager* manager : qApp->findChildren<QNetworkAccessManager*>()) {
        qDeleteAll(manager->findChildren<QNetworkReply*>());
        QThread* thread = static_cast<QNetworkAccessManagerPrivate*>(QObjectPrivate::get(manager))->thread;
        if (!thread) continue;
        // One trip for the abort, and one for the deletion that it posts.
        QObject marker;
        for (int trip = 0; trip < 2; ++trip) {
            marker.moveToThread(thread);
            QMetaObject::invokeMethod(
                &marker, [&] { marker.moveToThread(qApp->thread()); }, Qt::BlockingQueuedConnection);
        }
    }
}

}  // namespace

int RunOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Test programs run side by side, and the web engine keeps its storage under the data folder.
    qputenv("XDG_DATA_HOME", runtime.filePath("data").toUtf8());
    QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    LetNetworkThreadCatchUp();
    return result;
}

bool IsLoaded(const char* name) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}
