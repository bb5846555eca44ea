#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/set.h"

namespace lingotrove {

enum TQoContextColumn : std::uint8_t { qoctForm, qoctComponent };

constexpr auto MemberNames(TQoContextColumn) {
    return std::array{"qoctForm", "qoctComponent"};
}

/// The context columns that a dictionary holds.
using TQoContextType = Set<TQoContextColumn>;

/// The same as the dictionary formats and the server protocol store it.
enum TQoContextCode : std::uint8_t { qoccFlat, qoccFull, qoccComponent, qoccForm };

/// Where a native text is used.
struct TQoContext {
    /// Raises `EQoLingo` for a number that is no context code.
    static TQoContextType CodeToContextType(int code);
    static TQoContextCode ContextTypeToCode(TQoContextType type);

    void Clear() { *this = {}; }

    std::string Form;
    std::string Component;
};

/// One row of a dictionary, or of a batch that is to be translated.
struct TQoTranslation {
    /// Stands between the native text and the context in a key.
    static constexpr char kKeySeparator = '\x7F';

    TQoTranslation() = default;
    TQoTranslation(std::string_view native, std::string_view form, std::string_view component)
        : Native(native), Form(form), Component(component) {}

    /// What rows with a context are sorted and searched by.
    static std::string MakeKey(std::string_view native, std::string_view form, std::string_view component);
    static void AppendKey(std::string& text, std::string_view native, std::string_view form,
                          std::string_view component);
    std::string GetKey() const { return MakeKey(Native, Form, Component); }
    std::size_t KeySize() const { return Native.size() + sizeof kKeySeparator + Form.size() + Component.size(); }

    std::string Native;
    std::string Form;
    std::string Component;
    std::string Translation;
    bool Found = false;  ///< a batch lookup has supplied `Translation`
};

}  // namespace lingotrove
