/*
 * Copies a toggle's choice into the shared `GameData`, both when the toggle is switched on and
 * when it is enabled while already on.
 */
#include "lobby/play/choice_toggles.h"

#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "state/game_data.h"

void GameChoiceToggle::OnEnable() {
    // Other screens write the same `GameData` fields, so a toggle that stayed on has to write its
    // choice again.
    if (IsOn(_toggle)) Choose();
}

void GameChoiceToggle::Start() {
    OnToggle(_toggle, this, [this](bool isOn) {
        AudioService::Play(SoundType::ButtonClick);
        if (isOn) Choose();
    });
}

void CharacterColorToggle::Choose() const { GameData::SelectedColor = Ludo::Data::Color(characterColor); }
void PlayerCountToggle::Choose() const { GameData::PlayerCount = PlayerCount; }
