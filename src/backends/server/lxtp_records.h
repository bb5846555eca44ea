#pragma once

#include <string_view>

#include "engine/locale/language.h"
#include "engine/locale/locale.h"

namespace lingotrove {

/// These fill an empty record from the payload of a reply and complete it by its `Init`.
void ReadLxtpLanguage(std::string_view payload, TQoLanguage& language);
void ReadLxtpLocale(std::string_view payload, TQoLocale& locale);

}  // namespace lingotrove
