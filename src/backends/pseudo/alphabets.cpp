/*
 * Rewrites text one byte at a time through tables of rules, one table for each public function.
 * CodeOf looks a character up among the rules of the code page and gives a code, which Rewrite
 * writes as one byte or two. A character that no rule lists passes through unchanged.
 */
#include "backends/pseudo/alphabets.h"

#include <cstdint>
#include <span>

namespace lingotrove {
namespace {

constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kVowels = "AEIOUYaeiouy";
constexpr std::string_view kPunctuation = R"( !"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";
constexpr std::string_view kVisible =
    R"(!"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~)";

/// One byte, or two with the lead byte high.
using Code = std::uint16_t;

// Both vowel lists run parallel to kVowels, since CodeOf uses the position there as the index
// here: 'E' is at 1 and becomes 0xCA. A vowel added there needs a code in each list.
constexpr Code kCentralEuropeanVowels[]{0xC4, 0xCA, 0xCE, 0xD6, 0xDA, 0xDD, 0xE4, 0xEA, 0xEE, 0xF6, 0xFA, 0xFD};
constexpr Code kWesternVowels[]{0xC4, 0xCA, 0xCF, 0xD6, 0xDC, 0x9F, 0xE4, 0xEA, 0xEF, 0xF6, 0xFC, 0xFF};

constexpr Code kJapanesePunctuation[]{
    0x20,   0x8149, 0x818D, 0x8194, 0x8190, 0x8193, 0x8195, 0x818C, 0x8169, 0x816A, 0x8196,
    0x817B, 0x8143, 0x817C, 0x8144, 0x815E, 0x8146, 0x8147, 0x8171, 0x8181, 0x8172, 0x8148,
    0x8197, 0x816D, 0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0x816F, 0x8162, 0x8170, 0x8160,
};
constexpr Code kTaiwanPunctuation[]{
    0xA140, 0xA154, 0xA1A7, 0xA1AD, 0xA243, 0xA248, 0xA1AE, 0xA141, 0xA15D, 0xA15E, 0xA1AF,
    0xA1CF, 0xA14D, 0xA1DF, 0xA14F, 0xA241, 0xA147, 0xA146, 0xA1D5, 0xA1D7, 0xA1D6, 0xA148,
    0xA24E, 0xA1A3, 0xA242, 0xA1A4, 0xA16F, 0xA1C5, 0xA142, 0xA1A1, 0xA155, 0xA1A2, 0xA15C,
};
// CodeOf indexes the lists without a bounds check, so a list shorter than kPunctuation would be
// read past its end.
static_assert(std::size(kJapanesePunctuation) == kPunctuation.size());
static_assert(std::size(kTaiwanPunctuation) == kPunctuation.size());

/// What some characters become in a code page: the codes from `First` upwards, or those that are listed.
struct Rule {
    int CodePage;
    std::string_view Characters;
    Code First;
    std::span<const Code> Listed = {};
};

constexpr Rule kSingleByteRules[]{
    {1250, kVowels, 0, kCentralEuropeanVowels}, {1251, kUpper, 0xC0}, {1251, kLower, 0xE0},
    {1252, kVowels, 0, kWesternVowels},         {1253, kUpper, 0xC1}, {1253, kLower, 0xE1},
};

// Hebrew and Arabic have no letter case, so both cases start at the same code and "Ab" gives the
// same bytes as "aB".
constexpr Rule kRightToLeftRules[]{
    {1255, kUpper, 0xE0},
    {1255, kLower, 0xE0},
    {1256, kUpper, 0xC1},
    {1256, kLower, 0xC1},
};

// A run from First must stay within valid trail bytes. That is why the small letters of 950 are
// split: 'v', at index 21, gets 0xA2FE, the last trail byte, and 'w' starts again at 0xA340. The
// blank has its own rule in 936 and 949 because kVisible begins with '!'.
constexpr Rule kDoubleByteRules[]{
    {932, kDigits, 0x824F},
    {932, kUpper, 0x8260},
    {932, kLower, 0x8281},
    {932, kPunctuation, 0, kJapanesePunctuation},
    {936, " ", 0xA1A1},
    {936, kVisible, 0xA3A1},
    {949, " ", 0xA1A1},
    {949, kVisible, 0xA3A1},
    {950, kDigits, 0xA2AF},
    {950, kUpper, 0xA2CF},
    {950, "abcdefghijklmnopqrstuv", 0xA2E9},
    {950, "wxyz", 0xA340},
    {950, kPunctuation, 0, kTaiwanPunctuation},
};

Code CodeOf(char character, int codePage, std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        const std::size_t index = rule.CodePage == codePage ? rule.Characters.find(character) : std::string_view::npos;
        if (index != std::string_view::npos) {
            return rule.Listed.empty() ? static_cast<Code>(rule.First + index) : rule.Listed[index];
        }
    }
    // Without the cast to unsigned, a negative char would widen to 0xFF80 or more, and Rewrite
    // would put a stray lead byte before it.
    return static_cast<unsigned char>(character);
}

std::string Rewrite(std::string_view text, int codePage, std::span<const Rule> rules) {
    std::string result;
    for (const char character : text) {
        const Code code = CodeOf(character, codePage, rules);
        // The lead byte goes first: 932 turns 'A' into 0x8260, written as 0x82 and 0x60. Smaller
        // codes, such as the blank's 0x20 in the Japanese list, stay one byte.
        if (code > 0xFF) {
            result += static_cast<char>(code >> 8);
        }
        result += static_cast<char>(code);
    }
    return result;
}

}  // namespace

std::string ToSingleByteLetters(std::string_view text, int codePage) {
    return Rewrite(text, codePage, kSingleByteRules);
}

std::string ToRightToLeftLetters(std::string_view text, int codePage) {
    return Rewrite(text, codePage, kRightToLeftRules);
}

std::string ToDoubleByteForms(std::string_view text, int codePage) {
    return Rewrite(text, codePage, kDoubleByteRules);
}

}  // namespace lingotrove
