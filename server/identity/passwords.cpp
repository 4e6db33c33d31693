#include "server/identity/passwords.h"

#include <QCryptographicHash>
#include <QFutureWatcher>
#include <QPasswordDigestor>
#include <QtConcurrent/QtConcurrentRun>

#include "server/identity/identities.h"

namespace Server {
namespace {

/// Wrong guesses that are checked without delay; the last of them locks the account.
constexpr int kFreeGuesses = 5;
constexpr double kFirstLockSeconds = 30;
constexpr double kLongestLockSeconds = 15 * 60;

QByteArray Hash(const QString& password, const QByteArray& salt) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 100000, 32);
}

}  // namespace

bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= char(a[i] ^ b[i]);
    return difference == 0;
}

Passwords::~Passwords() {
    // Hashes not yet begun are not worked out for nobody.
    for (auto* watcher : _lifetime.findChildren<QFutureWatcherBase*>()) watcher->cancel();
}

template <typename Result>
void Passwords::OnWorker(std::function<Result()> work, std::function<void(const Result&)> done) {
    auto* watcher = new QFutureWatcher<Result>(&_lifetime);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        if (!watcher->isCanceled()) done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void Passwords::Keep(const QString& password, std::function<void(const StoredPassword&)> done) {
    const QByteArray salt = NewSecret().toUtf8();
    OnWorker<StoredPassword>([password, salt] { return StoredPassword{salt, Hash(password, salt)}; }, std::move(done));
}

void Passwords::Check(const QString& account, const QString& guess, const StoredPassword& stored,
                      std::function<void(Verdict)> done) {
    Guesses& guesses = _guesses[account];
    // Beyond the free guesses, one at a time, so that guesses sent together are no faster than one after another.
    const bool isSlowed = guesses.wrong + guesses.checking >= kFreeGuesses;
    if (_clock.Seconds() < guesses.lockedUntil || (isSlowed && guesses.checking > 0)) {
        return done(Verdict::TooManyTries);
    }
    ++guesses.checking;
    OnWorker<bool>([guess, stored] { return SameBytes(Hash(guess, stored.salt), stored.hash); },
                   [this, account, done = std::move(done)](const bool& isRight) {
                       Guesses& guesses = _guesses[account];
                       --guesses.checking;
                       if (isRight) {
                           guesses.wrong = 0;
                           guesses.lockedUntil = 0;
                       } else if (++guesses.wrong >= kFreeGuesses) {
                           const double lock = kFirstLockSeconds * (1 << std::min(guesses.wrong - kFreeGuesses, 8));
                           guesses.lockedUntil = _clock.Seconds() + std::min(lock, kLongestLockSeconds);
                       }
                       if (!guesses.wrong && !guesses.checking) _guesses.erase(account);
                       done(isRight ? Verdict::Right : Verdict::Wrong);
                   });
}

}  // namespace Server
