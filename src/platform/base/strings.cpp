/*
 * Builds searching, name=value access and whole-text transfer on the few virtual calls that a
 * concrete list supplies. Searches run from the front and stop at the first match, comparing text
 * by the user's locale. Loading a file goes through `SetText`, which replaces all lines inside one
 * `Update`; saving writes what `Text` joins.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <utility>

#include "platform/base/streams.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

int FirstIndex(int count, std::predicate<int> auto matches) {
    for (int index = 0; index < count; ++index) {
        if (matches(index)) {
            return index;
        }
    }
    return -1;
}

}  // namespace

int TStrings::Add(std::string_view text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::AddObject(std::string_view text, int object) {
    // The number goes to the index that `Add` reports, since a sorted list may place the line
    // anywhere. If it ignored a duplicate, the line already there gets the number.
    const int index = Add(text);
    PutObject(index, object);
    return index;
}

int TStrings::IndexOf(std::string_view text) const {
    return FirstIndex(Count(), [&](int index) { return AnsiCompareText(Get(index), text) == 0; });
}

int TStrings::IndexOfObject(int object) const {
    return FirstIndex(Count(), [&](int index) { return Object(index) == object; });
}

int TStrings::IndexOfName(std::string_view name) const {
    return FirstIndex(Count(), [&](int index) {
        const std::string line = Get(index);
        const std::size_t equals = line.find('=');
        // A line without '=' has no name and is passed over, even if its whole text equals `name`.
        return equals != std::string::npos && AnsiCompareText(line.substr(0, equals), name) == 0;
    });
}

std::string TStrings::Value(std::string_view name) const {
    const int index = IndexOfName(name);
    if (index < 0) {
        return {};
    }
    const std::string line = Get(index);
    // Only the first '=' divides the line, so "a=b=c" gives "b=c" for "a".
    return line.substr(line.find('=') + 1);
}

void TStrings::SetValue(std::string_view name, std::string_view value) {
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) {
            Delete(index);
        }
        return;
    }

    const std::string line = std::string(name).append("=").append(value);
    if (index >= 0) {
        Put(index, line);
    } else {
        Add(line);
    }
}

std::vector<std::string> TStrings::Lines() const {
    std::vector<std::string> lines;
    for (int index = 0, count = Count(); index < count; ++index) {
        lines.push_back(Get(index));
    }
    return lines;
}

std::string TStrings::Text() const {
    std::string text;
    for (const std::string& line : Lines()) {
        text.append(line).append("\r\n");
    }
    return text;
}

void TStrings::SetText(std::string_view text) {
    // The numbers are copied along with the lines, because `Clear` drops both and a refused line
    // must bring both back.
    std::vector<std::pair<std::string, int>> before;
    for (int index = 0, count = Count(); index < count; ++index) {
        before.emplace_back(Get(index), Object(index));
    }
    Update([&] {
        try {
            Clear();
            while (!text.empty()) {
                const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
                Add(text.substr(0, end));
                text.remove_prefix(end);
                // CR LF goes as one line end, so "a\r\n\nb" gives "a", "" and "b". A line end that
                // closes the text adds no empty line after it.
                text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
            }
        } catch (...) {
            // A line that the list refuses leaves it with the lines that it had.
            Clear();
            for (const auto& [line, object] : before) {
                AddObject(line, object);
            }
            throw;
        }
    });
}

void TStrings::LoadFromFile(const std::string& fileName) {
    // The whole file is read before `SetText` starts, so a failure to open or read it leaves the
    // list untouched.
    SetText(TFileStream(fileName, FileMode::ReadShared).ReadToEnd());
}

void TStrings::SaveToFile(const std::string& fileName) const {
    TFileStream(fileName, FileMode::Create).Write(Text());
}

void TStrings::BeginUpdate() {
    // Updates may nest: as the count goes 0, 1, 2, 1, 0, `SetUpdating` is called only on leaving 0
    // and on returning to it.
    if (m_updates == 0) {
        SetUpdating(true);
    }
    ++m_updates;
}

void TStrings::EndUpdate() {
    if (--m_updates == 0) {
        SetUpdating(false);
    }
}

}  // namespace lingotrove
