/*
 * Keeps two values both in static fields and in the preference store, and announces changes of two
 * others that live in memory only.
 */
#include "foundation/profile/game_defaults.h"

#include "foundation/profile/player_prefs_x.h"

using Vesk::PlayerPrefsX;

namespace {

// Hands the field over by reference and returns it, so each read goes through the store again.
QString Read(const QString& key, QString& field) {
    PlayerPrefsX::GetString(key, field);
    return field;
}

void Store(const QString& key, const QString& value) {
    PlayerPrefsX::SetString(key, value);
    PlayerPrefsX::Save();
}

}  // namespace

QString GameDefaults::AUTH_KEY() { return Read("auth_key", auth_key); }
void GameDefaults::SetAUTH_KEY(const QString& value) { Store("auth_key", auth_key = value); }

QString GameDefaults::PUSHID() { return Read("pushid", pushid); }
void GameDefaults::SetPUSHID(const QString& value) { Store("pushid", pushid = value); }

void GameDefaults::SetWHATSUPNO(const QString& value) {
    // Set before the event, so listeners read the new number; setting the same one raises it
    // again.
    whatsupno = value;
    WhatsAppNumberUpdate.Raise();
}

void GameDefaults::SetTOLLFREENO(const QString& value) {
    tollFreeno = value;
    TollFreeNumberUpdate.Raise();
}
