#pragma once

#include <string>

#include "activex/automation/members.h"

namespace lingotrove {

/// A row for a one-character property that has no meaning without its character, which refuses the empty string.
template <typename Record>
auto RequiredCharacter(DISPID id, const char* name, char Record::*character) {
    return Property(id, character, [name, character](Record& record, char value) {
        if (value == '\0') {
            throw EInvalidPropertyValue(std::string(name) + " cannot be empty");
        }
        record.*character = value;
    });
}

}  // namespace lingotrove
