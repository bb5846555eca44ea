#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backends/server/socket.h"
#include "platform/base/errors.h"

namespace lingotrove {

inline constexpr char kLxtpSeparator = '\x7F';

/// The statuses that the client itself knows the meaning of.
inline constexpr int kLxtpOk = 0;
inline constexpr int kLxtpError = 2;
inline constexpr int kLxtpTimeout = 16;

/// A request that the dictionary server refused or did not answer.
class EQoLXTPError : public Exception {
public:
    /// Without a message, the text of the code is used.
    explicit EQoLXTPError(int code, const std::string& message = {});

    int ErrorCode;
};

/// Tells a host name from a dotted address.
bool QoIsHostName(std::string_view address);

/// The protocol has no escapes, so a text that holds NUL or the separator would split or forge a request.
bool IsLxtpField(std::string_view text);

/// The command, a blank and the fields. Raises when one of them cannot be sent.
std::string MakeLxtpRequest(std::string_view command, std::span<const std::string_view> fields);

struct LxtpReply {
    int Status = kLxtpOk;
    std::string Payload;
};

/// The connection to a dictionary server: one reply for each request, in order.
class LxtpConnection {
public:
    void Connect(int timeOut);
    void Disconnect() noexcept;

    /// Sends a request and gives its reply; none when the request has not gone out within the time-out of `Connect`,
    /// or the reply has not begun within `timeOut` milliseconds or is not whole within `timeOut` more. An exchange
    /// that does not end in a whole reply drops the connection, lest what comes late answer the next request, or the
    /// server take the rest of the next request for the end of this one.
    std::optional<LxtpReply> Exchange(std::string_view request, int timeOut);

    TQoWinSocket Socket;

private:
    /// Tells whether the whole request went out in time.
    bool Send(std::string_view request);
    /// Reads a reply that has begun; none when it is not whole within `timeOut` milliseconds.
    std::optional<LxtpReply> Receive(int timeOut);

    std::optional<TQoWinSocketStream> m_stream;
};

}  // namespace lingotrove
