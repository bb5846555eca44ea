#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/persistent.h"

namespace lingotrove {

class TReader;
class TWriter;

/// Stored as its number.
enum class TargetKind : std::uint8_t { Inclusion, Exclusion };

struct TQoTargetProperty {
    std::string ClassName;     ///< empty for every class
    std::string PropertyName;  ///< empty for every property of the class
    TargetKind Kind = TargetKind::Inclusion;

    /// Names compare without regard to case; a class never stands for those derived from it.
    bool Matches(std::string_view className, std::string_view propertyName) const;

    friend bool operator==(const TQoTargetProperty&, const TQoTargetProperty&) = default;
};

/// The properties that a translator translates. An exclusion holds over every inclusion.
class TQoTargetProperties final : public TPersistent {
public:
    std::string_view ClassName() const override { return "TQoTargetProperties"; }
    void DefineProperties(TFiler& filer) override;

    const std::vector<TQoTargetProperty>& Items() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }

    void Add(TQoTargetProperty item) { m_items.push_back(std::move(item)); }
    void Clear() { m_items.clear(); }
    void Assign(const TQoTargetProperties& source) { m_items = source.m_items; }

    /// The same items, in whatever order.
    bool Equals(const TQoTargetProperties& other) const;

    bool IsExcluded(std::string_view className, std::string_view propertyName) const;
    bool IsTarget(std::string_view className, std::string_view propertyName) const;

    /// Whether the class is a target as a whole.
    bool IsClassTarget(std::string_view className) const;

    /// Joins the stored items to the present ones, so that an inherited form adds to its ancestor's list.
    void ReadTargetsData(TReader& reader);

    /// Writes the items that `ancestor`, if there is one, lacks.
    void WriteTargetsData(TWriter& writer, const TQoTargetProperties* ancestor) const;

private:
    bool AnyMatches(TargetKind kind, std::string_view className, std::string_view propertyName) const;
    void ReadData(TReader& reader);

    std::vector<TQoTargetProperty> m_items;
};

}  // namespace lingotrove
