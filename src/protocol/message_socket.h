#pragma once

// For those who have Qt; the protocol library does not compile it.

#include <QNetworkProxy>
#include <QTcpSocket>
#include <functional>

#include "protocol/messages.h"

namespace Protocol {

/// One TCP connection that carries messages, at either end. The callbacks run from the event loop only, and none runs
/// after Close or Abort.
class MessageSocket : public QObject {
public:
    std::function<void()> onConnected;
    /// May throw Error, which counts as bad input.
    std::function<void(const Message&)> onMessage;
    std::function<void(const QString& reason)> onBadInput;
    std::function<void(const QString& reason)> onDropped;

    /// Takes the socket over. A frame of more than `maxValues` values is bad input.
    MessageSocket(QTcpSocket* socket, size_t maxMessageSize, QObject* parent, size_t maxValues = AnyNumberOfValues)
        : QObject(parent), _socket(socket), _decoder(maxMessageSize, maxValues) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        connect(
            socket, &QTcpSocket::connected, this, [this] { Connected(); }, Qt::QueuedConnection);
        connect(
            socket, &QTcpSocket::errorOccurred, this, [this] { Dropped(); }, Qt::QueuedConnection);
        connect(
            socket, &QTcpSocket::disconnected, this, [this] { Dropped(); }, Qt::QueuedConnection);
        if (socket->state() == QTcpSocket::ConnectedState) Connected();
        Open().push_back(this);
    }

    ~MessageSocket() override {
        std::erase(Open(), this);
        _socket->disconnect(this);
    }

    void ConnectTo(const QString& host, quint16 port) {
        _socket->setProxy(QNetworkProxy::NoProxy);
        _socket->connectToHost(host, port);
    }

    void Write(std::string_view frames) {
        if (_closed || _socket->state() != QTcpSocket::ConnectedState) return;
        _traffic.written += _socket->write(frames.data(), qint64(frames.size()));
        if (_socket->bytesToWrite() > MostUnwritten) _socket->abort();
    }

    /// Hands what was written to the network, then closes. The object deletes itself.
    void Close() {
        _socket->flush();
        Abort();
    }

    /// Closes as a broken line does.
    void Abort() {
        _closed = true;
        std::erase(Open(), this);
        _socket->abort();
        deleteLater();
    }

    /// The ports are 0 until the socket has connected.
    struct Traffic {
        quint16 localPort = 0;
        quint16 peerPort = 0;
        qint64 written = 0;
        qint64 read = 0;
    };
    const Traffic& GetTraffic() const { return _traffic; }
    /// How many values the message that `onMessage` has been given last holds: what decoding it cost.
    size_t LastValues() const { return _decoder.LastValues(); }

    /// Every open connection of the process. A stepped clock waits for their traffic before it moves on.
    static std::vector<MessageSocket*>& Open() {
        // Never destroyed, since a static may own a connection.
        static auto* sockets = new std::vector<MessageSocket*>;
        return *sockets;
    }

private:
    /// A peer that lets this much pile up is not reading.
    static constexpr qint64 MostUnwritten = 8 << 20;

    void Connected() {
        if (_closed) return;
        _socket->setSocketOption(QTcpSocket::LowDelayOption, 1);
        _traffic.localPort = _socket->localPort();
        _traffic.peerPort = _socket->peerPort();
        if (onConnected) onConnected();
    }

    void Read() {
        if (_closed || _socket->bytesAvailable() == 0) return;
        const QByteArray bytes = _socket->readAll();
        _traffic.read += bytes.size();
        _decoder.Feed({bytes.data(), size_t(bytes.size())});
        try {
            while (!_closed) {
                const std::optional<SFSObject> object = _decoder.Next();
                if (!object) break;
                onMessage(ReadMessage(*object));
            }
        } catch (const Error& error) {
            Close();
            onBadInput(error.what());
        }
    }

    void Dropped() {
        Read();
        if (_closed) return;
        const QString reason = _socket->errorString();
        Abort();
        onDropped(reason);
    }

    QTcpSocket* _socket;
    FrameDecoder _decoder;
    Traffic _traffic;
    bool _closed = false;
};

}  // namespace Protocol
