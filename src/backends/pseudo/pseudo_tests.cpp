/*
 * Makes the pseudo-translations and describes the language each one claims to be. The single-byte
 * test chains its steps, each working on the result of the one before: letter case, then the
 * letters of the code page, then expansion, then braces. The multibyte and bidirectional tests
 * leave the rewriting to the alphabet functions.
 */
#include "backends/pseudo/pseudo_tests.h"

#include <windows.h>

#include <algorithm>

#include "backends/pseudo/alphabets.h"
#include "engine/text/code_pages.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// The lengths up to which the first five percentages of an expansion hold.
constexpr std::array<std::int64_t, 5> kExpansionSteps{5, 10, 20, 30, 50};

/// Keeps an absurd percentage from using up the host's memory.
constexpr std::int64_t kLongestExpansion = 16 * 1024 * 1024;

// Describe searches these by code page and takes the first match. The two Chinese rows share a
// primary language, so the sublanguage tells them apart.
constexpr TestDescription kDoubleByteTests[]{
    {TestKind::Multibyte, "Test (Japanese)", 932, false, LANG_JAPANESE},
    {TestKind::Multibyte, "Test (Simplified Chinese)", 936, false, LANG_CHINESE, 6},
    {TestKind::Multibyte, "Test (Korean)", 949, false, LANG_KOREAN},
    {TestKind::Multibyte, "Test (Traditional Chinese)", 950, false, LANG_CHINESE, 3},
};

std::string QoAlternateCase(std::string text) {
    bool upper = true;
    // Steps by whole characters, so a double-byte one is converted in one piece and counts once.
    // Blanks count too: "ab cd" becomes "Ab cD".
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i), upper = !upper) {
        (upper ? ::CharUpperBuffA : ::CharLowerBuffA)(&text[i], CharLength(text, i));
    }
    return text;
}

/// `reserved` characters of the new length are left for what is added afterwards.
std::string QoExpandText(std::string text, const Expansion& expansion, int reserved) {
    const std::int64_t length = std::ssize(text);
    // Finds the first step not below the length: 5 gives index 0, 6 gives 1, and above 50 the
    // index is 5, the last percentage.
    const auto step = std::ranges::lower_bound(kExpansionSteps, length) - kExpansionSteps.begin();
    const std::int64_t added = length * expansion.Percentages[step] / 100 - reserved;
    if (added > kLongestExpansion) {
        throw ERangeError("The expansion percentage is too large");
    }
    // LastChar takes one of the added places. With the default percentages, 8 characters in braces
    // gain 8 - 2 = 6: five '_' and the 'X', and the braces bring the total to 16. The test also
    // keeps a zero or negative count from turning into a huge size_t.
    if (added > 1) {
        text.append(static_cast<std::size_t>(added - 1), expansion.ExpandChar);
    }
    return text + expansion.LastChar;
}

}  // namespace

std::string TQoMinimumTest::Translate(std::string_view text) const {
    // Comes before the reduction, so that an empty text stays empty.
    if (text.empty()) {
        return {};
    }
    if (!m_reduction.empty()) {
        return m_reduction;
    }
    // Passes over a leading '&', so "&File" gives "F", but a lone "&" is kept.
    const std::size_t first = text.size() > 1 && text.front() == '&' ? 1 : 0;
    return std::string(text.substr(first, CharLength(text, first)));
}

TestDescription TQoSinglebyteTest::Describe() const {
    const bool accented = m_options.Has(qostDiacritic);
    return {TestKind::Singlebyte, "Test (Singlebyte)", CodePage, !accented, accented ? LANG_FINNISH : LANG_ENGLISH};
}

std::string TQoSinglebyteTest::Translate(std::string_view text) const {
    std::string result(text);
    if (m_options.Has(qostAlternateCase)) {
        result = QoAlternateCase(result);
    }
    if (m_options.Has(qostUpperCase)) {
        result = UpperCase(result);
    }
    // Must follow the case steps, because the rules match ASCII letters only. Cyrillic and Greek
    // are rewritten even without qostDiacritic.
    if (m_options.Has(qostDiacritic) || CodePage == kCyrillicCodePage || CodePage == kGreekCodePage) {
        result = ToSingleByteLetters(result, CodePage);
    }
    const bool enclosed = m_options.Has(qostEnclose);
    if (m_options.Has(qostExpand)) {
        result = QoExpandText(result, m_expansion, enclosed ? 2 : 0);
    }
    return enclosed ? "{" + result + "}" : result;
}

TestDescription TQoMultibyteTest::Describe() const {
    if (!m_useDoubleByteChars) {
        return {TestKind::Multibyte, "Test (Multibyte)", CodePage};
    }
    const auto* const known = std::ranges::find(kDoubleByteTests, CodePage, &TestDescription::CodePage);
    // An unlisted code page still gets a description, with an empty name and the default language.
    return known != std::end(kDoubleByteTests) ? *known : TestDescription{TestKind::Multibyte, {}, CodePage, false};
}

std::string TQoMultibyteTest::Translate(std::string_view text) const {
    return m_useDoubleByteChars ? ToDoubleByteForms(text, CodePage) : std::string(text);
}

TestDescription TQoBidirectionalTest::Describe() const {
    return {TestKind::Bidirectional, "Test (Bidirectional)", CodePage, false};
}

std::string TQoBidirectionalTest::Translate(std::string_view text) const {
    return ToRightToLeftLetters(text, CodePage);
}

}  // namespace lingotrove
