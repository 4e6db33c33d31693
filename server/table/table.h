#pragma once

#include <map>

#include "server/store/store.h"
#include "server/zone/zone.h"

namespace Server {

class Tables;

/// What a player asks for, and what tables are matched by.
struct TableTerms {
    Game game = Game::Ludo;
    /// Ludo's entry fee, or Rummy's point value.
    int fee = 0;
    int seats = 0;
    /// Empty at a public table.
    QString code = {};
    AccountId owner = 0;

    bool IsPrivate() const { return !code.isEmpty(); }
    /// What each player puts into the pot.
    int Stake() const;
    bool operator==(const TableTerms&) const = default;
};

/// How a game fills its table.
struct SeatingRules {
    /// The seat numbers in the order in which they are given out.
    std::vector<int> slotOrder;
    int playersToStart = 2;
    /// House players join a public table until this many want to play.
    int playersWithHouse = 2;
    int countDownSeconds = 5;
    /// Whether someone may sit down during a game, to play the next one.
    bool seatsDuringPlay = false;
};

struct Seat {
    int slot;
    User& user;
    AccountId account;
    bool isHouse;
    /// Keeps the seat but is not counted or dealt in. Change it with Table::SitOut.
    bool sitsOut = false;
    /// Its client has shown the table, as the first thing that it sends to the room tells. Until then the seat is
    /// not counted or dealt in either, and pays nothing: a client that gave up waiting for the join leaves it.
    bool isTakenUp = false;
};

/// What the games share: a room, its seats, house players, the count-down and the pot. A table waits ("Stop"), counts
/// down ("CountDown"), then belongs to its game from StartGame until AwaitNextGame or Finish. A player whose session
/// ends during play keeps the seat, to come back after a new sign-in, until play ends. The table closes when it is not
/// in play and no person sits at it.
class Table : public QObject {
public:
    enum class Phase { Waiting, CountDown, Playing, Finished, Closed };

    const TableTerms& Terms() const { return _terms; }
    Phase CurrentPhase() const { return _phase; }
    Room& GetRoom() const { return _room; }
    /// By seat number.
    const std::map<int, Seat>& Seats() const { return _seats; }
    Seat* SeatOf(const User& user);
    Seat* SeatAt(int slot);
    int CountPeople() const;
    bool HasRoom() const;

protected:
    Table(Tables& tables, TableTerms terms, SeatingRules rules);

    /// The game's own user variables for a new seat. They go out with "slot", "displayName", "imageUrl" and "chips".
    virtual std::vector<SFSVariable> SeatVariables(const Seat& seat) = 0;
    /// The count-down is over and the players' stakes are in the pot. The players come in seat order.
    virtual void StartGame(const std::vector<Seat*>& players) = 0;
    /// Someone has left during play, for any reason, and is no longer among the seats. When only house players remain
    /// the game must still be settled, at once or by playing on.
    virtual void OnLeftGame(const Seat& seat) = 0;

    Clock& GetClock() const;
    Store& GetStore() const;
    /// The private code, or the public table's number.
    const QString& Label() const { return _label; }
    /// Timers that end when the table closes.
    Timer After(double seconds, std::function<void()> call);
    Timer Every(double seconds, std::function<void()> call);

    /// Takes a command from the seated players.
    void Handle(const QString& command, std::function<void(Seat&, const SFSObject&)> handler);
    /// Sends the "error" response.
    static void Refuse(Seat& seat, const QString& message);
    /// Sets the room variables "gameState" and "time", then sends the notification with them and any extras.
    void SetGameState(const QString& state, int time, SFSObject extras = {});

    void SitOut(Seat& seat, bool sitsOut);
    /// Moves to a free seat number, outside play only. The reference stays good.
    bool MoveSeat(Seat& seat, int slot);
    /// Lowers the number of players needed, as when a private table's owner starts early.
    void StartWith(int players);
    /// Both take the player from the table. The client shows the message, and returns to the lobby. The timeout says
    /// how much of the stake was kept: at the table, or on joining the lobby for one who was away.
    void RemoveForTimeout(Seat& seat, int kept);
    void Dismiss(Seat& seat, const QString& message);

    /// The pot of the game in play.
    PotId Pot() const { return _pot; }
    /// Winnings less the house's share, to the nearest rupee.
    int AfterHouseShare(int winnings) const;
    /// Sends "chips" for every seat whose wallets have changed. Taking the stakes and Settle do so themselves.
    void RefreshChips();
    /// Pays out and closes the pot. If the store refuses, every stake is given back and the answer is false.
    bool Settle(const std::vector<Outcome>& outcomes);

    /// Both end play, after Settle, and may close the table: call them last. The first goes on to another game, the
    /// second lets the players linger over the result.
    void AwaitNextGame();
    void Finish();

private:
    friend class Tables;

    void Sit(User& user, const Account& account);
    void TakeUp(User& user);
    void Vacate(User& user);
    void SendChips(Seat& seat);

    std::vector<Seat*> Players();
    void Review();
    void AddHousePlayers();
    void CountDown(int seconds);
    void Start();
    bool TakeStakes(const std::vector<Seat*>& players);
    void EndPlay(Phase next);
    void Close();

    Tables& _tables;
    TableTerms _terms;
    SeatingRules _rules;
    QString _label;
    Room& _room;
    std::map<int, Seat> _seats;
    Phase _phase = Phase::Waiting;
    PotId _pot = 0;
    std::unique_ptr<QObject> _timerOwner = std::make_unique<QObject>();
    Timer _houseTimer;
    Timer _countDown;
};

}  // namespace Server
