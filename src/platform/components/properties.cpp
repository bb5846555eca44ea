#include "platform/components/properties.h"

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

const PropertyInfo& SetProperty(const TPersistent& object, std::string_view name) {
    const PropertyInfo* property = object.Properties().Find(name);
    if (!property || property->Kind != PropertyKind::Set) {
        throw EInvalidOperation(std::string(object.ClassName()).append(" has no set property ").append(name));
    }
    return *property;
}

}  // namespace

PropertyTable PropertyTable::With(std::initializer_list<PropertyInfo> own) const {
    PropertyTable table = *this;
    for (const PropertyInfo& property : own) {
        const auto declared = std::ranges::find(table.m_properties, property.Name, &PropertyInfo::Name);
        if (declared != table.m_properties.end()) {
            *declared = property;
        } else {
            table.m_properties.push_back(property);
        }
    }
    return table;
}

const PropertyInfo* PropertyTable::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(m_properties, [&](const auto& each) { return SameText(each.Name, name); });
    return found != m_properties.end() ? &*found : nullptr;
}

int GetSetPropValue(TPersistent& object, std::string_view name) {
    return SetProperty(object, name).GetOrdinal(object);
}

void SetSetPropValue(TPersistent& object, std::string_view name, int bits) {
    SetProperty(object, name).Set(object, bits);
}

std::span<const char* const> GetSetPropMembers(const TPersistent& object, std::string_view name) {
    return SetProperty(object, name).MemberNames;
}

std::string GetSetPropAsString(TPersistent& object, std::string_view name) {
    std::string members;
    unsigned bits = GetSetPropValue(object, name);
    for (const char* member : GetSetPropMembers(object, name)) {
        if (bits & 1) {
            members.append(members.empty() ? "" : ", ").append(member);
        }
        bits >>= 1;
    }
    return "[" + members + "]";
}

}  // namespace lingotrove
