#include "engine/translator/targets.h"

#include <algorithm>

#include "engine/errors.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"

namespace lingotrove {
namespace {

constexpr int kTargetsDataVersion = 1;

TQoTargetProperty ReadNames(TReader& reader) {
    TQoTargetProperty item;
    item.ClassName = reader.ReadString();
    item.PropertyName = reader.ReadString();
    return item;
}

}  // namespace

bool TQoTargetProperty::Matches(std::string_view className, std::string_view propertyName) const {
    if (ClassName.empty()) {
        return !PropertyName.empty() && SameText(PropertyName, propertyName);
    }
    return SameText(ClassName, className) && (PropertyName.empty() || SameText(PropertyName, propertyName));
}

void TQoTargetProperties::DefineProperties(TFiler& filer) {
    const auto read = [this](TReader& reader) { ReadData(reader); };
    filer.DefineProperty("Data", read, nullptr, false);
}

bool TQoTargetProperties::Equals(const TQoTargetProperties& other) const {
    return m_items.size() == other.m_items.size() &&
           std::ranges::all_of(m_items, [&](const auto& item) { return Contains(other.m_items, item); });
}

bool TQoTargetProperties::IsExcluded(std::string_view className, std::string_view propertyName) const {
    return AnyMatches(TargetKind::Exclusion, className, propertyName);
}

bool TQoTargetProperties::IsTarget(std::string_view className, std::string_view propertyName) const {
    return !IsExcluded(className, propertyName) && AnyMatches(TargetKind::Inclusion, className, propertyName);
}

bool TQoTargetProperties::IsClassTarget(std::string_view className) const {
    // Only an item for the whole class matches a property without a name.
    return IsTarget(className, {});
}

void TQoTargetProperties::ReadTargetsData(TReader& reader) {
    reader.ReadListBegin();
    if (const int version = reader.ReadInteger(); version > kTargetsDataVersion) {
        throw EQoLingo("Unknown target properties data version: " + std::to_string(version));
    }
    for (int count = reader.ReadCount(); count > 0; --count) {
        reader.ReadListBegin();
        TQoTargetProperty item = ReadNames(reader);
        item.Kind = static_cast<TargetKind>(reader.ReadInteger());
        reader.ReadListEnd();
        if (!Contains(m_items, item)) {
            Add(std::move(item));
        }
    }
    reader.ReadListEnd();
}

void TQoTargetProperties::WriteTargetsData(TWriter& writer, const TQoTargetProperties* ancestor) const {
    std::vector<TQoTargetProperty> items = m_items;
    if (ancestor) {
        std::erase_if(items, [&](const auto& item) { return Contains(ancestor->m_items, item); });
    }

    writer.WriteListBegin();
    writer.WriteInteger(kTargetsDataVersion);
    writer.WriteInteger(static_cast<int>(items.size()));
    for (const TQoTargetProperty& item : items) {
        writer.WriteListBegin();
        writer.WriteString(item.ClassName);
        writer.WriteString(item.PropertyName);
        writer.WriteInteger(static_cast<int>(item.Kind));
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
}

bool TQoTargetProperties::AnyMatches(TargetKind kind, std::string_view className, std::string_view propertyName) const {
    return std::ranges::any_of(
        m_items, [&](const auto& item) { return item.Kind == kind && item.Matches(className, propertyName); });
}

void TQoTargetProperties::ReadData(TReader& reader) {
    Clear();
    reader.ReadListBegin();
    for (int count = reader.ReadCount(); count > 0; --count) {
        Add(ReadNames(reader));
    }
    reader.ReadListEnd();
}

}  // namespace lingotrove
