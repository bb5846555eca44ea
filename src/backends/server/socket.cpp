#include "backends/server/socket.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/base/guard.h"
#include "platform/base/scope.h"
#include "platform/base/system_error.h"

namespace lingotrove {
namespace {

/// A piece that a single call hands to the socket.
constexpr std::size_t kLargestWrite = 1 << 20;

[[noreturn]] void FailSocketCall(int error, std::string_view call) {
    throw EQoSocketError("Windows socket error: " + SysErrorMessage(error) + " (" + std::to_string(error) +
                         "), on API '" + std::string(call) + "'");
}

void QoCheckSocketResult(int result, std::string_view call) {
    if (const int error = result == 0 ? 0 : ::WSAGetLastError(); error != 0 && error != WSAEWOULDBLOCK) {
        FailSocketCall(error, call);
    }
}

[[noreturn]] void FailTransfer(DWORD error, std::string_view name) {
    throw EQoSocketError(std::string(name) + " error " + std::to_string(error) + ", " + SysErrorMessage(error));
}

u_long LookupName(const std::string& name) {
    u_long address = INADDR_ANY;
    if (const hostent* host = ::gethostbyname(name.c_str()); host && host->h_addr_list[0]) {
        std::memcpy(&address, host->h_addr_list[0], sizeof address);
    }
    return address;
}

u_short LookupService(const std::string& name) {
    const servent* service = ::getservbyname(name.c_str(), "tcp");
    return service ? ::ntohs(service->s_port) : 0;
}

timeval ToTimeValue(int milliseconds) {
    milliseconds = std::max(milliseconds, 0);
    return {.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};
}

fd_set SetOf(SOCKET socket) {
    return {.fd_count = 1, .fd_array = {socket}};
}

/// Whether the socket now waits in its calls as asked; `::WSAGetLastError` tells why not.
bool SetBlocking(SOCKET socket, bool blocking) {
    u_long nonBlocking = blocking ? 0 : 1;
    return ::ioctlsocket(socket, FIONBIO, &nonBlocking) == 0;
}

/// Tells whether a socket can take more bytes within the time.
bool AwaitRoom(SOCKET socket, int milliseconds) {
    fd_set writable = SetOf(socket);
    timeval limit = ToTimeValue(milliseconds);
    return ::select(0, nullptr, &writable, nullptr, &limit) > 0;
}

/// The error with which a connection under way ends, or 0.
int AwaitConnection(SOCKET socket, int timeOut) {
    fd_set made = SetOf(socket);
    fd_set refused = SetOf(socket);
    timeval limit = ToTimeValue(timeOut);
    if (::select(0, nullptr, &made, &refused, &limit) <= 0) {
        return WSAETIMEDOUT;
    }
    if (refused.fd_count == 0) {
        return 0;
    }
    int error = 0;
    int size = sizeof error;
    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    return error != 0 ? error : WSAECONNREFUSED;
}

}  // namespace

int Deadline::MillisecondsLeft() const {
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(m_end - steady_clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

TQoWinSocket::TQoWinSocket() {
    WSADATA data{};
    if (const int error = ::WSAStartup(MAKEWORD(1, 1), &data); error != 0) {
        FailSocketCall(error, "WSAStartup");
    }
}

TQoWinSocket::~TQoWinSocket() {
    Guard([this] { Close(); });
    ::WSACleanup();
}

void TQoWinSocket::Open(int timeOut) {
    if (Connected()) {
        throw EQoSocketError("Socket already open");
    }
    m_handle = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_handle == INVALID_SOCKET) {
        throw EQoSocketError("Can't create new socket");
    }
    try {
        Connect(timeOut);
    } catch (...) {
        Close();
        throw;
    }
}

void TQoWinSocket::Connect(int timeOut) const {
    const sockaddr_in peer = GetSocketAddr();
    // Some systems take address 0 for the local machine, which would then get the login meant for an unknown host.
    if (peer.sin_addr.s_addr == INADDR_ANY) {
        FailSocketCall(WSAEADDRNOTAVAIL, "connect");
    }
    // A socket that would wait in connect would wait as long as the system likes.
    if (!SetBlocking(m_handle, false)) {
        FailSocketCall(::WSAGetLastError(), "ioctlsocket");
    }
    QoCheckSocketResult(::connect(m_handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), "connect");
    if (const int error = AwaitConnection(m_handle, timeOut); error != 0) {
        FailSocketCall(error, "connect");
    }
    SetBlocking(m_handle, true);
}

void TQoWinSocket::Close() {
    const std::scoped_lock lock(m_lock);
    if (Connected()) {
        QoCheckSocketResult(::closesocket(std::exchange(m_handle, INVALID_SOCKET)), "closesocket");
    }
}

sockaddr_in TQoWinSocket::GetSocketAddr() const {
    if (Host.empty() && Address.empty()) {
        throw EQoSocketError("No address specified");
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = Host.empty() ? ::inet_addr(Address.c_str()) : LookupName(Host);
    peer.sin_port = ::htons(Service.empty() ? static_cast<u_short>(Port) : LookupService(Service));
    return peer;
}

bool TQoWinSocketStream::WaitForData(int milliseconds) const {
    fd_set readable = SetOf(m_socket.SocketHandle());
    timeval limit = ToTimeValue(milliseconds);
    return ::select(0, &readable, nullptr, nullptr, &limit) > 0;
}

DWORD TQoWinSocketStream::Read(void* buffer, DWORD count) {
    const std::scoped_lock lock(m_socket.Lock());
    auto* const file = reinterpret_cast<HANDLE>(m_socket.SocketHandle());
    OVERLAPPED transfer{};
    transfer.hEvent = m_event.Handle();
    m_event.ResetEvent();

    if (!::ReadFile(file, buffer, count, nullptr, &transfer)) {
        if (const DWORD error = ::GetLastError(); error != ERROR_IO_PENDING) {
            FailTransfer(error, "Read");
        }
        if (!m_event.WaitFor(std::max(m_timeOut, 0))) {
            ::CancelIo(file);
        }
    }

    // A cancelled read is waited for too: until it has ended it may write to the buffer and the record.
    DWORD received = 0;
    if (::GetOverlappedResult(file, &transfer, &received, TRUE)) {
        return received;
    }
    if (const DWORD error = ::GetLastError(); error != ERROR_OPERATION_ABORTED) {
        FailTransfer(error, "Read");
    }
    return 0;
}

DWORD TQoWinSocketStream::Write(std::string_view bytes) {
    // Not overlapped: a cancelled overlapped write of a socket need not end, and would hold the caller until it did.
    // A write that the socket cannot take yet waits for room, never past the deadline, and leaves nothing pending.
    const std::scoped_lock lock(m_socket.Lock());
    const SOCKET socket = m_socket.SocketHandle();
    const Deadline deadline(m_timeOut);
    if (!SetBlocking(socket, false)) {
        FailTransfer(static_cast<DWORD>(::WSAGetLastError()), "Write");
    }
    const ScopeExit blocking([socket] { SetBlocking(socket, true); });

    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int piece = static_cast<int>(std::min<std::size_t>(bytes.size() - sent, kLargestWrite));
        if (const int count = ::send(socket, bytes.data() + sent, piece, 0); count > 0) {
            sent += count;
        } else if (const int error = ::WSAGetLastError(); count == 0 || error != WSAEWOULDBLOCK) {
            FailTransfer(static_cast<DWORD>(error), "Write");
        } else if (!AwaitRoom(socket, deadline.MillisecondsLeft())) {
            break;
        }
    }
    return static_cast<DWORD>(sent);
}

}  // namespace lingotrove
