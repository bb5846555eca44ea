#pragma once

#include <cstddef>
#include <string_view>

#include "platform/components/filer.h"

namespace lingotrove {

class TComponent;
struct PropertyInfo;

/// Reads what `TWriter` wrote, in place: the data must outlive the reader and the views it hands out.
/// Data that ends early or holds another kind of value than the one asked for raises `EReadError`.
class TReader final : public TFiler {
public:
    explicit TReader(std::string_view data) : m_rest(data) {}

    /// Reads into an existing component of the stored class. Properties that were not stored keep their values.
    void ReadComponent(TComponent& component);

    void ReadListBegin() { Expect(ValueTag::ListBegin); }
    void ReadListEnd() { Expect(ValueTag::ListEnd); }
    bool EndOfList() const { return NextTag() == ValueTag::ListEnd; }

    bool ReadBoolean();
    char ReadChar();
    int ReadInteger();
    std::string_view ReadString();
    std::string_view ReadRawData();

    /// An integer that counts values still to come, and so cannot be more than the bytes that are left.
    int ReadCount();

    /// The data that has not been read yet.
    std::string_view Rest() const { return m_rest; }

    bool IsWriting() const override { return false; }
    void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                        const std::function<void(TWriter&)>& write, bool hasData) override;

private:
    std::string_view Take(std::size_t count);
    template <typename Integer>
    Integer TakeInteger();
    ValueTag NextTag() const;
    ValueTag ReadTag();
    void Expect(ValueTag tag);

    void ReadProperty(TPersistent& object, std::string_view path);
    int ReadOrdinal(const PropertyInfo& property);
    int ReadMember(const PropertyInfo& property);

    std::string_view m_rest;
    std::string_view m_wanted;  ///< the defined property that comes next; empty once its object has read it
};

}  // namespace lingotrove
