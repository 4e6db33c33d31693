/*
 * Each entry point clears the four switches through `Reset`, then stores its values and sets the
 * switches of its own mode.
 */
#include "state/game_data.h"

void GameData::Reset() { Reconnect = PrivateRoom = Offline = Robot = false; }

void GameData::PlayOnline(int playerCount, int fee) {
    Reset();
    PlayerCount = playerCount;
    EntryFee = fee;
}

void GameData::PlayWithFriend(const QString& privateCode, int playerCount, int selectedEntryAmount) {
    // This call clears `PrivateRoom`, so the switch has to be set after it.
    PlayOnline(playerCount, selectedEntryAmount);
    PrivateCode = privateCode;
    PrivateRoom = true;
}

void GameData::PassAndPlay(int playerCount, const QStringList& names) {
    Reset();
    PlayerCount = playerCount;
    offlineNames = names;
    Offline = true;
}

void GameData::PlayWithRobot(int playerCount) {
    // Leaves `Offline` true and the names empty. `Robot` comes last because the reset inside would
    // clear it: the result is `Offline` and `Robot` both true.
    PassAndPlay(playerCount, {});
    Robot = true;
}

void GameData::PlayRummyOnline(int points) {
    Reset();
    Points = points;
}

void GameData::ReconnectGame(bool isPrivateRoom) {
    Reset();
    PrivateRoom = isPrivateRoom;
    Reconnect = true;
}
