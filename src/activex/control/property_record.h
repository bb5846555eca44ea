#pragma once

#include <windows.h>

#include <objidl.h>

#include <string>
#include <string_view>

namespace lingotrove {

/// Writes a component's streamed data as one property record: a signature, the length, the data and padding to a
/// multiple of four bytes. Raises `EInOutError` when the stream does not take it all.
void WritePropertyRecord(IStream& stream, std::string_view data);

/// The data of the record at the stream's position, which is left where the record's save ended, behind the padding.
/// Raises `EReadError` for what is no record or ends early.
std::string ReadPropertyRecord(IStream& stream);

}  // namespace lingotrove
