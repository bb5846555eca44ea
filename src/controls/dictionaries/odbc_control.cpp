#include "controls/dictionaries/odbc_control.h"

#include "activex/automation/members.h"
#include "backends/odbc/odbc_dictionary.h"
#include "controls/dictionaries/value_lists.h"

namespace lingotrove {
namespace {

using Engine = TQoODBCDictionary;

constexpr DISPID kDataSourceId = 55;
constexpr DISPID kTableNameId = 105;
constexpr DISPID kLanguageTableNameId = 106;
constexpr DISPID kLocaleTableNameId = 107;

}  // namespace

std::optional<PredefinedValues> TQoODBCDictionaryOCX::GetPredefinedStrings(DISPID id) {
    switch (id) {
    case kDataSourceId:
        return QoListODBCDataSources();
    case kTableNameId:
    case kLanguageTableNameId:
    case kLocaleTableNameId:
        return QoListODBCTables(Dispatch().Component<Engine>());
    default:
        return TQoDictionaryOCX::GetPredefinedStrings(id);
    }
}

void TQoODBCDictionaryOCX::CreateComponent() {
    QoInitODBCEnvironment();
    MakeDictionary<Engine>();
}

const MemberTable& TQoODBCDictionaryDispatch::Members() const {
    static const MemberTable table = TQoDictionaryDispatch::Members().With<TQoODBCDictionaryDispatch>({
        Property(kDataSourceId, &Engine::DataSource, &Engine::SetDataSource),
        Property(76, &Engine::UserName, &Engine::SetUserName),
        Property(77, &HiddenPassword, &Engine::SetPassword),
        Property(kTableNameId, &Engine::TableName, &Engine::SetTableName),
        Property(kLanguageTableNameId, &Engine::LanguageTableName, &Engine::SetLanguageTableName),
        Property(kLocaleTableNameId, &Engine::LocaleTableName, &Engine::SetLocaleTableName),
    });
    return table;
}

TQoODBCDictionary& TQoODBCDictionaryDispatch::Subject() const {
    return Component<Engine>();
}

}  // namespace lingotrove
