#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace lingotrove {

class TPersistent;
class TReader;
class TStream;
class TWriter;

/// Opens a stored component. Hosts keep these bytes in their saved forms; docs/formats.md describes them.
inline constexpr std::string_view kComponentSignature = "LTC1";

/// The byte that opens every stored value.
enum class ValueTag : std::uint8_t {
    ListEnd,
    ListBegin,
    Int8,
    Int16,
    Int32,
    False,
    True,
    ShortString,
    LongString,
    RawData,
};

/// A reader or a writer as `TPersistent::DefineProperties` sees it. `hasData` matters to a writer only.
class TFiler {
public:
    virtual ~TFiler() = default;

    virtual bool IsWriting() const = 0;

    /// While writing only what differs from another object: that object.
    virtual TPersistent* Ancestor() const { return nullptr; }

    /// A property that is one value, which can be a list. Without `write` it is only ever read.
    virtual void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                                const std::function<void(TWriter&)>& write, bool hasData) = 0;

    /// A property whose bytes only the object understands.
    void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                              const std::function<void(TStream&)>& write, bool hasData);
};

}  // namespace lingotrove
