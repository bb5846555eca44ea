/*
 * Tests the control that holds no texts itself and asks its host for everything through events.
 * Handlers answer by writing to the arguments or to the object that comes with the event, and the
 * tests read the result back through the methods of the control. One handler unloads the control
 * while it is being opened by number.
 */
#include <gmock/gmock.h>

#include "end_to_end/dictionaries/fixtures.h"

namespace lingotrove::test {
namespace {

class UserDictionaryControl : public testing::Test {
protected:
    /// English and German, and no locales.
    void SupplyLanguages() {
        // The count is an argument that the handler overwrites, and it decides how often the data
        // event is needed.
        dictionary.On("OnLanguageCount", [](const Arguments& arguments) { arguments.Set(0, 2); });
        dictionary.On("OnLanguageData", [this](const Arguments& arguments) {
            // Keeps the object beyond the event, so that a test can change it later.
            lastLanguage = arguments[1];
            lastLanguage.Put("Primary", arguments[0] == 0 ? LANG_ENGLISH : LANG_GERMAN);
            lastLanguage.Put("DefaultSub", 1);
        });
        // Counts from 0, so this is German, the second language supplied.
        dictionary.Put("Language", 1);
    }

    Form form{"frmShop"};
    ActiveXControl& dictionary = form.Embed("QoUserDictionary.Ctrl", "Dictionary");
    Value lastLanguage;
};

TEST_F(UserDictionaryControl, TakesLanguagesAndLocalesFromTheHost) {
    // With no handler there are no languages, and that is not an error.
    EXPECT_EQ(dictionary.Call("LanguageCount"), 0);

    SupplyLanguages();
    dictionary.On("OnLocaleCount", [](const Arguments& arguments) { arguments.Set(0, 1); });
    dictionary.On("OnLocaleData", [](const Arguments& arguments) {
        arguments[1].Put("Primary", LANG_GERMAN);
        arguments[1].Put("Sub", 1);
        arguments[1].Put("ShortDateFormat", "yyyy");
    });
    dictionary.Call("Open");
    // The handler gave just the numbers, so the control found the name from the primary language.
    EXPECT_EQ(dictionary.Call("LanguageData").Get("EnglishName"), "German");
    EXPECT_EQ(dictionary.Call("LocaleData").Get("ShortDateFormat"), "yyyy");

    // The object of a past event is the host's own now.
    lastLanguage.Put("EnglishName", "Kept");
    EXPECT_EQ(lastLanguage.Get("EnglishName"), "Kept");
    // Changing the kept object must not reach the control, which has its own data.
    EXPECT_EQ(dictionary.Call("LanguageData").Get("EnglishName"), "German");

    // This handler fills in nothing, so the record lacks its language and is refused, with its
    // index in the message.
    dictionary.On("OnLanguageData", [] {});
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Languages", 0); }), "Incomplete language data (0): 34");
}

TEST_F(UserDictionaryControl, TakesATranslationAsFoundUnlessTheHostDeniesIt) {
    // The second argument is an empty text to be filled in, and the third says whether a
    // translation exists. It counts as true unless the handler changes it.
    dictionary.On("OnTranslate", [](const Arguments& arguments) {
        EXPECT_EQ(arguments.TypeOf(1), VT_BYREF | VT_BSTR);
        EXPECT_EQ(arguments[1], "");
        if (arguments[0] == "Open") {
            arguments.Set(1, "Öffnen");
        } else if (arguments[0] == "Denied") {
            arguments.Set(1, "Unused");
            arguments.Set(2, false);
        }
    });

    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Öffnen");
    EXPECT_EQ(dictionary.Call("TranslateContext", "Open", "frmShop", "cmdOpen"), "Öffnen");
    // The denial outweighs the text that was written, so the native text comes back and not
    // "Unused".
    EXPECT_EQ(dictionary.Call("Translate", "Denied"), "Denied");
    EXPECT_EQ(dictionary.Call("DoesTranslationExist", "Denied"), false);
    // Here the handler does nothing at all, and the translation still counts as found.
    EXPECT_EQ(dictionary.Call("DoesTranslationExist", "Untouched"), true);
}

TEST_F(UserDictionaryControl, SurvivesAHandlerThatUnloadsIt) {
    SupplyLanguages();
    // A bare pointer that adds no reference. Once the handler has unloaded the control, nothing in
    // this test keeps it alive during the call.
    IDispatch* const borrowed = dictionary.Control().Dispatch();
    dictionary.On("OnLocaleCount", [&] { form.Unload(dictionary); });

    DISPPARAMS none{};
    EXPECT_EQ(borrowed->Invoke(46, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);

    const ActiveXControl& translator = form.Embed("QoTranslator.Ctrl", "Translator");
    // The unloaded control must have left no trace for a new translator on the same form to pick
    // up.
    EXPECT_EQ(translator.Get("Dictionary").Type(), VT_EMPTY);
}

}  // namespace
}  // namespace lingotrove::test
