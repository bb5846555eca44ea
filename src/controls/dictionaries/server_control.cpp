#include "controls/dictionaries/server_control.h"

#include "activex/automation/members.h"
#include "backends/server/server_dictionary.h"
#include "controls/dictionaries/value_lists.h"
#include "platform/forms/message_dialog.h"

namespace lingotrove {
namespace {

using Engine = TQoServerDictionary;

constexpr DISPID kRemoteDictionaryNameId = 181;

}  // namespace

std::optional<PredefinedValues> TQoServerDictionaryOCX::GetPredefinedStrings(DISPID id) {
    if (id != kRemoteDictionaryNameId) {
        return TQoDictionaryOCX::GetPredefinedStrings(id);
    }
    // A property browser has no way to say why a login failed.
    try {
        return QoListRemoteDictionaries(Dispatch().Component<Engine>());
    } catch (const Exception& error) {
        MessageDlg(error.what(), mtError, {mbOK});
        return PredefinedValues();
    }
}

void TQoServerDictionaryOCX::CreateComponent() {
    MakeDictionary<Engine>();
}

const MemberTable& TQoServerDictionaryDispatch::Members() const {
    static const MemberTable table = TQoDictionaryDispatch::Members().With<TQoServerDictionaryDispatch>({
        Property(75, &Engine::Address, &Engine::SetAddress),
        Property(76, &Engine::UserName),
        Property(77, &HiddenPassword, &Engine::Password),
        Property(79, &Engine::Port, &Engine::SetPort),
        Property(80, &Engine::Timeout),
        Method(81, &Engine::Login),
        Method(82, &Engine::Logout),
        Method(83, &Engine::UserType),
        Property(kRemoteDictionaryNameId, &Engine::RemoteDictionaryName),
    });
    return table;
}

TQoServerDictionary& TQoServerDictionaryDispatch::Subject() const {
    return Component<Engine>();
}

}  // namespace lingotrove
