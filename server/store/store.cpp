/*
 * Opens the local server's SQLite database, creates its tables and gives back the stakes in pots
 * that an earlier run left open. The path is worked out first, because the database opens in the
 * constructor's initialiser list. The constructor's body then runs with all members built, so it
 * can already call accounts and pots. The tables have to come before the house players and the
 * refunds, which both use them. If the database does not open, the Store still exists, but none of
 * these steps has run.
 */
#include "server/store/store.h"

#include <QDir>
#include <QFile>

namespace Server {
namespace {

// The whole list runs at each opening, hence IF NOT EXISTS throughout; a column added to one of
// these texts does not reach a table that a database already has. SQLite accepts a REFERENCES to a
// table created further down, as from ledger to pots. The CHECK on accounts keeps each wallet at
// zero or more and their sum within a 32-bit int, as Wallets::Total needs: 1,500,000,000 in main
// with 600,000,000 in win is refused. The composite keys allow one stake per account in a pot, and
// one count per account, day and name.
constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS identities (
        id TEXT PRIMARY KEY, email TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',
        salt BLOB, password_hash BLOB))",
    R"(CREATE TABLE IF NOT EXISTS providers (
        provider TEXT NOT NULL, subject TEXT NOT NULL, identity TEXT NOT NULL REFERENCES identities,
        PRIMARY KEY (provider, subject), UNIQUE (identity, provider)))",
    R"(CREATE TABLE IF NOT EXISTS stand_in_accounts (
        provider TEXT NOT NULL, email TEXT NOT NULL, salt BLOB NOT NULL, password_hash BLOB NOT NULL,
        PRIMARY KEY (provider, email)))",
    R"(CREATE TABLE IF NOT EXISTS tokens (
        hash BLOB PRIMARY KEY, refresh INTEGER NOT NULL, identity TEXT NOT NULL REFERENCES identities,
        expires_at INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, identity TEXT UNIQUE, house INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', mobile TEXT NOT NULL DEFAULT '', picture TEXT NOT NULL,
        referral_code TEXT NOT NULL UNIQUE, referrer INTEGER REFERENCES accounts,
        referral_bonus INTEGER NOT NULL DEFAULT 0, push INTEGER NOT NULL DEFAULT 1,
        offers_seen INTEGER NOT NULL DEFAULT 0,
        main INTEGER NOT NULL DEFAULT 0, win INTEGER NOT NULL DEFAULT 0, extra INTEGER NOT NULL DEFAULT 0,
        CHECK (main >= 0 AND win >= 0 AND extra >= 0 AND main + win + extra <= 2000000000)))",
    R"(CREATE TABLE IF NOT EXISTS pictures (
        account INTEGER PRIMARY KEY REFERENCES accounts, path TEXT NOT NULL UNIQUE, png BLOB NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS documents (
        account INTEGER NOT NULL REFERENCES accounts, kind INTEGER NOT NULL, status INTEGER NOT NULL,
        message TEXT NOT NULL, submitted_at INTEGER NOT NULL, PRIMARY KEY (account, kind)))",
    R"(CREATE TABLE IF NOT EXISTS ledger (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, type TEXT NOT NULL,
        status TEXT NOT NULL, mode TEXT NOT NULL, main INTEGER NOT NULL, win INTEGER NOT NULL,
        extra INTEGER NOT NULL, pot INTEGER REFERENCES pots, created_at INTEGER NOT NULL))",         "CREATE INDEX IF NOT EXISTS ledger_by_account ON ledger (account)",
    R"(CREATE TABLE IF NOT EXISTS house_ledger (
        id INTEGER PRIMARY KEY, pot INTEGER NOT NULL REFERENCES pots, reason TEXT NOT NULL,
        amount INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS pots (
        id INTEGER PRIMARY KEY, game INTEGER NOT NULL, room TEXT NOT NULL, fee INTEGER NOT NULL,
        private INTEGER NOT NULL, open INTEGER NOT NULL DEFAULT 1))",
    R"(CREATE TABLE IF NOT EXISTS stakes (
        pot INTEGER NOT NULL REFERENCES pots, account INTEGER NOT NULL REFERENCES accounts,
        main INTEGER NOT NULL, win INTEGER NOT NULL, extra INTEGER NOT NULL, house INTEGER NOT NULL,
        PRIMARY KEY (pot, account)))",
    R"(CREATE TABLE IF NOT EXISTS games (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, game INTEGER NOT NULL,
        room TEXT NOT NULL, fee INTEGER NOT NULL, profit INTEGER NOT NULL, won INTEGER NOT NULL,
        created_at INTEGER NOT NULL))",          "CREATE INDEX IF NOT EXISTS games_by_account ON games (account)",
    R"(CREATE TABLE IF NOT EXISTS private_tables (
        code TEXT PRIMARY KEY, game INTEGER NOT NULL, owner INTEGER NOT NULL REFERENCES accounts,
        players INTEGER NOT NULL, fee INTEGER NOT NULL, created_at INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS daily_counts (
        account INTEGER NOT NULL REFERENCES accounts, day INTEGER NOT NULL, name TEXT NOT NULL,
        count INTEGER NOT NULL, PRIMARY KEY (account, day, name)))",
    R"(CREATE TABLE IF NOT EXISTS items (
        account INTEGER NOT NULL REFERENCES accounts, category TEXT NOT NULL, name TEXT NOT NULL,
        PRIMARY KEY (account, category, name)))",
    R"(CREATE TABLE IF NOT EXISTS requests (
        account INTEGER NOT NULL REFERENCES accounts, id TEXT NOT NULL, status INTEGER NOT NULL, body BLOB NOT NULL,
        PRIMARY KEY (account, id)))",
};

QString DatabasePath(const QString& folder) {
    if (folder.isEmpty()) return {};
    QDir().mkpath(folder);
    // SQLite gives its side files the permissions of this one.
    QFile file(QDir(folder).filePath("zerinth.db"));
    // WriteOnly also truncates, so opening a file that exists would empty the database. A new file
    // is made here, open to its owner alone, before SQLite would create it with its own default
    // permissions.
    if (!file.exists()) file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner);
    return file.fileName();
}

}  // namespace

Store::Store(const QString& folder) : database(DatabasePath(folder)) {
    if (!database.IsOpen()) return;
    database.Transact([this] {
        for (const char* statement : kSchema) database.Change(statement);
        accounts.AddHousePlayers();
        return true;
    });
    // No table can have opened a pot in this run yet, so each pot still open belongs to a game
    // that nobody can finish any more.
    pots.RefundAllOpen();
}

}  // namespace Server
