#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activex/host/property_path.h"

namespace lingotrove {

class TStream;

/// The targets table: for each type of control in a host, the paths to its texts. docs/formats.md describes its file
/// and the record form in which a control stores it.
class TOlePropertyManager {
public:
    struct Section {
        std::string TypeName;
        std::vector<PropertyPath> Paths;
    };

    const std::vector<Section>& Sections() const { return m_sections; }

    /// The first section of a type, without regard to case; null when there is none.
    const Section* Find(std::string_view typeName) const;

    /// Gives the path's index in its section, or -1 and changes nothing when there is no type name or no path.
    int Add(std::string_view typeName, std::string_view pathText);

    /// Gives the number of paths left, or -1 when there is no such section. A section goes with its last path.
    int Delete(std::string_view typeName, int index);

    /// Does not change `Failed`.
    void Clear();

    /// A missing or damaged table leaves this one empty. A file that is there but cannot be opened raises.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(TStream& stream);

    /// The file that was there becomes "QOTARGET.BAK" in its folder. After a failure, which raises, it is still there.
    void SaveToFile(const std::string& fileName) const;
    void SaveToStream(TStream& stream) const;

    /// True until a table has been read.
    bool Failed() const { return m_failed; }

    /// The file that was read last, if any.
    const std::string& FileName() const { return m_fileName; }

private:
    /// Gives the next line, or nothing at the end.
    using LineSource = std::function<std::optional<std::string>()>;

    void ReadTable(const LineSource& nextLine);
    void ReadSections(const LineSource& nextLine);
    std::vector<std::string> Lines(bool forFile) const;
    std::vector<Section>::iterator PlaceOf(std::string_view typeName);

    std::vector<Section> m_sections;
    std::string m_fileName;
    bool m_failed = true;
};

}  // namespace lingotrove
