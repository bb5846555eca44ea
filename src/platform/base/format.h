#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lingotrove {

using FormatArgument = std::variant<int, double, std::string>;

/// Replaces each directive %[index:][-][width][.precision]type with an argument, and %% with a percent sign.
///
///     d u x        an integer: signed, unsigned, hexadecimal; the precision is its least number of digits
///     g e f n m    a double, in one of the forms of `NumberForm`
///     s            a text; the precision is its greatest length
///
/// The pattern may come from anywhere: a directive that is malformed, or has no argument of its type, raises
/// `EConvertError`.
std::string Format(std::string_view pattern, const std::vector<FormatArgument>& arguments);

}  // namespace lingotrove
