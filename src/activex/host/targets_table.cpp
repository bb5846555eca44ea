#include "activex/host/targets_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/base/date_format.h"
#include "platform/base/files.h"
#include "platform/base/lists.h"
#include "platform/base/streams.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

constexpr std::string_view kFormatStamp = "FORMAT=01.00";

/// Fewer bytes than this at the end of a table are no line, in either form.
constexpr std::size_t kShortestLine = 2;

std::optional<std::string> TakeTextLine(std::string_view& text) {
    if (text.size() < kShortestLine) {
        return std::nullopt;
    }
    const std::string line(text.substr(0, text.find('\r')));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return line;
}

std::optional<std::string> ReadRecordLine(TStream& stream) {
    if (stream.Remaining() < kShortestLine) {
        return std::nullopt;
    }
    std::uint16_t length = 0;
    stream.Read(&length, sizeof length);
    return stream.ReadBytes(length);
}

}  // namespace

const TOlePropertyManager::Section* TOlePropertyManager::Find(std::string_view typeName) const {
    const auto found = std::find_if(m_sections.begin(), m_sections.end(),
                                    [&](const Section& section) { return SameText(section.TypeName, typeName); });
    return found != m_sections.end() ? &*found : nullptr;
}

int TOlePropertyManager::Add(std::string_view typeName, std::string_view pathText) {
    PropertyPath path = ParsePath(pathText);
    if (typeName.empty() || !path) {
        return -1;
    }
    if (!Find(typeName)) {
        m_sections.push_back({std::string(typeName), {}});
    }
    std::vector<PropertyPath>& paths = PlaceOf(typeName)->Paths;
    paths.push_back(std::move(path));
    return static_cast<int>(paths.size()) - 1;
}

int TOlePropertyManager::Delete(std::string_view typeName, int index) {
    const auto section = PlaceOf(typeName);
    if (section == m_sections.end()) {
        return -1;
    }
    CheckIndex(index, section->Paths.size());
    section->Paths.erase(section->Paths.begin() + index);
    const int left = static_cast<int>(section->Paths.size());
    if (left == 0) {
        m_sections.erase(section);
    }
    return left;
}

void TOlePropertyManager::Clear() {
    m_sections.clear();
    m_fileName.clear();
}

void TOlePropertyManager::LoadFromFile(const std::string& fileName) {
    std::string name = fileName;  // the argument may be the very name that is cleared next
    Clear();
    if (FileExists(name)) {
        const std::string content = TFileStream(name, FileMode::ReadShared).ReadToEnd();
        ReadTable([text = std::string_view(content)]() mutable { return TakeTextLine(text); });
        m_fileName = std::move(name);
    }
}

void TOlePropertyManager::LoadFromStream(TStream& stream) {
    Clear();
    ReadTable([&] { return ReadRecordLine(stream); });
}

void TOlePropertyManager::SaveToFile(const std::string& fileName) const {
    if (fileName.empty()) {
        throw Exception("Trying to save translation table to undefined file");
    }
    std::string content;
    for (const std::string& line : Lines(true)) {
        content += line + "\r\n";
    }
    WriteFileWithBackup(fileName, content, ExtractFilePath(fileName) + "QOTARGET.BAK");
}

void TOlePropertyManager::SaveToStream(TStream& stream) const {
    for (const std::string& line : Lines(false)) {
        if (line.size() > std::numeric_limits<std::uint16_t>::max()) {
            throw ERangeError("A line of the targets table is too long to be stored");
        }
        stream.Write(BytesOf(static_cast<std::uint16_t>(line.size())) + line);
    }
}

void TOlePropertyManager::ReadTable(const LineSource& nextLine) {
    try {
        if (const std::string stamp = nextLine().value_or(""); stamp != kFormatStamp) {
            throw EReadError("Invalid format stamp in targets table: " + stamp);
        }
        ReadSections(nextLine);
        m_failed = false;
    } catch (const Exception&) {
        Clear();
    }
}

void TOlePropertyManager::ReadSections(const LineSource& nextLine) {
    while (const std::optional<std::string> read = nextLine()) {
        const std::string line = TabsToSpacesTrim(*read);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('=')) {
            m_sections.push_back({UpperCase(line.substr(1)), {}});
        } else if (m_sections.empty()) {
            throw EReadError("The targets table has a path ahead of its first section");
        } else if (PropertyPath path = ParsePath(line)) {
            m_sections.back().Paths.push_back(std::move(path));
        } else {
            return;
        }
    }
}

std::vector<std::string> TOlePropertyManager::Lines(bool forFile) const {
    std::vector<std::string> lines{std::string(kFormatStamp)};
    if (forFile) {
        lines.insert(lines.end(), {"#", "# Translation table for Lingotrove Visual Basic Edition",
                                   "# Created: " + DateTimeToStr(Now()), "#", ""});
    }
    for (const Section& section : m_sections) {
        lines.push_back("=" + section.TypeName);
        for (const PropertyPath& path : section.Paths) {
            lines.push_back(PropertyPathToString(*path));
        }
        if (forFile) {
            lines.emplace_back();
        }
    }
    return lines;
}

std::vector<TOlePropertyManager::Section>::iterator TOlePropertyManager::PlaceOf(std::string_view typeName) {
    const Section* const section = Find(typeName);
    return section ? m_sections.begin() + (section - m_sections.data()) : m_sections.end();
}

}  // namespace lingotrove
