#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "backends/server/lxtp.h"
#include "engine/dictionary/dictionary.h"
#include "engine/text/code_pages.h"
#include "platform/base/strings.h"

namespace lingotrove {

/// A dictionary that lives on a dictionary server. A request waits for `Timeout` at most for its reply to begin, and
/// as long again for the rest. After a time-out or a broken reply the connection is gone, until the dictionary is
/// closed and opened again.
class TQoServerDictionary : public TQoDictionary {
public:
    TQoServerDictionary();
    ~TQoServerDictionary() override;

    std::string_view ClassName() const override { return "TQoServerDictionary"; }
    const PropertyTable& Properties() const override;

    int LanguageCount() override;
    void LanguageData(int index, TQoLanguage& language) override;
    int LocaleCount() override;
    void LocaleData(int index, TQoLocale& locale) override;
    int TranslationCount() override;

    /// Logs in and opens `RemoteDictionaryName`; a failure logs out again.
    void Open() override;
    void Close() override;

    /// A text that the protocol cannot carry is not found.
    bool GetTranslation(std::string_view native, std::string& translation) override;
    bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                               std::string& translation) override;
    void TranslateList(std::span<TQoTranslation> rows) override;
    TQoTranslationMode GetTranslationMode() override { return TranslationMode; }

    /// A session without an open dictionary. A login that the server refuses stays connected until `Logout`.
    void Login();
    void Logout();

    /// Appends the three fields of each of the server's dictionaries to the lists that are given, and counts them.
    int GetDictionaries(TStrings* names, TStrings* seconds = nullptr, TStrings* thirds = nullptr);

    /// A host name or a dotted address.
    const std::string& Address() const;
    void SetAddress(const std::string& address);
    int Port() const { return m_connection.Socket.Port; }
    void SetPort(int port) { m_connection.Socket.Port = port; }

    /// What the server answered to the last login.
    std::uint8_t UserType() const { return m_userType; }

    int CodePage = kWesternCodePage;
    std::string UserName;
    std::string Password;
    std::string RemoteDictionaryName;
    int Timeout = kDefaultTimeout;  ///< in milliseconds
    TQoTranslationMode TranslationMode = qotmMultiple;

protected:
    void Reload(bool languageChanged, bool localeChanged) override;

private:
    static constexpr int kDefaultTimeout = 5000;

    void Connect();
    void SendLogin();
    void SendOpen();
    bool Lookup(std::string_view command, std::initializer_list<std::string_view> fields, std::string& translation);

    LxtpReply SendCommand(std::string_view request);

    /// Gives the payload. Any status but OK raises, with `failure` or else the status's own text.
    std::string SendCommandChecked(std::string_view request, const std::string& failure = {});

    LxtpConnection m_connection;
    std::uint8_t m_userType = 0;
};

}  // namespace lingotrove
