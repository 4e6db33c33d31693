#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <deque>
#include <memory>

#include "server/clock.h"

/// A line between the game's clients and the zone that holds each chunk of bytes, each way, for a while of the
/// server's clock before passing it on, as a weak phone signal does. Point the client at Port(). While it holds
/// nothing that is due, the game traffic counts as settled, so a test steps through a slow line without sleeping.
class SlowLink : public QObject {
public:
    SlowLink(Server::Clock& clock, quint16 zonePort);
    ~SlowLink() override;

    quint16 Port() const { return _listener.serverPort(); }
    /// For the chunks that arrive from now on; those held already keep their time, and the order holds.
    void SetDelay(double toZone, double toClient);
    void SetDelay(double seconds) { SetDelay(seconds, seconds); }
    /// Breaks every line at once, with whatever it holds.
    void Cut();

    /// Whether every byte that has reached either end has been passed on, or is held.
    bool IsSettled() const;

private:
    /// One way of one line.
    struct Pipe {
        QTcpSocket* from = nullptr;
        QTcpSocket* to = nullptr;
        bool isToZone = false;
        /// Its sender has closed: the line closes once what is held has gone on.
        bool isClosing = false;
        std::deque<QByteArray> held;
        qint64 read = 0;
        qint64 written = 0;
    };
    struct Line {
        std::unique_ptr<QTcpSocket> client;
        std::unique_ptr<QTcpSocket> zone;
        Pipe toZone, toClient;
        bool isOpen = true;
    };

    void Accept();
    void Pass(Pipe& pipe);
    void Write(Pipe& pipe, const QByteArray& bytes);
    static bool IsOpening(const QTcpSocket& socket);
    Line* LineOf(const Pipe& pipe) const;
    void Close(Line& line);

    Server::Clock& _clock;
    quint16 _zonePort;
    QTcpServer _listener;
    double _toZone = 0;
    double _toClient = 0;
    std::deque<std::unique_ptr<Line>> _lines;
};
