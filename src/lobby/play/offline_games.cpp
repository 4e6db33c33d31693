/*
 * Prepares two kinds of offline Ludo game and loads the scene for them. Toggles keep the player
 * count in the component, while the colour goes to `GameData` at once. The play buttons hand over
 * the count, and the names where there are any, before they load the scene.
 */
#include "lobby/play/offline_games.h"

#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"

using Ludo::Data::Color;

void UIPlayWithRobot::OnEnable() {
    SetOn(blueToggle, true);
    SetOn(twoPlayerToggle, true);
    GameData::SelectedColor = Color::Blue;
    _playerCount = 2;
}

void UIPlayWithRobot::TwoPlayerToggle(bool isOn) {
    if (isOn) _playerCount = 2;
}

void UIPlayWithRobot::FourPlayerToggle(bool isOn) {
    if (isOn) _playerCount = 4;
}

void UIPlayWithRobot::OnPlayButtonClick() {
    Q_EMIT playClick();
    GameData::PlayWithRobot(_playerCount);
    Scenes::Load("Ludo");
}

void UIPassAndPlay::Start() {
    SetOn(twoPlayerToggle, true);
    // Called directly too, so the seats are set up whether or not `SetOn` makes the toggle report
    // a change.
    TwoPlayerToggle(true);
}

// Another screen may have chosen a colour since this one was last shown.
void UIPassAndPlay::OnEnable() { GameData::SelectedColor = _color; }

void UIPassAndPlay::TwoPlayerToggle(bool isOn) {
    if (!isOn) return;
    _playerCount = 2;
    colorToggle->setVisible(true);
    SetOn(blueGreenToggle, true);
    BlueGreenToggle(true);
}

void UIPassAndPlay::FourPlayerToggle(bool isOn) {
    if (!isOn) return;
    _playerCount = 4;
    colorToggle->setVisible(false);
    Seat(Color::Blue, 0);
}

void UIPassAndPlay::BlueGreenToggle(bool isOn) {
    if (isOn) Seat(Color::Blue, 0);
}

void UIPassAndPlay::RedYellowToggle(bool isOn) {
    if (isOn) Seat(Color::Red, 2);
}

void UIPassAndPlay::Seat(Color color, int firstInput) {
    GameData::SelectedColor = _color = color;
    for (int i = 0; QQuickItem * input : std::as_const(playerNamesText)) {
        // For Red with two players, `firstInput` is 2: inputs 2 and 3 are enabled and read Player1
        // and Player2, since 2 % 2 + 1 = 1 and 3 % 2 + 1 = 2. With four players all the inputs
        // play. Each call overwrites names that were typed before.
        const bool plays = i >= firstInput && i < firstInput + _playerCount;
        SetText(input, Format("Player{0}", i++ % _playerCount + 1));
        input->setEnabled(plays);
        input->parentItem()->setOpacity(plays ? 1 : 0.2);
    }
}

void UIPassAndPlay::OnPlayButtonClick() {
    QStringList names;
    for (const QQuickItem* input : std::as_const(playerNamesText)) {
        // `Seat` enabled just the inputs that play, so the list gets one name for each player. A
        // blank name returns before `GameData` is touched.
        if (!input->isEnabled()) continue;
        if (Text(input).trimmed().isEmpty()) return Toast::ShowError("Enter valid player name..");
        names << Text(input);
    }
    Q_EMIT playClick();
    GameData::PassAndPlay(_playerCount, names);
    Scenes::Load("Ludo");
}
