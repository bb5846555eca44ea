/*
 * Stands in for a database recordset, with rows held in memory and members that a control finds by
 * name. The constructor registers those members. Moves and searches set one shared position, and
 * the fields read the row at that position. Searches notes the text of each search for tests to
 * compare.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "end_to_end/environment.h"

namespace lingotrove::test {

using Row = std::vector<Value>;

/// A recordset as a data-access library makes it. Type 1 has `Seek`, and the others have `FindFirst`.
class Recordset final : public Scriptable {
public:
    // The type also picks the search method, so a recordset has Seek or FindFirst and never both.
    explicit Recordset(std::vector<Row> rows, int type = 2) : m_rows(std::move(rows)) {
        Field("Type", type);
        Method("MoveFirst", [this] { MoveTo(0); });
        // With no rows, size() - 1 wraps round to the largest number, which MoveTo refuses.
        Method("MoveLast", [this] { MoveTo(m_rows.size() - 1); });
        // The offset may be negative: from row 2, -1 leads to row 1, while from row 0 it wraps
        // round to a huge position and is refused.
        Method("Move", [this](const Arguments& arguments) { MoveTo(m_position + arguments[0].Int()); });
        // Counts the rows reached so far, not those that exist. Of three rows it reports 1 until
        // MoveLast has run, so a reader has to go to the end first.
        Property("RecordCount", [this] { return m_farthest + 1; });
        Property("NoMatch", [this] { return m_position >= m_rows.size(); });
        Property("Fields", [this] { return Fields(); });
        if (type == 1) {
            Method("Seek", [this](const Arguments& arguments) {
                Search(arguments[0].Text() + arguments[1].Text(), [](const std::string& key) { return '=' + key; });
            });
        } else {
            Method("FindFirst", [this](const Arguments& arguments) {
                Search(arguments[0].Text(), [](const std::string& key) { return "Column0 = '" + key + "'"; });
            });
        }
    }

    std::vector<std::string> Searches;

private:
    void MoveTo(std::size_t position) {
        // Checked before anything is stored, so a refused move leaves the position where it was.
        Check(position < m_rows.size() ? S_OK : E_FAIL);
        m_position = position;
        m_farthest = std::max(m_farthest, position);
    }

    // Spells out for each row the search that would find it and compares that with the wanted
    // text. The spelling doubles no quotes, so rows meant for FindFirst need keys without any.
    // When nothing matches, the position is the number of rows, which NoMatch reports.
    void Search(const std::string& wanted, std::string (*spell)(const std::string&)) {
        Searches.push_back(wanted);
        m_position =
            std::ranges::find(m_rows, wanted, [&](const Row& row) { return spell(row[0].Text()); }) - m_rows.begin();
    }

    Value Fields() {
        const auto fields = Make<Scriptable>();
        fields->Property("Count", [this] { return m_rows.at(0).size(); });
        fields->Method("Item", [this](const Arguments& arguments) {
            const int column = arguments[0].Int();
            const auto field = Make<Scriptable>();
            field->Field("Name", "Column" + std::to_string(column));
            // Looks up the row when the value is read, so a field that a caller keeps follows
            // later moves. After a failed search at() throws.
            field->Property("Value", [this, column] { return m_rows.at(m_position).at(column); });
            return field;
        });
        return fields;
    }

    std::vector<Row> m_rows;
    std::size_t m_position = 0;
    std::size_t m_farthest = 0;
};

}  // namespace lingotrove::test
