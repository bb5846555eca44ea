/*
 * Tests the socket below the dictionary: how it finds its peer, what it reports when connecting
 * fails, and how its stream reads and writes. The later tests use LxtpServer as the peer, and
 * TQoWinSocketStream puts a time limit on a socket that is already open.
 */
#include "backends/server/socket.h"

#include <array>

#include "support/lxtp_server.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace std::literals;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

constexpr int kPatience = 30'000;

TEST(Socket, FindsItsPeerByNameOrNumber) {
    TQoWinSocket socket;
    EXPECT_RAISES(socket.Open(kPatience), EQoSocketError, "No address specified");

    socket.Address = "10.1.2.3";
    // Only the low 16 bits make the port: 66635 becomes 1099.
    socket.Port = 0x10000 + 1099;
    EXPECT_EQ(::ntohl(socket.GetSocketAddr().sin_addr.s_addr), 0x0A010203U);
    EXPECT_EQ(::ntohs(socket.GetSocketAddr().sin_port), 1099);

    socket.Host = "localhost";
    // Host wins over Address, and Service over Port. An unknown service gives port 0 and does not
    // fall back on the 1099.
    socket.Service = "no-such-service";
    EXPECT_EQ(::ntohl(socket.GetSocketAddr().sin_addr.s_addr) >> 24, 127U);
    EXPECT_EQ(socket.GetSocketAddr().sin_port, 0);
}

TEST(Socket, CanBeOpenedAfterAFailureButNotTwice) {
    const LxtpServer server;
    TQoWinSocket socket;
    socket.Address = "127.0.0.1";
    socket.Port = 1;
    // 10061 means that the peer refused the connection.
    EXPECT_RAISES(socket.Open(kPatience), EQoSocketError,
                  AllOf(StartsWith("Windows socket error: "), EndsWith(" (10061), on API 'connect'")));
    EXPECT_FALSE(socket.Connected());

    socket.Port = server.Port();
    socket.Address = "0.0.0.0";
    EXPECT_RAISES(socket.Open(kPatience), EQoSocketError, EndsWith(" (10049), on API 'connect'"));

    socket.Address = "127.0.0.1";
    socket.Open(kPatience);
    EXPECT_RAISES(socket.Open(kPatience), EQoSocketError, "Socket already open");
    EXPECT_TRUE(socket.Connected());
}

TEST(Socket, AReadThatTimedOutTakesNothingThatComesLater) {
    const LxtpServer server;
    TQoWinSocket socket;
    socket.Address = "127.0.0.1";
    socket.Port = server.Port();
    socket.Open(kPatience);

    std::array<char, 16> abandoned{};
    // A time-out in a read is no error: it gives 0 bytes.
    EXPECT_EQ(TQoWinSocketStream(socket, 10).Read(abandoned.data(), abandoned.size()), 0U);

    TQoWinSocketStream stream(socket, kPatience);
    EXPECT_FALSE(stream.WaitForData(0));
    // Five letters and the NUL, which the sv suffix keeps.
    EXPECT_EQ(stream.Write("CLOSE\0"sv), 6U);
    std::array<char, 16> reply{};
    EXPECT_EQ(std::string_view(reply.data(), stream.Read(reply.data(), reply.size())), "0\0"sv);
    // The late reply must go to the second read. If the first were still pending, it would write
    // into a buffer that its caller has given up.
    EXPECT_EQ(abandoned.front(), '\0');

    socket.Close();
    EXPECT_RAISES(stream.Write("CLOSE"), EQoSocketError, StartsWith("Write error "));
}

}  // namespace
}  // namespace lingotrove::test
