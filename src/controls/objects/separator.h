#pragma once

#include "activex/automation/members.h"

namespace lingotrove {

/// A row for a separator that dates, times or numbers cannot do without, which refuses the empty string.
template <typename Record>
auto Separator(DISPID id, char Record::*separator) {
    return Property(id, separator, [separator](Record& record, char value) {
        if (value == '\0') {
            throw EInvalidPropertyValue("A decimal, date or time separator cannot be empty");
        }
        record.*separator = value;
    });
}

}  // namespace lingotrove
