#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <vector>

/// A web server that records every request and gives set answers, including those that a sound server never would.
class ScriptedServer {
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QByteArray head;
        QByteArray body;
    };

    ScriptedServer() {
        _listener.listen(QHostAddress::LocalHost);
        QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(socket); });
        });
    }

    QString Url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(_listener.serverPort()) + path; }

    /// A path that has no answer gets none, and its request is left waiting.
    void Answer(const QByteArray& path, const QByteArray& body, int status = 200, const QByteArray& headers = {}) {
        _answers[path] = "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\n" + headers +
                         "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    std::vector<Received> RequestsTo(const QByteArray& path) const {
        std::vector<Received> found;
        std::ranges::copy_if(requests, std::back_inserter(found), [&](const auto& each) { return each.path == path; });
        return found;
    }

    /// Answers the path with its head and the first byte of the body only, and holds the connection for `Trickle`.
    void AnswerSlowly(const QByteArray& path, const QByteArray& body) {
        Answer(path, body);
        _slow[path] = body;
    }

    /// Sends one more byte of every slow answer under way.
    void Trickle() {
        for (auto& [socket, rest] : _trickling) {
            if (socket && !rest.isEmpty()) socket->write(rest.left(1));
            rest.remove(0, 1);
        }
    }

    std::vector<Received> requests;

private:
    void Serve(QTcpSocket* socket) {
        const QByteArray data = socket->peek(socket->bytesAvailable());
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QByteArray head = data.left(headEnd);
        const QByteArray body = data.mid(headEnd + 4);
        for (const QByteArray& line : head.toLower().split('\n')) {
            if (line.startsWith("content-length:") && body.size() < line.mid(15).trimmed().toInt()) return;
        }
        socket->readAll();

        const QByteArrayList words = head.split(' ');
        requests.push_back({words[0], words[1].split('?')[0], head, body});
        if (!_answers.contains(requests.back().path)) return;
        if (const QByteArray& path = requests.back().path; _slow.contains(path)) {
            const QByteArray& whole = _answers[path];
            const qsizetype sent = whole.size() - _slow[path].size() + 1;
            socket->write(whole.left(sent));
            _trickling.emplace_back(socket, whole.mid(sent));
            return;
        }
        socket->write(_answers[requests.back().path]);
        socket->disconnectFromHost();
    }

    QMap<QByteArray, QByteArray> _answers;
    QMap<QByteArray, QByteArray> _slow;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> _trickling;
    QTcpServer _listener;
};

/// Handles network events, with the frame clock standing still, until the condition holds or the seconds have passed.
/// The default guards against a hang only: under emulation on a busy machine a password's hash alone takes seconds.
inline bool ProcessEventsUntil(const std::function<bool()>& condition, double seconds = 60) {
    for (const QDeadlineTimer deadline(qint64(seconds * 1000)); !condition() && !deadline.hasExpired();) {
        QCoreApplication::processEvents();
    }
    return condition();
}
