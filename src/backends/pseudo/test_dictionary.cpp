/*
 * Makes pseudo-translations on the fly, so an application can be tried in another language before
 * real translations exist. LanguageData describes three entries: the native language and two that
 * share the language chosen by TestLanguage. GetContextTranslation sends text through the test
 * object only while the translated entry is active, and otherwise hands the native text back.
 * CreateTest picks the kind of test from the published properties, which therefore have to be set
 * before the first call of Test.
 */
#include "backends/pseudo/test_dictionary.h"

#include "engine/text/code_pages.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

enum LanguageIndex { kNative, kTranslated, kUntranslated };

/// The caption of a separator in a menu, which must stay one.
constexpr std::string_view kMenuSeparator = "-";

}  // namespace

const PropertyTable& TQoTestDictionary::Properties() const {
    using Self = TQoTestDictionary;
    static const PropertyTable table = TQoDictionary::Properties().With({
        Published("TestType", &Self::TestType).Default(qottCodePage),
        Published("TestPrimary", &Self::TestPrimary).Default(0),
        Published("ReplaceChar", &Self::ReplaceChar).Default('.'),
        Published("ReductionChar", &Self::ReductionChar),
        Published("SingleByteOptions", &Self::SingleByteOptions).Default(TQoSinglebyteTestOptions{qostUpperCase}),
        Published("From1To5", &Self::From1To5).Default(kDefaultExpansion.Percentages[0]),
        Published("From6To10", &Self::From6To10).Default(kDefaultExpansion.Percentages[1]),
        Published("From11To20", &Self::From11To20).Default(kDefaultExpansion.Percentages[2]),
        Published("From21To30", &Self::From21To30).Default(kDefaultExpansion.Percentages[3]),
        Published("From31To50", &Self::From31To50).Default(kDefaultExpansion.Percentages[4]),
        Published("Over50", &Self::Over50).Default(kDefaultExpansion.Percentages[5]),
        Published("ExpandChar", &Self::ExpandChar).Default(kDefaultExpansion.ExpandChar),
        Published("LastChar", &Self::LastChar).Default(kDefaultExpansion.LastChar),
        Published("UseDoubleByteChars", &Self::UseDoubleByteChars).Default(true),
    });
    return table;
}

// An index outside the three entries gets empty names and leaves the rest of the record as it was.
void TQoTestDictionary::LanguageData(int index, TQoLanguage& language) {
    language.EnglishName.clear();
    language.NativeName.clear();
    if (index == kNative) {
        language.Primary = 0;
        language.Init();
    } else if (index == kTranslated || index == kUntranslated) {
        language.Primary = TestLanguage();
        language.Init();
        // Appended after Init, so that whatever name Init supplies stays in front. The suffix is
        // what tells the two entries apart, as both have the same Primary.
        language.EnglishName += index == kTranslated ? " (Translated)" : " (Native)";
    }
}

bool TQoTestDictionary::GetContextTranslation(std::string_view native, std::string_view /*form*/,
                                              std::string_view /*component*/, std::string& translation) {
    // The native and the untranslated entry take the second branch below and so never cause a test
    // to be made.
    const bool translated = ActiveLanguage() == kTranslated && native != kMenuSeparator;
    translation = translated ? Test().Translate(native) : std::string(native);
    // Every text counts as found, even one that is returned unchanged.
    return true;
}

void TQoTestDictionary::Loaded() {
    TQoDictionary::Loaded();
    if (!IsDesigning()) {
        Test();
    }
}

int TQoTestDictionary::TestLanguage() const {
    // A chosen language is taken as it is, English included; the switch to Finnish applies only to
    // the user's own language. A German user thus gets German, and an American one, whose primary
    // language is LANG_ENGLISH, gets Finnish.
    if (TestPrimary != 0) {
        return TestPrimary;
    }
    const int primary = QoGetPrimaryFromLocale(static_cast<int>(::GetUserDefaultLCID()));
    return primary == LANG_ENGLISH ? LANG_FINNISH : primary;
}

const TQoTest& TQoTestDictionary::Test() {
    if (!m_test) {
        m_test = CreateTest();
    }
    return *m_test;
}

std::unique_ptr<TQoTest> TQoTestDictionary::CreateTest() const {
    // The cover and minimum tests work without a language, so they are settled before the locale
    // is looked up.
    if (TestType == qottCover) {
        return std::make_unique<TQoCoverTest>(ReplaceChar);
    }
    if (TestType == qottMinimum) {
        return std::make_unique<TQoMinimumTest>(ReductionChar);
    }

    const int langId = QoMakeLangID(TestLanguage(), 0);
    const int codePage = QoLangIdToCodePage(langId);
    // The multi-byte question comes first, so a language for which both checks held would get the
    // multi-byte test. What passes neither falls through to the single-byte test, the only one
    // that uses the expansion settings.
    if (QoIsLocaleMultiByte(langId)) {
        return std::make_unique<TQoMultibyteTest>(codePage, UseDoubleByteChars);
    }
    if (QoIsLocaleBidirectional(langId)) {
        return std::make_unique<TQoBidirectionalTest>(codePage);
    }
    const Expansion expansion{{From1To5, From6To10, From11To20, From21To30, From31To50, Over50}, ExpandChar, LastChar};
    return std::make_unique<TQoSinglebyteTest>(codePage, SingleByteOptions, expansion);
}

}  // namespace lingotrove
