/*
 * Walks from the lobby into a game by chaining driver steps: open a tile, make the choices, press
 * the last button and wait for the scene. The steps need no waits between them because Driver::Tap
 * itself waits for a control, and one that cannot be done throws out of the whole road.
 */
#include "support/lobby_roads.h"

namespace LobbyRoads {
namespace {

QString Players(int count) { return QString("%1 Players").arg(count); }

void Enter(Driver& driver, const QString& button, const QString& scene) {
    driver.Tap(button);
    driver.WaitForScene(scene);
}

QString ShownCode(Driver& driver) {
    // TextOf does not wait and gives an empty string while the code is not shown.
    driver.WaitToSee("tableCode");
    return driver.TextOf("tableCode");
}

void JoinByCode(Driver& driver, const QString& tile, const QString& code, const QString& scene) {
    driver.Tap(tile);
    driver.Type("code", code);
    Enter(driver, "join", scene);
}

}  // namespace

void ChooseStake(Driver& driver, const QString& fee) {
    // The label is compared to the character and the picker only moves by "plus", so the loop ends
    // on an exact match or when a tap throws.
    driver.WaitToSee("fee");
    while (driver.TextOf("fee") != fee) driver.Tap("plus");
}

void PlayLudoOnline(Driver& driver, int fee, int players, const QString& color) {
    driver.Tap("ludoOnline");
    // The label's trailing space counts: 0 gives "Free", 500 gives "500" and 2500 gives "2.5 K ".
    ChooseStake(driver, fee == 0 ? "Free" : fee < 1000 ? QString::number(fee) : QString("%1 K ").arg(fee / 1000.0));
    driver.Tap(color);
    driver.Tap(Players(players));
    Enter(driver, "play", "Ludo");
}

void PlayLudoWithRobots(Driver& driver, int players, const QString& color) {
    driver.Tap("ludoComputer");
    driver.Tap(color);
    driver.Tap(Players(players));
    Enter(driver, "play", "Ludo");
}

void PassAndPlay(Driver& driver, const QStringList& names) {
    driver.Tap("ludoPass");
    driver.Tap(Players(names.size()));
    const QStringList inputs{"blueName", "greenName", "yellowName", "redName"};
    // Two names fill blueName and greenName; a fifth would run past the inputs.
    for (int i = 0; i < names.size(); ++i) driver.Type(inputs[i], names[i]);
    Enter(driver, "play", "Ludo");
}

void PlayRummyOnline(Driver& driver, int pointValue) {
    driver.Tap("rummyOnline");
    ChooseStake(driver, QString::number(pointValue));
    Enter(driver, "play", "Rummy");
}

void StartRummyTutorial(Driver& driver) { Enter(driver, "rummyTutorial", "RummyTutorial"); }

QString CreateLudoTable(Driver& driver, int fee, int players) {
    driver.Tap("ludoFriends");
    driver.Tap("amount");
    driver.Tap(QString("₹%1").arg(fee));
    driver.Tap("players");
    driver.Tap(Players(players));
    driver.Tap("create");
    return ShownCode(driver);
}

QString CreateRummyTable(Driver& driver, int pointValue) {
    driver.Tap("rummyFriends");
    driver.Tap("create");
    ChooseStake(driver, QString::number(pointValue));
    driver.Tap("play");
    return ShownCode(driver);
}

void JoinOwnTable(Driver& driver) {
    // The stake is read before Enter taps, while the dialog is still up; any text that does not
    // start with "Ludo" means Rummy.
    Enter(driver, "joinTable", driver.TextOf("stake").startsWith("Ludo") ? "Ludo" : "Rummy");
}

void JoinLudoByCode(Driver& driver, const QString& code) { JoinByCode(driver, "ludoFriends", code, "Ludo"); }
void JoinRummyByCode(Driver& driver, const QString& code) { JoinByCode(driver, "rummyFriends", code, "Rummy"); }

}  // namespace LobbyRoads
