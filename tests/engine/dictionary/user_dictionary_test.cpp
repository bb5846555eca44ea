/*
 * Checks a dictionary that keeps no data of its own but asks event handlers for its languages,
 * locales and translations. A handler may fill in just the key of a record, and the system
 * supplies the rest. Missing handlers and records without a usable key must give errors. Handlers
 * may also call back into the dictionary, or destroy it, while it is opening.
 */
#include "engine/dictionary/user_dictionary.h"

#include <memory>
#include <tuple>

#include <gmock/gmock.h>

#include "support/raises.h"

namespace lingotrove::test {
namespace {

/// English and German, of which the handler names only the primary language.
std::unique_ptr<TQoUserDictionary> MakeUserDictionary() {
    auto dictionary = std::make_unique<TQoUserDictionary>();
    dictionary->OnLanguageCount = [](auto&) { return 2; };
    dictionary->OnLanguageData = [](auto&, int index, TQoLanguage& language) {
        language.Primary = index == 0 ? LANG_ENGLISH : LANG_GERMAN;
    };
    dictionary->OnLocaleCount = [](auto&) { return 0; };
    dictionary->OnTranslate = [](auto&, std::string_view native, std::string& translation) {
        // Written even when the answer is false, so the lookup of "No" shows that the text is
        // ignored unless the handler reports success.
        translation = "Ja";
        return native == "Yes";
    };
    return dictionary;
}

TEST(UserDictionary, AsksItsHandlersAndHasTheSystemCompleteTheirRecords) {
    const auto dictionary = MakeUserDictionary();
    dictionary->SetLanguage(1);
    dictionary->Open();
    const auto active = dictionary->ActiveLanguageData();
    EXPECT_EQ(std::tie(active->EnglishName, active->ISOLanguage), std::tuple("German", "de"));
    // With no context type set, the form and component are dropped and the plain handler answers.
    EXPECT_EQ(dictionary->TranslateContext("Yes", "Main", "OK"), "Ja");
    EXPECT_EQ(dictionary->Translate("No"), "No");

    // From here on a lookup with a context needs the context handler, and the plain one no longer
    // stands in for it.
    dictionary->ContextType = {qoctForm};
    EXPECT_RAISES(dictionary->TranslateContext("Yes", "Main", "OK"), Exception, "Undefined OnTranslate event");
    dictionary->OnTranslateContext = [](auto&, auto native, auto form, auto component, std::string& translation) {
        translation.append(native).append(form).append(component);
        return true;
    };
    EXPECT_EQ(dictionary->TranslateContext("Yes", "Main", "OK"), "YesMainOK");
}

TEST(UserDictionary, AMissingHandlerOrAnIncompleteRecordIsAnError) {
    TQoUserDictionary dictionary;
    TQoLanguage language;
    TQoLocale locale;
    EXPECT_RAISES(dictionary.Open(), Exception, "Undefined OnLanguageCount event");
    EXPECT_RAISES(dictionary.LocaleCount(), Exception, "Undefined OnLocaleCount event");
    EXPECT_RAISES(dictionary.LanguageData(0, language), Exception, "Undefined OnLanguageData event");
    EXPECT_RAISES(dictionary.LocaleData(0, locale), Exception, "Undefined OnLocaleData event");
    EXPECT_RAISES(dictionary.Translate("Yes"), Exception, "Undefined OnTranslate event");

    // While it is being designed, the dictionary opens even with no handler assigned.
    dictionary.SetDesigning(true);
    dictionary.SetLanguage(0);
    dictionary.Open();
    EXPECT_TRUE(dictionary.IsOpen());

    dictionary.OnLanguageData = [](auto&, int, auto&) {};
    EXPECT_RAISES(dictionary.LanguageData(2, language), Exception, "Incomplete language data (2)");
    dictionary.OnLocaleData = [](auto&, int index, TQoLocale& record) {
        record.Primary = LANG_ENGLISH;
        // Index 0 gives a sublanguage of 0, which is refused as incomplete. Index 1 gives English
        // with sublanguage 1, the United States.
        record.Sub = index;
    };
    EXPECT_RAISES(dictionary.LocaleData(0, locale), Exception, "Incomplete locale data (0)");
    // Clears what the refused call has left, so the next one starts from an empty record.
    locale = {};
    dictionary.LocaleData(1, locale);
    EXPECT_EQ(locale.EnglishCountryName, "United States");
}

TEST(UserDictionary, AHandlerMayOpenOrDestroyItInTheMiddleOfOpening) {
    auto dictionary = MakeUserDictionary();
    dictionary->OnLocaleCount = [](TQoUserDictionary& sender) {
        // Runs while the outer Open is still at work. If this call started the opening afresh, it
        // would reach this handler again without end.
        sender.Open();
        return 0;
    };
    dictionary->Open();
    EXPECT_TRUE(dictionary->IsOpen());

    dictionary->Close();
    // Frees the object whose Open is still running. Open has to notice this and raise instead of
    // going on with members that no longer exist.
    dictionary->OnLanguageData = [&](auto&, int, auto&) { dictionary.reset(); };
    EXPECT_RAISES(dictionary->Open(), EInvalidOperation, "The dictionary was destroyed in its OnLanguageData event");
}

}  // namespace
}  // namespace lingotrove::test
