#pragma once

#include <string>

#include "activex/server/register_table.h"

namespace lingotrove {

/// The name of the clipboard format in which a control's stored state travels, and the user type of its storages.
inline constexpr char kPropsetFormatName[] = "{FB8F0821-0164-101B-84ED-08002B2EC713}";

/// An identifier as the registry spells it: upper case, between braces.
std::string GUIDToString(REFGUID guid);

/// These attempt every key of a class under HKEY_CLASSES_ROOT, and tell whether all went well.
bool WriteClassKeys(const TOleRegisterEntry& control);
bool WriteClassKeys(const TPropertyPageRegisterEntry& page);
bool DeleteClassKeys(const TOleRegisterEntry& control);
bool DeleteClassKeys(const TPropertyPageRegisterEntry& page);

}  // namespace lingotrove
