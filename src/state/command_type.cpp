/*
 * One constant table pairs each command with the text that stands for it on the wire, and the
 * lookup helpers read it through `Descriptions`.
 */
#include "state/command_type.h"

#include "foundation/helpers/extensions.h"

// The argument's value is ignored: its type alone selects this overload among those for other
// enumerations.
std::span<const Described<CommandType>> Descriptions(CommandType) {
    using enum CommandType;
    // Static, because the returned span points into it and outlives the call. The texts cannot be
    // derived from the names: `SelectSeat` is "control.join_room" and `DailyTask` is
    // "control.get_daily_task". A new command needs its own row here.
    static constexpr Described<CommandType> wireTexts[] = {
        {Chips, "control.chips"},
        {JoinLobby, "control.join_lobby"},
        {SyncProfile, "control.sync_profile"},
        {SyncProfileReload, "control.sync_profile_reload"},
        {AddCoins, "control.add_coins"},
        {Leaderboard, "control.leaderboard"},
        {DailyTask, "control.get_daily_task"},
        {CollectTaskReward, "control.collect_task_reward"},
        {WatchRewardedAd, "control.watch_rewarded_ad"},
        {AppShare, "control.app_share"},
        {RollDice, "control.roll_dice"},
        {MoveToken, "control.move_token"},
        {StartPrivateGame, "control.start_private_game"},
        {SendEmoji, "control.send_emoji"},
        {SIT_OUT, "control.sit_out"},
        {UnlockItem, "control.unlock_item"},
        {SelectSeat, "control.join_room"},
        {Withdraw, "control.withdraw"},
        {CardGroupUpdate, "control.card_group_update"},
        {DiscardCard, "control.discard_card"},
        {Declare, "control.declare"},
        {Drop, "control.drop"},
        {RequestCard, "control.request_card"},
    };
    return wireTexts;
}
