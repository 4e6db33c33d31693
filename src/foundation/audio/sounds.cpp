/*
 * Builds the list that ties each kind of sound to its clip and playback settings, and looks
 * entries up by kind. Two small helpers make the entries, so that effects and music differ only in
 * volume and in the music flag.
 */
#include "foundation/audio/sounds.h"

#include <algorithm>

namespace {

// Volume, pitch and the music flag keep their defaults. The name "dice_six" gives the clip
// "qrc:/sounds/dice_six.wav".
Sound Effect(SoundType type, const QString& name) { return {type, QUrl("qrc:/sounds/" + name + ".wav")}; }

Sound Music(SoundType type, const QString& name) {
    // The volume equals the one that AudioService sets when it unmutes; if they differed, a track
    // would change loudness after being switched off and on.
    return {.soundType = type, .clip = Effect(type, name).clip, .volume = 0.5, .isMusic = true};
}

}  // namespace

Sounds Sounds::Load() {
    using enum SoundType;
    Sounds sounds;
    // Lookups go by kind, so the order is free, but a new SoundType needs an entry here or Find
    // returns null for it.
    sounds.list = {
        Effect(CharacterSelect, "character_select"),
        Effect(ButtonClick, "button_click"),
        Effect(PopUpOpen, "pop_up_open"),
        Effect(CollectCoins, "collect_coins"),
        Effect(GameWin, "game_win"),
        Effect(OpponentWin, "opponent_win"),
        Effect(PlayerTurn, "player_turn"),
        Effect(TimerAlert, "timer_alert"),
        Effect(TokenReachHome, "token_reach_home"),
        Effect(FriendJoinRoom, "friend_join_room"),
        Effect(Countdown, "countdown"),
        Effect(ClockTick, "clock_tick"),
        Music(BackgroundMusic, "background_music"),
        Effect(DiceSix, "dice_six"),
        Effect(DiceOther, "dice_other"),
        Effect(WheelTick, "wheel_tick"),
        Effect(DiceRoll, "dice_roll"),
        Effect(TokenMove, "token_move"),
        Effect(TokenKill, "token_kill"),
        Effect(GameWinLudo, "game_win_ludo"),
        Effect(SafePositionLudo, "safe_position_ludo"),
        Music(DashboardMusic, "dashboard_music"),
        Effect(OwnTurn, "own_turn"),
        Effect(BeQuick, "be_quick"),
        Effect(TurnParticleSound, "turn_particle_sound"),
        Effect(PlayerPack, "player_pack"),
    };
    return sounds;
}

const Sound* Sounds::Find(SoundType soundType) const {
    const auto found = std::ranges::find(list, soundType, &Sound::soundType);
    // The pointer leads into `list`, so it holds only while the catalogue lives and its list is
    // unchanged.
    return found == list.end() ? nullptr : &*found;
}
