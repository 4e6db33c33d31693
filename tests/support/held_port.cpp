#include "support/held_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail(const char* step) { throw std::runtime_error(std::string("Could not hold a port: ") + step); }

sockaddr_in Loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The hold and the servers' sockets share the port through SO_REUSEPORT, which nothing else sets on it. The hold
// itself never listens and has no SO_REUSEADDR, so nobody else can bind the port even while no server is up.
int Bound(quint16 port, bool isListener) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) Fail("socket");
    const int on = 1;
    if (::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 ||
        (isListener && ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)) {
        ::close(socket);
        Fail("setsockopt");
    }
    const sockaddr_in address = Loopback(port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        Fail("bind");
    }
    return socket;
}

}  // namespace

HeldPort::HeldPort() : _hold(Bound(0, false)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(_hold, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(_hold);
        Fail("getsockname");
    }
    _number = ntohs(address.sin_port);
}

HeldPort::~HeldPort() { ::close(_hold); }

qintptr HeldPort::Listen() const {
    const int socket = Bound(_number, true);
    if (::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        Fail("listen");
    }
    return socket;
}
