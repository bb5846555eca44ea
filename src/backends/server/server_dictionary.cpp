/*
 * Answers dictionary queries by sending text commands to a remote server and parsing the replies.
 * Every command goes through SendCommand, and those whose result matters through
 * SendCommandChecked, which turns a bad status into an exception. Open connects, logs in and opens
 * the remote dictionary in that order, and Close undoes it. The server keeps the session's state:
 * translation requests name no language, so Reload has to report the active one, and the context
 * type received by SendOpen decides which keys TranslateList sends.
 */
#include "backends/server/server_dictionary.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "backends/server/lxtp_records.h"
#include "engine/text/parser.h"
#include "platform/base/guard.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

constexpr int kDefaultPort = 1099;
constexpr const char* kLoopback = "127.0.0.1";

std::string Request(std::string_view command, std::initializer_list<std::string_view> fields) {
    return MakeLxtpRequest(command, fields);
}

}  // namespace

TQoServerDictionary::TQoServerDictionary() {
    SetPort(kDefaultPort);
    SetAddress(kLoopback);
}

TQoServerDictionary::~TQoServerDictionary() {
    Retire();
    // The qualified call avoids virtual dispatch, and the guard keeps an exception from leaving
    // the destructor.
    Guard([this] { TQoServerDictionary::Close(); });
}

const PropertyTable& TQoServerDictionary::Properties() const {
    using Self = TQoServerDictionary;
    static const PropertyTable table = TQoDictionary::Properties().With({
        Published("CodePage", &Self::CodePage).Default(kWesternCodePage),
        Published("UserName", &Self::UserName),
        Published("Password", &Self::Password).NotStored(),
        Published("RemoteDictionaryName", &Self::RemoteDictionaryName),
        Published("Address", &Self::Address, &Self::SetAddress).Default(kLoopback),
        Published("Port", &Self::Port, &Self::SetPort).Default(kDefaultPort),
        Published("Timeout", &Self::Timeout).Default(kDefaultTimeout),
        Published("TranslationMode", &Self::TranslationMode).Default(qotmMultiple),
    });
    return table;
}

const std::string& TQoServerDictionary::Address() const {
    const TQoWinSocket& socket = m_connection.Socket;
    return socket.Host.empty() ? socket.Address : socket.Host;
}

void TQoServerDictionary::SetAddress(const std::string& address) {
    if (address != Address()) {
        const bool named = QoIsHostName(address);
        m_connection.Socket.Host = named ? address : "";
        m_connection.Socket.Address = named ? "" : address;
    }
}

int TQoServerDictionary::LanguageCount() {
    return StrToInt(SendCommandChecked("GET LANGUAGECOUNT"));
}

void TQoServerDictionary::LanguageData(int index, TQoLanguage& language) {
    ReadLxtpLanguage(SendCommandChecked("GET LANGUAGEDATA " + std::to_string(index)), language);
}

int TQoServerDictionary::LocaleCount() {
    return StrToInt(SendCommandChecked("GET LOCALECOUNT"));
}

void TQoServerDictionary::LocaleData(int index, TQoLocale& locale) {
    ReadLxtpLocale(SendCommandChecked("GET LOCALEDATA " + std::to_string(index)), locale);
}

int TQoServerDictionary::TranslationCount() {
    return StrToInt(SendCommandChecked("GET TRANSLATIONCOUNT"));
}

void TQoServerDictionary::Open() {
    if (IsOpen()) {
        return;
    }
    const auto alive = KeepAlive();
    const Weak self(this);
    Connect();
    try {
        SendLogin();
        SendOpen();
        TQoDictionary::Open();
    } catch (...) {
        // Logout works on the members, so it runs only while the weak reference still finds this
        // object alive.
        if (self) {
            Logout();
        }
        throw;
    }
}

void TQoServerDictionary::Close() {
    if (IsOpen()) {
        // The server may be gone already, in which case the command raises. The guard lets the
        // logout and the base class's Close follow all the same.
        Guard([this] { SendCommand("CLOSE"); });
        Logout();
    }
    TQoDictionary::Close();
}

bool TQoServerDictionary::GetTranslation(std::string_view native, std::string& translation) {
    return Lookup("TRANSLATE", {native}, translation);
}

bool TQoServerDictionary::GetContextTranslation(std::string_view native, std::string_view form,
                                                std::string_view component, std::string& translation) {
    return Lookup("CONTEXT", {native, form, component}, translation);
}

// Translates many rows in one round trip. The reply holds no row numbers, so answers are matched
// by position alone: asked lists the rows in the order in which their fields were sent.
void TQoServerDictionary::TranslateList(std::span<TQoTranslation> rows) {
    const bool inContext = !ContextType.IsEmpty();
    std::vector<std::string_view> fields;
    std::vector<TQoTranslation*> asked;
    for (TQoTranslation& row : rows) {
        const std::array<std::string_view, 3> key{row.Native, row.Form, row.Component};
        // Without a context a row sends just its native text, with one all three fields.
        const auto sent = std::span(key).first(inContext ? key.size() : 1);
        if (std::ranges::all_of(sent, IsLxtpField)) {
            fields.insert(fields.end(), sent.begin(), sent.end());
            asked.push_back(&row);
        } else {
            // A row that cannot be sent is left out of the request as well as of asked. If the
            // second of three rows is refused, the two answers go to the first and the third.
            row.Found = false;
        }
    }

    const std::string request = MakeLxtpRequest(inContext ? "CONTEXT" : "TRANSLATE", fields);
    TQoAnsiParser reply(SendCommandChecked(request, "Could not translate the strings"), kLxtpSeparator);
    for (TQoTranslation* row : asked) {
        row->Found = reply.ReadBoolean();
        if (row->Found) {
            // A text follows only a positive answer. Reading one for a row that was not found
            // would swallow the flag of the next row.
            row->Translation = reply.ReadString();
        }
    }
}

void TQoServerDictionary::Login() {
    Connect();
    SendLogin();
}

void TQoServerDictionary::Logout() {
    // After a time-out the connection has been dropped already, and there is nobody left to say
    // goodbye to.
    if (m_connection.Socket.Connected()) {
        Guard([this] { SendCommand("LOGOUT"); });
        m_connection.Disconnect();
    }
}

int TQoServerDictionary::GetDictionaries(TStrings* names, TStrings* seconds, TStrings* thirds) {
    TQoAnsiParser reply(SendCommandChecked("GET DICTIONARIES"), kLxtpSeparator);
    int count = 0;
    for (; !reply.Eof(); ++count) {
        for (TStrings* list : {names, seconds, thirds}) {
            // Read even when the list is null, to keep in step with the groups of three: six
            // fields make two dictionaries, whichever lists were passed.
            const std::string field = reply.ReadString();
            if (list) {
                list->Add(field);
            }
        }
    }
    return count;
}

void TQoServerDictionary::Reload(bool /*languageChanged*/, bool /*localeChanged*/) {
    SendCommandChecked(
        Request("SET LANGUAGE", {std::to_string(ActiveLanguage()), std::to_string(LanguageLocale()), ""}));
}

void TQoServerDictionary::Connect() {
    // Whatever went wrong below, the caller gets a single kind of error that names the address.
    if (!Guard([this] { m_connection.Connect(Timeout); })) {
        throw EQoSocketError("Could not make a connection to Dictionary Server at \"" + Address() + "\"");
    }
}

void TQoServerDictionary::SendLogin() {
    const std::string request = Request("LOGIN", {"10", UserName, Password, "6", "", "0", std::to_string(CodePage)});
    m_userType = static_cast<std::uint8_t>(StrToInt(SendCommandChecked(request)));
}

void TQoServerDictionary::SendOpen() {
    TQoAnsiParser reply(SendCommandChecked(Request("OPEN", {RemoteDictionaryName, "1"})), kLxtpSeparator);
    // The first two numbers are skipped to reach the third, the context type.
    reply.ReadInteger();
    reply.ReadInteger();
    ContextType = TQoContext::CodeToContextType(reply.ReadInteger());
}

bool TQoServerDictionary::Lookup(std::string_view command, std::initializer_list<std::string_view> fields,
                                 std::string& translation) {
    if (!std::ranges::all_of(fields, IsLxtpField)) {
        translation.clear();
        return false;
    }
    const std::string payload = SendCommandChecked(Request(command, fields), "Could not translate the string");
    // The payload is a flag, a separator and the text, so the text begins at index 2. "1",
    // separator, "Haus" gives "Haus" and true; a lone "0" gives an empty text and false. A found
    // but empty translation still returns true.
    translation = payload.size() > 2 ? payload.substr(2) : "";
    return payload.starts_with('1');
}

LxtpReply TQoServerDictionary::SendCommand(std::string_view request) {
    if (auto reply = m_connection.Exchange(request, Timeout)) {
        return std::move(*reply);
    }
    // No reply raises at once while the dictionary is open. Otherwise, as during a login, it
    // becomes a plain error status that SendCommandChecked raises and Logout ignores.
    if (IsOpen()) {
        throw EQoLXTPError(kLxtpTimeout);
    }
    return {kLxtpError, {}};
}

std::string TQoServerDictionary::SendCommandChecked(std::string_view request, const std::string& failure) {
    LxtpReply reply = SendCommand(request);
    if (reply.Status != kLxtpOk) {
        throw EQoLXTPError(reply.Status, failure);
    }
    return std::move(reply.Payload);
}

}  // namespace lingotrove
