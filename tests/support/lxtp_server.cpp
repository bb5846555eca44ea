#include "support/lxtp_server.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace lingotrove::test {
namespace {

constexpr std::pair<const char*, const char*> kUsualAnswers[]{
    {"", "13"},
    {"LOGIN ", "0 1"},
    {"OPEN ", "0 0|0|0"},
    {"GET LANGUAGECOUNT", "0 3"},
    {"GET LANGUAGEDATA 0", "0 0||0||||1252||||0|0|0"},
    {"GET LANGUAGEDATA 1", "0 11||1||||1252|Finnish|suomi||0|0|0"},
    {"GET LANGUAGEDATA 2", "0 7||1||||1252|German|Deutsch||0|0|0"},
    {"GET LOCALECOUNT", "0 0"},
    {"SET LANGUAGE ", "0"},
    {"CLOSE", "0"},
    {"LOGOUT", "0"},
};

std::string Replaced(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

}  // namespace

LxtpServer::LxtpServer() {
    WSADATA data{};
    ::WSAStartup(MAKEWORD(2, 2), &data);
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;
    if (::bind(m_listener, name, size) || ::listen(m_listener, SOMAXCONN) || ::getsockname(m_listener, name, &size)) {
        throw std::runtime_error("The dictionary server cannot listen");
    }
    m_port = ::ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LxtpServer::~LxtpServer() {
    m_stopping = true;
    m_thread.join();
    ::closesocket(m_listener);
    ::WSACleanup();
}

void LxtpServer::AddTranslation(int language, const std::string& key, const std::string& translation) {
    const std::scoped_lock lock(m_mutex);
    m_translations[{language, key}] = translation;
}

void LxtpServer::Send(const std::string& start, const std::string& bytes, Then then, std::chrono::milliseconds pause) {
    const std::scoped_lock lock(m_mutex);
    m_scripts.insert(m_scripts.begin(), {start, bytes, then, pause});
}

void LxtpServer::ReadSlowly(const std::string& start, std::chrono::milliseconds pause, int bytesPerSecond) {
    const std::scoped_lock lock(m_mutex);
    m_slownesses.push_back({start, pause, bytesPerSecond});
}

std::vector<std::string> LxtpServer::TakeRequests() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_requests, {});
}

void LxtpServer::Serve() {
    std::map<SOCKET, Client> clients;
    while (!m_stopping) {
        fd_set readable{1, {m_listener}};
        for (const auto& [socket, client] : clients) {
            FD_SET(socket, &readable);
        }
        timeval pause{0, 20'000};
        if (::select(0, &readable, nullptr, nullptr, &pause) <= 0) {
            continue;
        }
        if (const SOCKET socket = readable.fd_array[0]; socket == m_listener) {
            clients[::accept(m_listener, nullptr, nullptr)];
        } else if (!Receive(socket, clients[socket])) {
            ::closesocket(socket);
            clients.erase(socket);
        }
    }
    for (const auto& [socket, client] : clients) {
        ::closesocket(socket);
    }
}

bool LxtpServer::Receive(SOCKET socket, Client& client) {
    std::array<char, 16384> buffer{};
    const int count = ::recv(socket, buffer.data(), buffer.size(), 0);
    if (count <= 0) {
        return false;
    }
    client.received.append(buffer.data(), count);
    if (client.slowness) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000LL * count / client.slowness->bytesPerSecond));
    } else {
        {
            const std::scoped_lock lock(m_mutex);
            for (const Slowness& slowness : m_slownesses) {
                const std::string start = Replaced(client.received.substr(0, slowness.start.size()), '\x7F', '|');
                client.slowness = start == slowness.start ? slowness : client.slowness;
            }
        }
        std::this_thread::sleep_for(client.slowness ? client.slowness->pause : std::chrono::milliseconds());
    }
    for (std::size_t end = 0; (end = client.received.find('\0')) != std::string::npos;) {
        const Script script = ScriptFor(Replaced(client.received.substr(0, end), '\x7F', '|'), client);
        client.received.erase(0, end + 1);
        client.slowness.reset();
        if (!Deliver(socket, script) || script.then == Then::HangUp) {
            return false;
        }
    }
    return true;
}

bool LxtpServer::Deliver(SOCKET socket, const Script& script) const {
    const std::string bytes = Replaced(script.bytes, '|', '\x7F');
    const int step = script.pause == std::chrono::milliseconds() ? static_cast<int>(bytes.size()) : 1;
    for (std::size_t sent = 0; sent < bytes.size(); sent += step) {
        if (m_stopping || ::send(socket, bytes.data() + sent, step, 0) != step) {
            return false;
        }
        std::this_thread::sleep_for(script.pause);
    }
    return true;
}

LxtpServer::Script LxtpServer::ScriptFor(const std::string& request, Client& client) {
    const std::scoped_lock lock(m_mutex);
    m_requests.push_back(request);
    const auto scripted =
        std::ranges::find_if(m_scripts, [&](const Script& each) { return request.starts_with(each.start); });
    // A language that the server refuses is not the client's.
    if (request.starts_with("SET LANGUAGE ") && (scripted == m_scripts.end() || scripted->bytes.starts_with('0'))) {
        client.language = std::stoi(request.substr(request.rfind(' ')));
    }
    if (scripted != m_scripts.end()) {
        return *scripted;
    }

    std::string reply;
    for (const auto& [start, answer] : kUsualAnswers) {
        reply = request.starts_with(start) ? answer : reply;
    }
    if (const bool inContext = request.starts_with("CONTEXT "); inContext || request.starts_with("TRANSLATE ")) {
        reply = LookUp(request.substr(request.find(' ') + 1), inContext ? 3 : 1, client.language);
    }
    return {request, reply + '\0', Then::StayConnected, {}};
}

std::string LxtpServer::LookUp(const std::string& fields, int fieldsPerKey, int language) const {
    std::string reply = "0 ";
    std::istringstream request(fields + '|');
    for (std::string key; std::getline(request, key, '|');) {
        for (int count = 1; count < fieldsPerKey; ++count) {
            std::string name;
            std::getline(request, name, '|');
            key += '|' + name;
        }
        const auto found = m_translations.find({language, key});
        reply += found == m_translations.end() ? "0|" : "1|" + found->second + '|';
    }
    reply.pop_back();
    return reply;
}

}  // namespace lingotrove::test
