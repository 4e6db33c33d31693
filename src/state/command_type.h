#pragma once

#include <span>

template <typename T>
struct Described;

/// The game server's commands.
enum class CommandType {
    Chips,
    JoinLobby,
    SyncProfile,
    SyncProfileReload,
    AddCoins,
    Leaderboard,
    DailyTask,
    CollectTaskReward,
    WatchRewardedAd,
    AppShare,
    RollDice,
    MoveToken,
    StartPrivateGame,
    SendEmoji,
    SIT_OUT,
    UnlockItem,
    SelectSeat,
    Withdraw,
    CardGroupUpdate,
    DiscardCard,
    Declare,
    Drop,
    RequestCard,
};

/// The wire texts, which `Extensions::GetDescription` and `Extensions::GetName` read.
std::span<const Described<CommandType>> Descriptions(CommandType);
