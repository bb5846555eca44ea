/*
 * Expands a pattern with percent directives into text. `Format` copies plain characters and has
 * each directive read, converted by the type of its argument and padded. A directive that does not
 * fit comes back as an empty optional, which `Format` turns into an error that quotes the whole
 * pattern.
 */
#include "platform/base/format.h"

#include <algorithm>

#include "platform/base/decimal.h"
#include "platform/base/errors.h"
#include "platform/base/format_settings.h"
#include "platform/base/number_format.h"
#include "platform/base/scanner.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// Keeps a width or precision from asking for all of the host's memory.
constexpr int kLongestField = 0xFFFF;

struct Directive {
    std::optional<int> index;
    bool alignLeft = false;
    int width = 0;
    // Empty when none is written, which differs from 0: %f shows two decimals, %.0f none.
    std::optional<int> precision;
    char type = '\0';
};

Directive ReadDirective(Scanner& scanner) {
    Directive directive;
    // A number here may be an index or a width, and only a colon behind it tells. The copy reads
    // ahead, and the scanner follows it only if the colon is there: in "%5d" the 5 is read again
    // as the width.
    Scanner ahead = scanner;
    if (const int index = ahead.TakeNumber().value_or(0); ahead.Skip(':')) {
        directive.index = index;
        scanner = ahead;
    }
    directive.alignLeft = scanner.Skip('-');
    directive.width = scanner.TakeNumber().value_or(0);
    if (scanner.Skip('.')) {
        directive.precision = scanner.TakeNumber().value_or(0);
    }
    // Types may be written in either case, so %D works as %d.
    directive.type = LowerCase(scanner.TakeCharacter())[0];
    return directive;
}

/// These give nothing when the directive is not one for the type.
std::optional<std::string> Convert(const Directive& directive, int value) {
    const auto bits = static_cast<unsigned>(value);
    const int digits = directive.precision.value_or(0);
    switch (directive.type) {
    case 'd':
        // Negated as unsigned, because the lowest int has no positive counterpart: -2147483648
        // gives the digits 2147483648.
        return value < 0 ? '-' + ZeroPadded(0 - bits, digits) : ZeroPadded(bits, digits);
    case 'u':
        return ZeroPadded(bits, digits);
    case 'x':
        return ZeroPadded(bits, digits, 16);
    default:
        return {};
    }
}

std::optional<std::string> Convert(const Directive& directive, double value) {
    // A precision in the directive takes the place of the form's usual one.
    const auto write = [&](NumberForm form, int usualPrecision) {
        return FormatNumber(value, form, directive.precision.value_or(usualPrecision));
    };
    switch (directive.type) {
    case 'g':
        return write(NumberForm::General, kDoubleDigits);
    case 'e':
        return write(NumberForm::Exponent, kDoubleDigits);
    case 'f':
        return write(NumberForm::Fixed, 2);
    case 'n':
        return write(NumberForm::Grouped, 2);
    case 'm':
        return write(NumberForm::Currency, FormatSettings().CurrencyDecimals);
    default:
        return {};
    }
}

std::optional<std::string> Convert(const Directive& directive, const std::string& value) {
    if (directive.type != 's') {
        return {};
    }
    // Without a precision the text stays whole; %.0s gives an empty one.
    return directive.precision ? std::string(Truncate(value, *directive.precision)) : value;
}

std::optional<std::string> Write(const Directive& directive, const FormatArgument& argument) {
    // Tested before the conversion, which would otherwise build the long text first: %.70000d is
    // refused here.
    if (std::max(directive.width, directive.precision.value_or(0)) > kLongestField) {
        return {};
    }
    // The overload follows the type that the argument holds. Nothing is converted between types,
    // so %d with a double gives nothing.
    std::optional<std::string> text =
        std::visit([&](const auto& value) { return Convert(directive, value); }, argument);
    // The width is a minimum and cuts nothing. For 42, %5d puts three spaces in front and %-5d
    // puts them behind.
    if (text && std::ssize(*text) < directive.width) {
        text->insert(directive.alignLeft ? text->size() : 0, directive.width - text->size(), ' ');
    }
    return text;
}

}  // namespace

std::string Format(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string text;
    std::size_t next = 0;
    for (Scanner scanner(pattern); !scanner.AtEnd();) {
        // Of a double percent sign `Skip` takes the first and the branch copies the second. Any
        // other character is copied as it stands.
        if (!scanner.Skip('%') || scanner.Rest().starts_with('%')) {
            text += scanner.TakeCharacter();
            continue;
        }
        const Directive directive = ReadDirective(scanner);
        // An index also moves the place for the directives that follow: "%1:s %s" takes arguments
        // 1 and 2, counted from 0.
        next = directive.index.value_or(next);
        if (next >= arguments.size()) {
            throw EConvertError("No argument for format '" + std::string(pattern) + "'");
        }
        const std::optional<std::string> field = Write(directive, arguments[next++]);
        if (!field) {
            throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
        }
        text += *field;
    }
    return text;
}

}  // namespace lingotrove
