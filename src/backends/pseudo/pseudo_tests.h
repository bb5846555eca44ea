#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/set.h"

namespace lingotrove {

enum TQoSinglebyteTestOption : std::uint8_t {
    qostExpand,
    qostEnclose,
    qostAlternateCase,
    qostUpperCase,
    qostDiacritic,
};
constexpr auto MemberNames(TQoSinglebyteTestOption) {
    return std::array{"qostExpand", "qostEnclose", "qostAlternateCase", "qostUpperCase", "qostDiacritic"};
}
using TQoSinglebyteTestOptions = Set<TQoSinglebyteTestOption>;

enum class TestKind { None, Cover, Minimum, Singlebyte, Multibyte, Bidirectional };

/// The language that a test pretends to be.
struct TestDescription {
    TestKind Kind = TestKind::None;
    std::string_view Name = {};
    int CodePage = 0;
    bool PureASCII = true;
    int PrimaryLanguage = 9;
    int SubLanguage = 0;
};

/// A pseudo-translation: makes a text look translated, to try a user interface before there are translations.
class TQoTest {
public:
    virtual ~TQoTest() = default;

    virtual TestDescription Describe() const = 0;
    virtual std::string Translate(std::string_view text) const = 0;
};

/// Covers every character with the same one, so that what is not translated stands out.
class TQoCoverTest final : public TQoTest {
public:
    explicit TQoCoverTest(char cover) : m_cover(cover) {}

    TestDescription Describe() const override { return {TestKind::Cover, "Test (Cover)"}; }
    std::string Translate(std::string_view text) const override { return std::string(text.size(), m_cover); }

private:
    char m_cover;
};

/// Reduces a text to `reduction` or, when that is empty, to its first character.
class TQoMinimumTest final : public TQoTest {
public:
    explicit TQoMinimumTest(std::string reduction) : m_reduction(std::move(reduction)) {}

    TestDescription Describe() const override { return {TestKind::Minimum, "Test (Minimum)"}; }
    std::string Translate(std::string_view text) const override;

private:
    std::string m_reduction;
};

/// Changes a text the way a translation into one code page would.
class TQoCodePageTest : public TQoTest {
public:
    explicit TQoCodePageTest(int codePage) : CodePage(codePage) {}

    int CodePage;
};

/// How a single-byte test makes texts longer.
struct Expansion {
    /// For texts of up to 5, 10, 20, 30 and 50 characters, and for longer ones.
    std::array<int, 6> Percentages{200, 100, 70, 50, 30, 20};
    char ExpandChar = '_';
    char LastChar = 'X';
};

class TQoSinglebyteTest final : public TQoCodePageTest {
public:
    TQoSinglebyteTest(int codePage, TQoSinglebyteTestOptions options, Expansion expansion = {})
        : TQoCodePageTest(codePage), m_options(options), m_expansion(expansion) {}

    TestDescription Describe() const override;
    std::string Translate(std::string_view text) const override;

private:
    TQoSinglebyteTestOptions m_options;
    Expansion m_expansion;
};

class TQoMultibyteTest final : public TQoCodePageTest {
public:
    TQoMultibyteTest(int codePage, bool useDoubleByteChars)
        : TQoCodePageTest(codePage), m_useDoubleByteChars(useDoubleByteChars) {}

    TestDescription Describe() const override;
    std::string Translate(std::string_view text) const override;

private:
    bool m_useDoubleByteChars;
};

class TQoBidirectionalTest final : public TQoCodePageTest {
public:
    using TQoCodePageTest::TQoCodePageTest;

    TestDescription Describe() const override;
    std::string Translate(std::string_view text) const override;
};

}  // namespace lingotrove
