#pragma once

#include <QString>

#include "engine/event.h"
#include "platform/json.h"

/// The game switches of the back end's version reply.
struct gameSettings {
    int ludo_status = 0;
    QString ludo_message;
    int rummy_status = 0;
    QString rummy_message;
    int poker_status = 0;
    QString poker_message;
    int rummy_guide_status = 0;
    QString rummy_guide_link;

    JSON_FIELDS(ludo_status, ludo_message, rummy_status, rummy_message, poker_status, poker_message, rummy_guide_status,
                rummy_guide_link)
};

/// Values from the back end's version reply, and two that are kept in the scrambled store.
struct GameDefaults {
    static constexpr int VERSION = 1;

    /// Empty when missing or unreadable. Setting an empty value leaves the stored one.
    static QString AUTH_KEY();
    static void SetAUTH_KEY(const QString& value);
    static QString PUSHID();
    static void SetPUSHID(const QString& value);

    static QString WHATSUPNO() { return whatsupno; }
    static void SetWHATSUPNO(const QString& value);
    static QString TOLLFREENO() { return tollFreeno; }
    static void SetTOLLFREENO(const QString& value);

    static inline Event<> WhatsAppNumberUpdate;
    static inline Event<> TollFreeNumberUpdate;

    static inline QString FireBase_Token;
    static inline QString New_version_Link;
    static inline QString pushid;
    static inline QString auth_key;
    static inline bool _vibration = false;
    static inline QString whatsupno;
    static inline QString contactemail;
    static inline QString APK_Link;
    static inline QString APK_FSL_Link;
    static inline QString IPA_Link;
    static inline QString IPA_FSL_Link;
    /// The percentage of a pot that the house keeps.
    static inline int Admin_fee = 0;
    static inline QString tollFreeno;
    static inline gameSettings game_settings;

    // Second names of the fields above.
    static constexpr QString& FireBaseToken = FireBase_Token;
    static constexpr QString& NewversionLink = New_version_Link;
    static constexpr bool& VIBRATION = _vibration;
    static constexpr QString& CONTACTEMAIL = contactemail;
    static constexpr QString& APKLink = APK_Link;
    static constexpr QString& APKFSLLink = APK_FSL_Link;
    static constexpr QString& IPALink = IPA_Link;
    static constexpr QString& IPAFSLLink = IPA_FSL_Link;
    static constexpr int& AdminFee = Admin_fee;
};
