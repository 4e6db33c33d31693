#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

/// Runs the tests with no display, drawing in software.
inline int RunOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
