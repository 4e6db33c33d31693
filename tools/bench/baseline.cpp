// What the game is measured against: a bare Qt Quick window with one label. It links none of our code.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "measures.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"width", WindowAsked().width()}, {"height", WindowAsked().height()}});
    engine.loadData("import QtQuick\nWindow { visible: true; Text { text: 'Zerinth' } }");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
