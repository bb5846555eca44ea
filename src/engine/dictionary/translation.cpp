/*
 * Converts between sets of context columns and their stored codes, and builds the keys that rows
 * are sorted by. One table serves both directions of the conversion, its positions being the
 * codes.
 */
#include "engine/dictionary/translation.h"

#include <algorithm>

#include "engine/errors.h"

namespace lingotrove {
namespace {

/// In the order of `TQoContextCode`.
constexpr std::array kContextTypes{
    TQoContextType{},
    TQoContextType{qoctForm, qoctComponent},
    TQoContextType{qoctComponent},
    TQoContextType{qoctForm},
};

}  // namespace

TQoContextType TQoContext::CodeToContextType(int code) {
    if (code < qoccFlat || code > qoccForm) {
        throw EQoLingo("Invalid context code (" + std::to_string(code) + ")");
    }
    return kContextTypes[code];
}

TQoContextCode TQoContext::ContextTypeToCode(TQoContextType type) {
    // The table holds all four subsets of the two columns, so the search always succeeds.
    // `{qoctComponent}` stands at position 2, which is `qoccComponent`.
    return static_cast<TQoContextCode>(std::ranges::find(kContextTypes, type) - kContextTypes.begin());
}

std::string TQoTranslation::MakeKey(std::string_view native, std::string_view form, std::string_view component) {
    std::string key;
    key.reserve(native.size() + 1 + form.size() + component.size());
    AppendKey(key, native, form, component);
    return key;
}

void TQoTranslation::AppendKey(std::string& text, std::string_view native, std::string_view form,
                               std::string_view component) {
    // "Open" in form "Main" and component "OK" becomes "Open", the separator, then "MainOK".
    text.append(native).append(1, kKeySeparator).append(form).append(component);
}

}  // namespace lingotrove
