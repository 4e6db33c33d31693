#pragma once

#include <QList>
#include <QUrl>

#include "foundation/helpers/singleton_scriptable_object.h"

enum class SoundType {
    CharacterSelect,
    ButtonClick,
    PopUpOpen,
    CollectCoins,
    GameWin,
    OpponentWin,
    PlayerTurn,
    TimerAlert,
    TokenReachHome,
    FriendJoinRoom,
    Countdown,
    ClockTick,
    BackgroundMusic,
    DiceSix,
    DiceOther,
    WheelTick,
    DiceRoll,
    TokenMove,
    TokenKill,
    GameWinLudo,
    SafePositionLudo,
    DashboardMusic,
    OwnTurn,
    BeQuick,
    TurnParticleSound,
    PlayerPack,
};

struct Sound {
    SoundType soundType;
    QUrl clip;
    double volume = 1;
    double pitch = 1;
    /// Loops on the music source.
    bool isMusic = false;
};

/// A sound catalogue. `Sounds::Instance()` is the game's own, which has every kind and serves every scene.
class Sounds : public SingletonScriptableObject<Sounds> {
public:
    static Sounds Load();

    /// The first entry of that kind, or null.
    const Sound* Find(SoundType soundType) const;

    QList<Sound> list;
};
