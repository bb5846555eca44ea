#pragma once

#include <winsock2.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "backends/server/synchronization.h"
#include "platform/base/errors.h"

namespace lingotrove {

class EQoSocketError : public Exception {
public:
    using Exception::Exception;
};

/// A moment that a wait must not pass.
class Deadline {
public:
    explicit Deadline(int milliseconds)
        : m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0))) {}

    /// None once it has passed.
    int MillisecondsLeft() const;

private:
    std::chrono::steady_clock::time_point m_end;
};

/// The client's end of a TCP connection.
class TQoWinSocket {
public:
    TQoWinSocket();
    TQoWinSocket(const TQoWinSocket&) = delete;
    TQoWinSocket& operator=(const TQoWinSocket&) = delete;
    ~TQoWinSocket();

    /// Connects, waiting at most `timeOut` milliseconds for the peer. After a failure it can be tried again.
    void Open(int timeOut);
    void Close();

    bool Connected() const { return m_handle != INVALID_SOCKET; }
    SOCKET SocketHandle() const { return m_handle; }

    /// Keeps a transfer and the closing of the socket apart.
    TQoCriticalSection& Lock() { return m_lock; }

    /// Where `Open` connects to. A name that the system does not know gives address 0 or port 0.
    sockaddr_in GetSocketAddr() const;

    std::string Host;
    std::string Address;  ///< in dotted form; used when there is no `Host`
    std::string Service;
    int Port = 0;  ///< used when there is no `Service`

private:
    void Connect(int timeOut) const;

    SOCKET m_handle = INVALID_SOCKET;
    TQoCriticalSection m_lock;
};

/// Reads and writes a connected socket, and gives each transfer up after `timeOut` milliseconds.
class TQoWinSocketStream {
public:
    TQoWinSocketStream(TQoWinSocket& socket, int timeOut) : m_socket(socket), m_timeOut(timeOut) {}

    /// Tells whether something came in time, be it only the end of the connection.
    bool WaitForData(int milliseconds) const;

    /// Gives the number of bytes that came: none after a time-out or from a peer that has closed.
    DWORD Read(void* buffer, DWORD count);

    /// Gives the number of bytes that went out within the time-out, all of them or fewer.
    DWORD Write(std::string_view bytes);

private:
    TQoWinSocket& m_socket;
    int m_timeOut;
    TQoSimpleEvent m_event;
};

}  // namespace lingotrove
