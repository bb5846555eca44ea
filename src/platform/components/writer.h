#pragma once

#include <string>
#include <string_view>

#include "platform/components/filer.h"

namespace lingotrove {

class TComponent;
struct PropertyInfo;

/// Writes values and components in the encoding that `TReader` reads.
class TWriter final : public TFiler {
public:
    /// Writes the class, the name and the properties. With an ancestor of the same class, a property is left out
    /// when it equals the ancestor's, instead of when it has its default.
    void WriteComponent(TComponent& component, TComponent* ancestor = nullptr);

    void WriteListBegin() { WriteTag(ValueTag::ListBegin); }
    void WriteListEnd() { WriteTag(ValueTag::ListEnd); }
    void WriteBoolean(bool value) { WriteTag(value ? ValueTag::True : ValueTag::False); }
    void WriteChar(char value) { WriteString({&value, 1}); }
    void WriteInteger(int value);
    void WriteString(std::string_view value);
    void WriteRawData(std::string_view bytes);
    /// Writes again, byte for byte, the encoding of whole values that a reader has passed over.
    void WriteEncoded(std::string_view values) { m_bytes += values; }

    /// Everything written so far.
    const std::string& Bytes() const { return m_bytes; }

    bool IsWriting() const override { return true; }
    TPersistent* Ancestor() const override { return m_ancestor; }
    void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                        const std::function<void(TWriter&)>& write, bool hasData) override;

private:
    void WriteTag(ValueTag tag) { m_bytes += static_cast<char>(tag); }
    void WriteProperties(TPersistent& object);
    void WriteProperty(TPersistent& object, const PropertyInfo& property);
    void WriteObjectProperty(TPersistent& object, const PropertyInfo& property);
    void WriteOrdinal(const PropertyInfo& property, int value);

    std::string m_bytes;
    std::string m_path;  ///< leads to the object being written: empty, or names that each end in a dot
    TPersistent* m_ancestor = nullptr;
};

}  // namespace lingotrove
