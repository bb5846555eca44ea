#pragma once

#include <winsock2.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lingotrove::test {

/// A dictionary server on a free port of this machine, on a thread of its own. In all its texts '|' stands for the
/// character 127. Unless it is told otherwise it lets anybody in, to a dictionary without context or custom locales
/// whose languages are the native one, Finnish and German.
class LxtpServer {
public:
    enum class Then { StayConnected, HangUp };

    LxtpServer();
    LxtpServer(const LxtpServer&) = delete;
    LxtpServer& operator=(const LxtpServer&) = delete;
    ~LxtpServer();

    int Port() const { return m_port; }

    /// Teaches TRANSLATE a text, single or in a batch. For CONTEXT the key is "native|form|component".
    void AddTranslation(int language, const std::string& key, const std::string& translation);

    /// Gives this reply, and its NUL, to every request that begins with `start`. The latest that fits counts.
    void Answer(const std::string& start, const std::string& reply) { Send(start, reply + '\0'); }

    /// The same with bytes that are sent as they are, if there are any, and one at a time when there is a `pause`.
    void Send(const std::string& start, const std::string& bytes, Then then = Then::StayConnected,
              std::chrono::milliseconds pause = {});

    /// Once the start of a request that begins with `start` has come, stops reading for `pause` and then reads the
    /// rest at `bytesPerSecond`, as a busy server may.
    void ReadSlowly(const std::string& start, std::chrono::milliseconds pause, int bytesPerSecond);

    /// The requests that have come since the last call, without their NULs.
    std::vector<std::string> TakeRequests();

private:
    struct Script {
        std::string start;
        std::string bytes;
        Then then;
        std::chrono::milliseconds pause;
    };

    struct Slowness {
        std::string start;
        std::chrono::milliseconds pause;
        int bytesPerSecond;
    };

    struct Client {
        std::string received;
        int language = 0;
        std::optional<Slowness> slowness;  ///< of the request that is coming
    };

    void Serve();

    /// Both tell whether the client is still there.
    bool Receive(SOCKET socket, Client& client);
    bool Deliver(SOCKET socket, const Script& script) const;
    Script ScriptFor(const std::string& request, Client& client);
    std::string LookUp(const std::string& fields, int fieldsPerKey, int language) const;

    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;

    std::mutex m_mutex;
    std::vector<Script> m_scripts;
    std::vector<Slowness> m_slownesses;
    std::map<std::pair<int, std::string>, std::string> m_translations;
    std::vector<std::string> m_requests;
};

}  // namespace lingotrove::test
