#pragma once

#include "support/driver.h"

/// The taps from the lobby's home into each kind of game. Each returns once the game's scene has loaded.
/// A colour is "blue", "red", "green" or "yellow".
namespace LobbyRoads {

/// Steps the open picker up to the stake whose label reads `fee`.
void ChooseStake(Driver& driver, const QString& fee);

void PlayLudoOnline(Driver& driver, int fee = 10, int players = 2, const QString& color = "blue");
void PlayLudoWithRobots(Driver& driver, int players = 2, const QString& color = "blue");
/// Two or four names, for blue, green, yellow and red in this order.
void PassAndPlay(Driver& driver, const QStringList& names);
void PlayRummyOnline(Driver& driver, int pointValue = 1);
void StartRummyTutorial(Driver& driver);

// These two stop at the dialog and give its code; JoinOwnTable goes on from there.
QString CreateLudoTable(Driver& driver, int fee = 10, int players = 2);
QString CreateRummyTable(Driver& driver, int pointValue = 1);
void JoinOwnTable(Driver& driver);

void JoinLudoByCode(Driver& driver, const QString& code);
void JoinRummyByCode(Driver& driver, const QString& code);

}  // namespace LobbyRoads
