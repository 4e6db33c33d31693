/*
 * The dialog buttons quit the app or open a link held in `GameDefaults`, while `InstallApp` starts
 * Android's package installer with an intent and shows the result in its own panel.
 */
#include "signin/update_dialogs.h"

#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/profile/game_defaults.h"
#include "platform/device.h"

void UnderMaintenanceDialog::onOkButtonClick() { Stage::Instance().Quit(); }

void VersionUpdateDialog::onOkButtonClick() {
    // An empty `New_version_Link` falls back to `APK_Link`, so one of the two is opened on each
    // click.
    const QString& link = GameDefaults::New_version_Link;
    Platform::device->OpenUrl(link.isEmpty() ? GameDefaults::APK_Link : link);
}

void VersionUpdateUIDialog::onOkButtonClick() { Platform::device->OpenUrl(GameDefaults::APK_Link); }
void VersionUpdateUIDialog::onFSLUpdateOkButtonClick() { Platform::device->OpenUrl(GameDefaults::APK_FSL_Link); }

bool AppUpdateController::InstallApp(const QString& apkPath) {
    canvas->setVisible(true);
    SetText(txtDetail, "Installing App");

    AndroidBridge& android = *Platform::android;
    // The installer runs as another app, so it gets a content URI with a read grant instead of a
    // bare path. The authority must match a provider declared in the app's manifest.
    const QString error =
        android.StartActivity({.action = "android.intent.action.VIEW",
                               .data = android.UriForFile(android.PackageName() + ".fileprovider", apkPath),
                               .type = "application/vnd.android.package-archive",
                               .flags = Intent::FlagActivityNewTask | Intent::FlagGrantReadUriPermission});
    // An empty error means only that the activity started; the user may still cancel the
    // installation. The close button appears on failure alone.
    ButtonCloseDialog->setVisible(!error.isEmpty());
    SetText(txtDetail, error.isEmpty() ? "Success" : "Error: " + error);
    return error.isEmpty();
}
