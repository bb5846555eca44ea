#include "platform/components/reader.h"

#include <algorithm>
#include <cstring>

#include "platform/base/errors.h"
#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/components/component.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

[[noreturn]] void FailAtEnd() {
    throw EReadError("Stream read error");
}

[[noreturn]] void FailOnValue() {
    throw EReadError("Invalid property value");
}

[[noreturn]] void FailOnName(std::string_view name) {
    throw EReadError("Property " + std::string(name) + " does not exist");
}

}  // namespace

void TReader::ReadComponent(TComponent& component) {
    if (Take(kComponentSignature.size()) != kComponentSignature) {
        throw EReadError("Invalid stream format");
    }
    if (!SameText(ReadString(), component.ClassName())) {
        throw EReadError("The stored component is not a " + std::string(component.ClassName()));
    }

    {
        component.m_state.Include(csLoading);
        component.m_state.Include(csReading);
        const ScopeExit read([&] {
            component.m_state.Exclude(csReading);
            component.m_state.Exclude(csLoading);
        });

        component.Loading();
        component.Name = ReadString();
        ReadListBegin();
        while (!EndOfList()) {
            ReadProperty(component, ReadString());
        }
        ReadListEnd();
    }
    component.Loaded();
}

bool TReader::ReadBoolean() {
    const ValueTag tag = ReadTag();
    if (tag != ValueTag::False && tag != ValueTag::True) {
        FailOnValue();
    }
    return tag == ValueTag::True;
}

char TReader::ReadChar() {
    const std::string_view text = ReadString();
    if (text.size() != 1) {
        FailOnValue();
    }
    return text.front();
}

int TReader::ReadInteger() {
    switch (ReadTag()) {
    case ValueTag::Int8:
        return TakeInteger<std::int8_t>();
    case ValueTag::Int16:
        return TakeInteger<std::int16_t>();
    case ValueTag::Int32:
        return TakeInteger<std::int32_t>();
    default:
        FailOnValue();
    }
}

std::string_view TReader::ReadString() {
    switch (ReadTag()) {
    case ValueTag::ShortString:
        return Take(TakeInteger<std::uint8_t>());
    case ValueTag::LongString:
        return Take(TakeInteger<std::uint32_t>());
    default:
        FailOnValue();
    }
}

std::string_view TReader::ReadRawData() {
    Expect(ValueTag::RawData);
    return Take(TakeInteger<std::uint32_t>());
}

int TReader::ReadCount() {
    const int count = ReadInteger();
    if (static_cast<std::size_t>(count) > m_rest.size()) {
        FailOnValue();
    }
    return count;
}

void TReader::DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                             const std::function<void(TWriter&)>& /*write*/, bool /*hasData*/) {
    if (SameText(name, m_wanted)) {
        m_wanted = {};
        read(*this);
    }
}

std::string_view TReader::Take(std::size_t count) {
    if (count > m_rest.size()) {
        FailAtEnd();
    }
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

template <typename Integer>
Integer TReader::TakeInteger() {
    Integer value = 0;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

ValueTag TReader::NextTag() const {
    if (m_rest.empty()) {
        FailAtEnd();
    }
    return static_cast<ValueTag>(m_rest.front());
}

ValueTag TReader::ReadTag() {
    return static_cast<ValueTag>(TakeInteger<std::uint8_t>());
}

void TReader::Expect(ValueTag tag) {
    if (ReadTag() != tag) {
        FailOnValue();
    }
}

void TReader::ReadProperty(TPersistent& object, std::string_view path) {
    const std::size_t dot = path.find('.');
    const PropertyInfo* property = object.Properties().Find(path.substr(0, dot));
    const bool isObject = property && property->Kind == PropertyKind::Object;

    if (isObject && dot != std::string_view::npos) {
        auto* inner = dynamic_cast<TPersistent*>(property->GetObjectValue(object));
        if (!inner || dynamic_cast<TComponent*>(inner)) {
            FailOnName(path);
        }
        ReadProperty(*inner, path.substr(dot + 1));
    } else if (isObject || dot != std::string_view::npos || path.empty()) {
        FailOnName(path);
    } else if (!property) {
        m_wanted = path;
        object.DefineProperties(*this);
        if (!m_wanted.empty()) {
            FailOnName(path);
        }
    } else if (property->Kind == PropertyKind::String) {
        property->Set(object, std::string(ReadString()));
    } else {
        property->Set(object, ReadOrdinal(*property));
    }
}

int TReader::ReadOrdinal(const PropertyInfo& property) {
    switch (property.Kind) {
    case PropertyKind::Boolean:
        return ReadBoolean();
    case PropertyKind::Char:
        return ReadChar();
    case PropertyKind::Enumeration:
        return NextTag() == ValueTag::ShortString ? ReadMember(property) : ReadInteger();
    case PropertyKind::Set: {
        unsigned bits = 0;
        ReadListBegin();
        while (!EndOfList()) {
            bits |= 1U << ReadMember(property);
        }
        ReadListEnd();
        return static_cast<int>(bits);
    }
    default:
        return ReadInteger();
    }
}

int TReader::ReadMember(const PropertyInfo& property) {
    const auto found = std::ranges::find(property.MemberNames, ReadString());
    if (found == property.MemberNames.end()) {
        FailOnValue();
    }
    return static_cast<int>(found - property.MemberNames.begin());
}

}  // namespace lingotrove
