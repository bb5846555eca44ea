#pragma once

#include <string>

#include "platform/components/reader.h"
#include "platform/components/writer.h"

namespace lingotrove::test {

/// Saves a component, loads that into another, and gives the saved bytes.
inline std::string SaveAndLoad(TComponent& saved, TComponent& loaded) {
    TWriter writer;
    writer.WriteComponent(saved, nullptr);
    TReader(writer.Bytes()).ReadComponent(loaded);
    return writer.Bytes();
}

}  // namespace lingotrove::test
