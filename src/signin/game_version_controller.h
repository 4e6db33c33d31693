/*
 * Mirrors the "app_version" reply and copies its links, contact details, room fee and game
 * settings into the static GameDefaults. The controller keeps no copy of its own, so a later reply
 * overwrites the values of the last one.
 */
#pragma once

#include "foundation/helpers/singleton.h"
#include "foundation/profile/game_defaults.h"
#include "platform/json.h"

struct configData {
    int admin_room_fee = 0;

    JSON_FIELDS(admin_room_fee)
};

/// The data of the back end's "app_version" reply.
struct VersionData {
    // The login road takes exactly "Y" as closed; with another value, an empty one included, it
    // goes on.
    QString undermaintenance;
    int value = 0;
    int version_code_android = 0;
    int version_code_ios = 0;
    QString note;
    QString apk_link;
    QString email;
    QString number;
    QString android_link;
    QString apple_link;
    QString apk_fsl_link;
    QString apple_fsl_link;
    bool fsl_game_update = false;
    gameSettings game_settings;
    configData bot_config;
    QString toll_free_number;

    JSON_FIELDS(undermaintenance, value, version_code_android, version_code_ios, note, apk_link, email, number,
                android_link, apple_link, apk_fsl_link, apple_fsl_link, fsl_game_update, game_settings, bot_config,
                toll_free_number)
};

class GameVersionController : public Singleton<GameVersionController> {
    Q_OBJECT

public:
    // Version code, maintenance flag and note are not copied: LoginManager::OnVersion reads them
    // from the reply after this call, so the links are in place before an update gate shows.
    void SetData(const VersionData& data) {
        GameDefaults::IPA_Link = data.apple_link;
        GameDefaults::APK_Link = data.apk_link;
        GameDefaults::IPA_FSL_Link = data.apple_fsl_link;
        GameDefaults::APK_FSL_Link = data.apk_fsl_link;
        GameDefaults::SetWHATSUPNO(data.number);
        GameDefaults::contactemail = data.email;
        GameDefaults::Admin_fee = data.bot_config.admin_room_fee;
        GameDefaults::game_settings = data.game_settings;
        GameDefaults::SetTOLLFREENO(data.toll_free_number);
    }
};
