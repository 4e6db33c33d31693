#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "server/clock.h"

namespace Server {

/// A password as it is kept: a salted, stretched hash.
struct StoredPassword {
    QByteArray salt;
    QByteArray hash;
};

/// Takes as long whichever byte differs.
bool SameBytes(const QByteArray& a, const QByteArray& b);

/// Works out password hashes on worker threads, so that the server's own thread goes on meanwhile, and slows down
/// guessing: after a few wrong passwords for one account it takes none for a while, for longer after each further
/// wrong one, until a right one. Answers come on the server's thread, and not at all once this is gone.
class Passwords {
public:
    enum class Verdict { Right, Wrong, TooManyTries };

    explicit Passwords(const Clock& clock) : _clock(clock) {}
    ~Passwords();

    /// Salts and hashes a new password.
    void Keep(const QString& password, std::function<void(const StoredPassword&)> done);
    /// `account` names what the password opens, the same for every guess at it.
    void Check(const QString& account, const QString& guess, const StoredPassword& stored,
               std::function<void(Verdict)> done);

private:
    struct Guesses {
        int wrong = 0;
        int checking = 0;
        double lockedUntil = 0;
    };

    template <typename Result>
    void OnWorker(std::function<Result()> work, std::function<void(const Result&)> done);

    const Clock& _clock;
    std::map<QString, Guesses> _guesses;
    QObject _lifetime;
};

}  // namespace Server
