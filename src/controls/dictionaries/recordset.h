#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "activex/automation/variant.h"
#include "backends/odbc/table_rows.h"

namespace lingotrove {

/// The field collection of a recordset, which shows its current record. What cannot be read is empty or 0.
class RecordFields final : public TableRow {
public:
    explicit RecordFields(ComPtr<IDispatch> recordset);

    bool Exist() const { return m_fields != nullptr; }
    std::string Name(int column) const;

    int ColumnCount() override;
    std::string Text(int column) override;
    int Integer(int column) override;

private:
    ComPtr<IDispatch> Field(int column) const;

    ComPtr<IDispatch> m_recordset;  ///< which closes, fields and all, with its last reference
    ComPtr<IDispatch> m_fields;
};

/// A recordset of the host, reached by the names of its members. It may be absent, and a call that fails only gives
/// nothing. The host may replace it during any call, so each operation stays with the object that it began with.
class Recordset {
public:
    const ComPtr<IDispatch>& Object() const { return m_object; }
    void SetObject(ComPtr<IDispatch> object) { m_object = std::move(object); }

    /// Has the next search ask the recordset anew how it is searched.
    void ForgetKind() { m_kind = Kind::Unknown; }

    int GetRecordCount() const;

    /// The fields of a record, counted from 0.
    std::optional<RecordFields> MoveToRecord(int index) const;

    /// Looks for the record whose first column holds `key`, and gives its fields.
    std::optional<RecordFields> Find(std::string_view key);

private:
    /// A table is searched by its index, and anything else by criteria.
    enum class Kind { Unknown, Table, Other };

    bool Search(IDispatch* object, const RecordFields& fields, std::string_view key);

    ComPtr<IDispatch> m_object;
    Kind m_kind = Kind::Unknown;
};

}  // namespace lingotrove
