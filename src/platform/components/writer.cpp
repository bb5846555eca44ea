#include "platform/components/writer.h"

#include <utility>

#include "platform/base/scope.h"
#include "platform/base/streams.h"
#include "platform/components/component.h"
#include "platform/components/properties.h"

namespace lingotrove {

void TWriter::WriteComponent(TComponent& component, TComponent* ancestor) {
    const ScopedValue comparing(m_ancestor, ancestor);
    component.m_state.Include(csWriting);
    const ScopeExit written([&] { component.m_state.Exclude(csWriting); });

    m_bytes += kComponentSignature;
    WriteString(component.ClassName());
    WriteString(component.Name);
    WriteListBegin();
    WriteProperties(component);
    WriteListEnd();
}

void TWriter::WriteInteger(int value) {
    if (std::in_range<std::int8_t>(value)) {
        WriteTag(ValueTag::Int8);
        m_bytes += BytesOf(static_cast<std::int8_t>(value));
    } else if (std::in_range<std::int16_t>(value)) {
        WriteTag(ValueTag::Int16);
        m_bytes += BytesOf(static_cast<std::int16_t>(value));
    } else {
        WriteTag(ValueTag::Int32);
        m_bytes += BytesOf<std::int32_t>(value);
    }
}

void TWriter::WriteString(std::string_view value) {
    if (std::in_range<std::uint8_t>(value.size())) {
        WriteTag(ValueTag::ShortString);
        m_bytes += BytesOf(static_cast<std::uint8_t>(value.size()));
    } else {
        WriteTag(ValueTag::LongString);
        m_bytes += BytesOf<std::uint32_t>(value.size());
    }
    m_bytes += value;
}

void TWriter::WriteRawData(std::string_view bytes) {
    WriteTag(ValueTag::RawData);
    m_bytes += BytesOf<std::uint32_t>(bytes.size());
    m_bytes += bytes;
}

void TWriter::DefineProperty(std::string_view name, const std::function<void(TReader&)>& /*read*/,
                             const std::function<void(TWriter&)>& write, bool hasData) {
    if (hasData && write) {
        WriteString(m_path + std::string(name));
        write(*this);
    }
}

void TWriter::WriteProperties(TPersistent& object) {
    for (const PropertyInfo& property : object.Properties()) {
        if (!property.Stored) {
            continue;
        }
        if (property.Kind == PropertyKind::Object) {
            WriteObjectProperty(object, property);
        } else {
            WriteProperty(object, property);
        }
    }
    object.DefineProperties(*this);
}

void TWriter::WriteProperty(TPersistent& object, const PropertyInfo& property) {
    const PropertyValue value = property.Get(object);
    if (value == (m_ancestor ? property.Get(*m_ancestor) : property.DefaultValue)) {
        return;
    }

    WriteString(m_path + std::string(property.Name));
    if (property.Kind == PropertyKind::String) {
        WriteString(std::get<std::string>(value));
    } else {
        WriteOrdinal(property, std::get<int>(value));
    }
}

void TWriter::WriteObjectProperty(TPersistent& object, const PropertyInfo& property) {
    // Another component is only referred to; it is not a piece of this one.
    auto* inner = dynamic_cast<TPersistent*>(property.GetObjectValue(object));
    if (!inner || dynamic_cast<TComponent*>(inner)) {
        return;
    }
    TObject* innerAncestor = m_ancestor ? property.GetObjectValue(*m_ancestor) : nullptr;
    const ScopedValue comparing(m_ancestor, dynamic_cast<TPersistent*>(innerAncestor));
    const ScopedValue inside(m_path, m_path + std::string(property.Name) + ".");
    WriteProperties(*inner);
}

void TWriter::WriteOrdinal(const PropertyInfo& property, int value) {
    const auto& names = property.MemberNames;
    if (property.Kind == PropertyKind::Boolean) {
        WriteBoolean(value != 0);
    } else if (property.Kind == PropertyKind::Char) {
        WriteChar(static_cast<char>(value));
    } else if (property.Kind == PropertyKind::Set) {
        WriteListBegin();
        for (std::size_t ordinal = 0; ordinal < names.size(); ++ordinal) {
            if (value & (1U << ordinal)) {
                WriteString(names[ordinal]);
            }
        }
        WriteListEnd();
    } else if (static_cast<std::size_t>(value) < names.size()) {
        WriteString(names[value]);
    } else {
        // A host can put any number into an enumeration, and gets it back.
        WriteInteger(value);
    }
}

}  // namespace lingotrove
