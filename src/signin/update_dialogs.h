/*
 * These are the QML types behind the maintenance and update dialogs: the dialogs only forward
 * clicks, while the controller works on three items that QML has to supply.
 */
#pragma once

#include "foundation/helpers/singleton.h"

class UnderMaintenanceDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void onOkButtonClick();
};

class VersionUpdateDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void onOkButtonClick();
};

class VersionUpdateUIDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void onOkButtonClick();
    Q_INVOKABLE void onFSLUpdateOkButtonClick();
};

/// Hands a downloaded Android package to the system's installer.
class AppUpdateController : public Singleton<AppUpdateController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas REQUIRED)
    Q_PROPERTY(QQuickItem* buttonCloseDialog MEMBER ButtonCloseDialog REQUIRED)
    Q_PROPERTY(QQuickItem* txtDetail MEMBER txtDetail REQUIRED)

public:
    // Needs `canvas`, `ButtonCloseDialog` and `txtDetail` to be set, since it uses them at once.
    // Returns true when the installer was started, which is before anything is installed.
    bool InstallApp(const QString& apkPath);
    void InstallApp() {}

    QQuickItem* canvas = nullptr;
    QQuickItem* ButtonCloseDialog = nullptr;
    QQuickItem* txtDetail = nullptr;
};
