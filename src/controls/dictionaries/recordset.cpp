#include "controls/dictionaries/recordset.h"

#include "activex/automation/late_binding.h"

namespace lingotrove {
namespace {

/// The `Type` of a table-type recordset.
constexpr int kTableType = 1;

std::string Criteria(const std::string& column, std::string_view value) {
    std::string criteria = column + " = '";
    for (const char character : value) {
        criteria.append(character == '\'' ? 2 : 1, character);
    }
    return criteria + '\'';
}

}  // namespace

RecordFields::RecordFields(ComPtr<IDispatch> recordset)
    : m_recordset(std::move(recordset)), m_fields(DispGetObject(m_recordset.Get(), "Fields")) {}

std::string RecordFields::Name(int column) const {
    return DispGet<std::string>(Field(column).Get(), "Name").value_or("");
}

int RecordFields::ColumnCount() {
    return DispGet<int>(m_fields.Get(), "Count").value_or(0);
}

std::string RecordFields::Text(int column) {
    return DispGet<std::string>(Field(column).Get(), "Value").value_or("");
}

int RecordFields::Integer(int column) {
    return DispGet<int>(Field(column).Get(), "Value").value_or(0);
}

ComPtr<IDispatch> RecordFields::Field(int column) const {
    return DispGetObject(m_fields.Get(), "Item", {column});
}

int Recordset::GetRecordCount() const {
    // A recordset knows its count only when it has been to its end, and an empty one has none to go to.
    const ComPtr<IDispatch> object = m_object;
    return SUCCEEDED(DispCall(object.Get(), "MoveLast")) ? DispGet<int>(object.Get(), "RecordCount").value_or(0) : 0;
}

std::optional<RecordFields> Recordset::MoveToRecord(int index) const {
    const ComPtr<IDispatch> object = m_object;
    if (FAILED(DispCall(object.Get(), "MoveFirst")) || FAILED(DispCall(object.Get(), "Move", {index}))) {
        return std::nullopt;
    }
    const RecordFields fields(object);
    return fields.Exist() ? std::optional(fields) : std::nullopt;
}

std::optional<RecordFields> Recordset::Find(std::string_view key) {
    const ComPtr<IDispatch> object = m_object;
    const RecordFields fields(object);
    const bool found = Search(object.Get(), fields, key) && !DispGet<bool>(object.Get(), "NoMatch").value_or(true);
    return found ? std::optional(fields) : std::nullopt;
}

/// Tells whether the recordset has searched, whatever it found.
bool Recordset::Search(IDispatch* object, const RecordFields& fields, std::string_view key) {
    if (m_kind == Kind::Unknown) {
        m_kind = DispGet<int>(object, "Type") == kTableType ? Kind::Table : Kind::Other;
    }
    if (m_kind == Kind::Other) {
        const std::string column = fields.Name(0);
        if (column.empty()) {
            return false;
        }
        if (SUCCEEDED(DispCall(object, "FindFirst", {Criteria(column, key)}))) {
            return true;
        }
        m_kind = Kind::Table;
    }
    return SUCCEEDED(DispCall(object, "Seek", {"=", key}));
}

}  // namespace lingotrove
