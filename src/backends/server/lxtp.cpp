#include "backends/server/lxtp.h"

#include <algorithm>
#include <array>

#include "platform/base/scope.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// How long a reply that has begun may stall, in milliseconds.
constexpr int kLongestPause = 500;

/// Stops a server that never stops sending before it has used up the host's memory.
constexpr std::size_t kLongestReply = 64 * 1024 * 1024;

/// More than any status and its blank take.
constexpr std::size_t kLongestStatus = 16;

/// By status; 10 is not in use.
constexpr std::array<const char*, 17> kStatusTexts{
    "OK",
    "Read only access",
    "Error",
    "Not found",
    "Invalid data",
    "Access error",
    "Too many connections",
    "Not enough memory",
    "Item is locked",
    "Already exist",
    nullptr,
    "Invalid parameter",
    "Not supported",
    "Invalid command",
    "Invalid version",
    "Invalid locale coding",
    "Timeout",
};

std::string StatusText(int status) {
    const bool known = status >= 0 && status < std::ssize(kStatusTexts) && kStatusTexts[status];
    return known ? kStatusTexts[status] : "Unknown LXTP error";
}

/// The status that begins a reply. Another kind of server, such as one of the web, begins with a word of its own.
int StatusOf(std::string_view reply, const TQoWinSocket& peer) {
    if (const std::optional<int> status = TryStrToInt(reply.substr(0, reply.find(' ')))) {
        return *status;
    }
    const std::string& address = peer.Host.empty() ? peer.Address : peer.Host;
    throw EQoLXTPError(kLxtpError, "The server at \"" + address + "\", port " + std::to_string(peer.Port) +
                                       ", answers, but it is not a Dictionary Server");
}

}  // namespace

EQoLXTPError::EQoLXTPError(int code, const std::string& message)
    : Exception(message.empty() ? StatusText(code) : message), ErrorCode(code) {}

bool QoIsHostName(std::string_view address) {
    return !address.empty() && ::IsCharAlphaA(address.front());
}

bool IsLxtpField(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\0' || c == kLxtpSeparator; });
}

std::string MakeLxtpRequest(std::string_view command, std::span<const std::string_view> fields) {
    if (!std::ranges::all_of(fields, IsLxtpField)) {
        throw EQoLXTPError(kLxtpError, "A name or password holds a character that cannot be sent to Dictionary Server");
    }
    std::string request = std::string(command) + ' ';
    for (const std::string_view field : fields) {
        request.append(field).push_back(kLxtpSeparator);
    }
    if (!fields.empty()) {
        request.pop_back();
    }
    return request;
}

void LxtpConnection::Connect(int timeOut) {
    Socket.Open(timeOut);
    try {
        m_stream.emplace(Socket, timeOut);
    } catch (...) {
        Disconnect();
        throw;
    }
}

void LxtpConnection::Disconnect() noexcept {
    m_stream.reset();
    Guard([this] { Socket.Close(); });
}

std::optional<LxtpReply> LxtpConnection::Exchange(std::string_view request, int timeOut) {
    if (!m_stream) {
        throw EQoSocketError("Not logged in to Dictionary Server");
    }
    bool answered = false;
    const ScopeExit dropUnlessAnswered([&] {
        if (!answered) {
            Disconnect();
        }
    });

    std::optional<LxtpReply> reply = Send(request) && m_stream->WaitForData(timeOut) ? Receive(timeOut) : std::nullopt;
    answered = reply.has_value();
    return reply;
}

bool LxtpConnection::Send(std::string_view request) {
    const std::string bytes = std::string(request) + '\0';
    return m_stream->Write(bytes) == bytes.size();
}

std::optional<LxtpReply> LxtpConnection::Receive(int timeOut) {
    const Deadline deadline(timeOut);
    std::string text;
    std::array<char, 4096> buffer{};
    while (text.size() < kLongestReply) {
        const std::string_view piece(buffer.data(), m_stream->Read(buffer.data(), buffer.size()));
        const std::size_t end = piece.find('\0');
        text.append(piece.substr(0, end));
        if (piece.empty() || end < piece.size() - 1) {
            break;
        }
        if (end != std::string_view::npos) {
            const std::size_t blank = text.find(' ');
            return LxtpReply{StatusOf(text, Socket),
                             blank == std::string::npos ? std::string() : text.substr(blank + 1)};
        }
        // What does not begin like a reply is not waited for to its end. One byte alone may be a sign.
        if (text.size() > 1) {
            StatusOf(std::string_view(text).substr(0, kLongestStatus), Socket);
        }
        // Bytes that keep coming do not put the deadline off, or a trickle could hold the caller for ever.
        const int left = deadline.MillisecondsLeft();
        if (left == 0 || !m_stream->WaitForData(std::min(left, kLongestPause))) {
            if (left <= kLongestPause) {
                return std::nullopt;
            }
            break;
        }
    }
    throw EQoLXTPError(kLxtpError, "The reply of Dictionary Server is incomplete or damaged");
}

}  // namespace lingotrove
