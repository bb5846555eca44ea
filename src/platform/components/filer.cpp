#include "platform/components/filer.h"

#include "platform/base/streams.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"

namespace lingotrove {

void TFiler::DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                                  const std::function<void(TStream&)>& write, bool hasData) {
    const auto readValue = [&](TReader& reader) {
        TMemoryStream stream{std::string(reader.ReadRawData())};
        read(stream);
    };
    const auto writeValue = [&](TWriter& writer) {
        TMemoryStream stream;
        write(stream);
        writer.WriteRawData(stream.Bytes());
    };
    DefineProperty(name, readValue, writeValue, hasData);
}

}  // namespace lingotrove
