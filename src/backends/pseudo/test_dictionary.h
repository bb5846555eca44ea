#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backends/pseudo/pseudo_tests.h"
#include "engine/dictionary/dictionary.h"

namespace lingotrove {

enum TQoTestType : std::uint8_t { qottCover, qottMinimum, qottCodePage };

constexpr auto MemberNames(TQoTestType) {
    return std::array{"qottCover", "qottMinimum", "qottCodePage"};
}

/// A dictionary without data. Its languages are the native one, a test language with pseudo-translated texts, and
/// the same with the native texts. The test is made once, when the dictionary is loaded or first asked: a property
/// that is set later does not change it.
class TQoTestDictionary : public TQoDictionary {
public:
    std::string_view ClassName() const override { return "TQoTestDictionary"; }
    const PropertyTable& Properties() const override;

    int LanguageCount() override { return 3; }
    void LanguageData(int index, TQoLanguage& language) override;
    int LocaleCount() override { return 0; }
    void LocaleData(int /*index*/, TQoLocale& /*locale*/) override {}
    bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                               std::string& translation) override;

    TQoTestType TestType = qottCodePage;
    int TestPrimary = 0;  ///< 0 takes the user's language, and Finnish for an English user
    char ReplaceChar = '.';
    std::string ReductionChar;
    TQoSinglebyteTestOptions SingleByteOptions{qostUpperCase};
    int From1To5 = kDefaultExpansion.Percentages[0];
    int From6To10 = kDefaultExpansion.Percentages[1];
    int From11To20 = kDefaultExpansion.Percentages[2];
    int From21To30 = kDefaultExpansion.Percentages[3];
    int From31To50 = kDefaultExpansion.Percentages[4];
    int Over50 = kDefaultExpansion.Percentages[5];
    char ExpandChar = kDefaultExpansion.ExpandChar;
    char LastChar = kDefaultExpansion.LastChar;
    bool UseDoubleByteChars = true;

protected:
    void Loaded() override;

private:
    static constexpr Expansion kDefaultExpansion{};

    int TestLanguage() const;
    const TQoTest& Test();
    std::unique_ptr<TQoTest> CreateTest() const;

    std::unique_ptr<TQoTest> m_test;
};

}  // namespace lingotrove
