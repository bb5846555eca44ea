#pragma once

#include <algorithm>
#include <string_view>

#include "engine/dictionary/translation.h"
#include "engine/locale/language.h"
#include "engine/locale/locale.h"
#include "engine/text/parser.h"

namespace lingotrove {

/// These read the parser's line, 8-bit or UTF-16, into a record and complete it from the system. A locale line leaves
/// its code page in the parser.
template <typename Char>
void QoParseLanguageLine(FieldParser<Char>& parser, TQoLanguage& language);
template <typename Char>
void QoParseLocaleLine(FieldParser<Char>& parser, TQoLocale& locale);

/// The context columns of a translation table, judged by its first line.
template <typename Char>
TQoContextType QoContextFromTabs(std::basic_string_view<Char> line, int languageCount) {
    const auto tabs = std::ranges::count(line, '\t');
    if (tabs < languageCount) {
        return {};
    }
    return tabs == languageCount ? TQoContextType{qoctComponent} : TQoContextType{qoctForm, qoctComponent};
}

}  // namespace lingotrove
