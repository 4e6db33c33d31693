#pragma once

#include "engine/stage.h"

/// The game: its scene list on a stage, and what lives for the whole run. The first frame loads the first scene.
class App {
public:
    struct Options {
        QString preferencesFile;
        QSize portraitSize;
        QSize landscapeSize;
        QList<SceneInfo> extraScenes;
    };

    /// Whether a message of Qt's is about something that we do on purpose.
    static bool IsNoise(const QString& message);

    /// Chooses the desktop form of every platform service. Called before an App is made.
    static void UseDesktopServices();

    explicit App(const Options& options);

    Stage& stage() { return _stage; }

private:
    Stage _stage;
};
