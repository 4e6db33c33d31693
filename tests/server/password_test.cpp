/*
 * Checks over real connections how the server handles passwords: their hashing on the shared
 * thread pool does not hold up other connections, answers keep the order of their requests, and
 * wrong guesses lock an account. Raw requests are built as bytes by Call and its wrappers and
 * written to a socket several at a time, and Answers parses what has come back without taking it
 * from the socket. Where neither load nor arrival order matters, the tests use the fixture's own
 * calls instead. BusyWorkers holds the pool's threads for a scope, and Step moves time on for the
 * locks.
 */
#include <QSemaphore>
#include <QTcpSocket>
#include <QThreadPool>

#include "local_server_fixture.h"
#include "support/scripted_server.h"

namespace Server {
namespace {

/// Keeps every worker of the shared pool busy, as a flood of other work would, until it goes.
class BusyWorkers {
public:
    // One task for each thread the pool may have, each waiting on a semaphore that starts at 0, so
    // work started later has to queue. A task holds its own share of the semaphore, because the
    // destructor does not wait for the workers and one may wake after the object has gone.
    BusyWorkers() {
        for (int i = 0; i < _count; ++i) QThreadPool::globalInstance()->start([gate = _gate] { gate->acquire(); });
    }
    ~BusyWorkers() { _gate->release(_count); }

private:
    // Read once, so that as many permits are released as tasks were started.
    const int _count = QThreadPool::globalInstance()->maxThreadCount();
    const std::shared_ptr<QSemaphore> _gate = std::make_shared<QSemaphore>();
};

class PasswordTest : public LocalServerTest {
protected:
    struct Answer {
        int status;
        QByteArray body;

        // The first word of error.message, without any detail after a space. A body with no such
        // field gives an empty string, which the tests take as acceptance.
        QString Refusal() const {
            return QJsonDocument::fromJson(body)["error"]["message"].toString().section(' ', 0, 0);
        }
    };

    std::unique_ptr<QTcpSocket> Open() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server->settings.httpPort);
        // EXPECT, since ASSERT cannot be used in a function that returns a value. A socket that
        // failed to connect is still returned.
        EXPECT_TRUE(socket->waitForConnected(10'000));
        return socket;
    }

    // The length is counted in bytes of the encoded JSON, not in characters. As it is exact and no
    // header asks to close the connection, calls can be joined end to end and sent in one write.
    static QByteArray Call(const QString& path, const QJsonObject& body) {
        const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
        return "POST " + path.toUtf8() + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
               QByteArray::number(json.size()) + "\r\n\r\n" + json;
    }

    static QByteArray Identity(const QString& operation, const QJsonObject& body) {
        return Call("/identitytoolkit.googleapis.com/v1/accounts:" + operation + "?key=local-key", body);
    }

    static QByteArray Guess(const QString& email, const QString& password) {
        return Identity("signInWithPassword", {{"email", email}, {"password", password}});
    }

    /// The answers that have come back whole on the connection so far, in the order in which they came.
    static QList<Answer> Answers(QTcpSocket& socket) {
        // Peeking leaves the bytes in the socket, so each call parses from the first answer again,
        // and one that is half received is picked up by a later call.
        const QByteArray bytes = socket.peek(socket.bytesAvailable());
        QList<Answer> answers;
        for (qsizetype at = 0;;) {
            const qsizetype end = bytes.indexOf("\r\n\r\n", at);
            if (end < 0) break;
            // Header names may come in either case, so the head is searched in lower case, while
            // the body is cut from the untouched bytes.
            const QByteArray head = bytes.mid(at, end - at).toLower();
            const qsizetype length = head.indexOf("content-length:");
            const qsizetype size =
                head.mid(length + 15, head.indexOf("\r\n", length) - length - 15).trimmed().toLongLong();
            // The size means nothing if the header was not found, so that is tested first. With a
            // head that ends at 100 and a size of 20, the answer is whole once 124 bytes are
            // there.
            if (length < 0 || end + 4 + size > bytes.size()) break;
            answers.push_back({head.mid(9, 3).toInt(), bytes.mid(end + 4, size)});
            at = end + 4 + size;
        }
        return answers;
    }

    // Parses again after the wait, so more than count may come back. Callers check the number
    // before they index.
    static QList<Answer> AnswersOnceThereAre(QTcpSocket& socket, qsizetype count) {
        ProcessEventsUntil([&] { return Answers(socket).size() >= count; });
        return Answers(socket);
    }
};

TEST_F(PasswordTest, PasswordsAreHashedOnAWorkerWhileTheServerAnswersOthersAndEachConnectionInOrder) {
    const QString asha =
        Identify("signUp", {{"email", "asha@b.in"}, {"password", "open sesame"}})["localId"].toString();
    StandIn("google.com", "ravi@b.in", "open sesame", true);
    const Player guest = Guest();

    const auto checks = Open(), others = Open();
    {
        // Until the scope ends the pool takes on nothing new. A failed ASSERT that returns early
        // still frees it.
        const BusyWorkers busy;
        checks->write(Guess("asha@b.in", "open sesame!") + Guess("asha@b.in", "open sesame") +
                      Call("/stand-in/v1/accounts:signIn",
                           {{"providerId", "google.com"}, {"email", "ravi@b.in"}, {"password", "sesame"}}) +
                      Identity("signUp", {{"email", "new@b.in"}, {"password", "open sesame"}}) +
                      "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n");
        others->write(Identity("lookup", {{"idToken", guest.token}}) + "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n");
        const QList<Answer> answered = AnswersOnceThereAre(*others, 2);
        ASSERT_EQ(answered.size(), 2);
        EXPECT_EQ(answered[0].status, 200);
        EXPECT_EQ(answered[1].body, "ok");
        // The probe behind the passwords waits for them, so that the answers keep the order of their requests.
        EXPECT_TRUE(Answers(*checks).isEmpty());
    }

    const QList<Answer> answers = AnswersOnceThereAre(*checks, 5);
    ASSERT_EQ(answers.size(), 5);
    EXPECT_EQ(answers[0].Refusal(), "INVALID_PASSWORD");
    EXPECT_EQ(QJsonDocument::fromJson(answers[1].body)["localId"], asha);
    EXPECT_EQ(answers[2].Refusal(), "INVALID_PASSWORD");
    EXPECT_TRUE(QJsonDocument::fromJson(answers[3].body)["idToken"].isString());
    EXPECT_EQ(answers[4].body, "ok");
    // The sign-up that had to queue must have stored what a later sign-in is checked against.
    EXPECT_EQ(Identify("signInWithPassword", {{"email", "new@b.in"}, {"password", "open sesame"}}).httpStatus, 200);
}

TEST_F(PasswordTest, WrongGuessesLockTheAccountForLongerEachTimeUntilARightOne) {
    Identify("signUp", {{"email", "asha@b.in"}, {"password", "open sesame"}});
    StandIn("google.com", "asha@b.in", "open sesame", true);
    // Both accounts share the e-mail and the password, and go through the same table one after the
    // other.
    const std::pair<const char*, std::function<Reply(const QString&)>> accounts[] = {
        {"identity",
         [&](const QString& password) {
             return Identify("signInWithPassword", {{"email", "asha@b.in"}, {"password", password}});
         }},
        {"stand-in", [&](const QString& password) { return StandIn("google.com", "asha@b.in", password); }},
    };
    struct Try {
        // Seconds to move time on before the guess.
        double after;
        bool isRight;
        const char* refusal;
    };
    constexpr const char* kWrong = "INVALID_PASSWORD";
    constexpr const char* kLocked = "TOO_MANY_ATTEMPTS_TRY_LATER";
    const Try tries[] = {
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        // The fifth wrong one locks the account for 30 seconds, to the right password as well.
        {0, false, kWrong},
        {0, false, kLocked},
        {0, true, kLocked},
        {29, true, kLocked},
        // A right one ends it, and the count starts again.
        {1, true, ""},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, true, ""},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        {0, false, kWrong},
        // Each further wrong one locks it for twice as long.
        {30, false, kWrong},
        {59, true, kLocked},
        {1, true, ""},
    };
    // The first lock ends 0 + 0 + 29 + 1 = 30 seconds after the fifth wrong guess, so the guesses
    // made during it do not extend it. The later wrong guess at 30 seconds starts a lock of 60,
    // which 59 + 1 outlasts. The table ends with a right guess, so the count is back at zero for
    // the five guesses after this loop.
    for (const auto& [account, guess] : accounts) {
        for (size_t i = 0; i < std::size(tries); ++i) {
            Step(tries[i].after);
            EXPECT_EQ(guess(tries[i].isRight ? "open sesame" : "sesame").Refusal(), QString(tries[i].refusal))
                << account << " try " << i;
        }
    }
    // Another account at the same e-mail is not locked with it.
    for (int i = 0; i < 5; ++i) accounts[0].second("sesame");
    EXPECT_EQ(accounts[1].second("open sesame").Refusal(), QString());
    EXPECT_EQ(accounts[0].second("open sesame").Refusal(), QString(kLocked));
}

TEST_F(PasswordTest, GuessesSentAllAtOnceGetOnlyTheChecksThatOneAfterAnotherWould) {
    Identify("signUp", {{"email", "asha@b.in"}, {"password", "open sesame"}});
    const auto socket = Open();
    QByteArray guesses;
    // All eight are sent before any answer is read. If each were tested against the lock on
    // arrival, before the earlier ones had counted, the last three would be checked too.
    for (int i = 0; i < 8; ++i) guesses += Guess("asha@b.in", "sesame " + QString::number(i));
    socket->write(guesses);
    QStringList refusals;
    for (const Answer& answer : AnswersOnceThereAre(*socket, 8)) refusals << answer.Refusal();
    EXPECT_EQ(refusals, QStringList({"INVALID_PASSWORD", "INVALID_PASSWORD", "INVALID_PASSWORD", "INVALID_PASSWORD",
                                     "INVALID_PASSWORD", "TOO_MANY_ATTEMPTS_TRY_LATER", "TOO_MANY_ATTEMPTS_TRY_LATER",
                                     "TOO_MANY_ATTEMPTS_TRY_LATER"}));
}

}  // namespace
}  // namespace Server
