/*
 * Cuts a date or time pattern into tokens in one pass, then settles the fields that their letters
 * alone leave open. Each token's text is a view into the pattern, so the pattern's characters must
 * outlive the tokens.
 */
#include "platform/base/date_pattern.h"

#include <utility>

#include "platform/base/scanner.h"

namespace lingotrove {
namespace {

using enum DateField;

constexpr std::pair<std::string_view, DateField> kWords[] = {
    {"ampm", LocalMark}, {"am/pm", WrittenMark}, {"a/p", WrittenMark}, {"/", DateSeparator}, {":", TimeSeparator},
};

/// Letters whose number in a row chooses the form of the field.
constexpr std::pair<char, DateField> kLetters[] = {
    {'c', DateAndTime}, {'t', Time}, {'g', EraName}, {'e', EraYear}, {'y', Year},        {'m', Month},
    {'d', Day},         {'h', Hour}, {'n', Minute},  {'s', Second},  {'z', Millisecond},
};

DateToken ReadToken(Scanner& scanner) {
    // Held before the scanner moves on, so that the token's text comes from the pattern and not
    // from the table.
    const std::string_view rest = scanner.Rest();
    for (const auto& [word, field] : kWords) {
        if (scanner.Skip(word)) {
            return {field, rest.substr(0, word.size())};
        }
    }
    for (const auto& [letter, field] : kLetters) {
        // A run is one token: "yyyy" gives a single Year whose text is four characters long.
        if (const int count = scanner.SkipRun(letter)) {
            return {field, rest.substr(0, count)};
        }
    }
    return {Literal, scanner.TakeLiteral()};
}

// Separators and literals leave `previous` alone, so the "mm" of "h:mm" still follows an hour and
// becomes minutes, while in "dd/mm" it follows a day and stays a month.
void FindMinutes(std::vector<DateToken>& tokens) {
    DateField previous = Literal;
    for (DateToken& token : tokens) {
        if (token.Field == Month && previous == Hour) {
            token.Field = Minute;
        }
        if (token.Field != Literal && token.Field != DateSeparator && token.Field != TimeSeparator) {
            previous = token.Field;
        }
    }
}

/// A mark belongs to the hour in front of it, or to the next one when no hour is waiting for a mark.
void FindHoursOfTwelve(std::vector<DateToken>& tokens) {
    DateToken* unmarkedHour = nullptr;
    bool markWaits = false;
    for (DateToken& token : tokens) {
        if (token.Field == Hour) {
            unmarkedHour = &token;
        } else if (token.Field == LocalMark || token.Field == WrittenMark) {
            markWaits = true;
        }
        // In "h ampm" the hour waits for the mark, in "ampm h" the mark for the hour. A pairing
        // uses up both, so a second hour needs a mark of its own.
        if (unmarkedHour && markWaits) {
            std::exchange(unmarkedHour, nullptr)->Field = HourOfTwelve;
            markWaits = false;
        }
    }
}

}  // namespace

std::vector<DateToken> ReadDatePattern(std::string_view pattern) {
    std::vector<DateToken> tokens;
    for (Scanner scanner(pattern); !scanner.AtEnd();) {
        tokens.push_back(ReadToken(scanner));
    }
    // Must run first: it looks for `Hour`, which the next pass turns into `HourOfTwelve` where
    // there is a mark.
    FindMinutes(tokens);
    FindHoursOfTwelve(tokens);
    return tokens;
}

}  // namespace lingotrove
