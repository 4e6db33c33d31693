#include "platform/device.h"

#include "engine/log.h"

void AndroidBridge::OpenAppSettings() {
    const QString error = StartActivity({.action = "android.settings.APPLICATION_DETAILS_SETTINGS",
                                         .data = "package:" + PackageName(),
                                         .categories = {"android.intent.category.DEFAULT"},
                                         .flags = Intent::FlagActivityNewTask});
    if (!error.isEmpty()) Log::Error(error);
}
