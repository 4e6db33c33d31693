#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

/// Runs the tests with no display, drawing in software.
inline int RunOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
