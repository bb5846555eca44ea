#pragma once

#include <string_view>

namespace lingotrove {

/// Whether a text names a table and does no more in SQL: parts with a '.' between them, each a plain name or one
/// enclosed in the data source's identifier quote (`quote`, blank when it has none) or in brackets, a doubled closing
/// character inside standing for one. A plain name is letters, digits and '_', and beyond ASCII any character that
/// the system counts as a letter or digit; '$' and '@' may follow the first. Only a middle part may be empty, as in
/// "db..table". Enclosed names may hold blanks, but nothing holds a control character, ';', "--" or "/*".
bool IsTableName(std::string_view name, std::string_view quote);

}  // namespace lingotrove
