#pragma once

#include <QString>
#include <QStringList>

namespace Ludo::Data {

enum class Color { Green, Yellow, Blue, Red };

}  // namespace Ludo::Data

/// The game that the next table scene starts. A choice resets the four switches and keeps every other value.
class GameData {
public:
    GameData() = delete;

    /// The server still seats the player, so the table sends no join request.
    static inline bool Reconnect = false;
    static inline bool PrivateRoom = false;
    static inline QString PrivateCode;
    static inline int PlayerCount = 0;
    static inline int EntryFee = 0;
    static inline Ludo::Data::Color SelectedColor = Ludo::Data::Color::Blue;
    static inline bool Offline = false;
    /// Offline without robots is pass-and-play.
    static inline bool Robot = false;
    /// Rummy's point value.
    static inline int Points = 0;
    /// Pass-and-play names in seat order; empty against robots.
    static inline QStringList offlineNames;

    static void PlayOnline(int playerCount, int fee);
    static void PlayWithFriend(const QString& privateCode, int playerCount, int selectedEntryAmount);
    static void PassAndPlay(int playerCount, const QStringList& names);
    static void PlayWithRobot(int playerCount);
    static void PlayRummyOnline(int points);
    static void ReconnectGame(bool isPrivateRoom);

private:
    static void Reset();
};
