/*
 * Answers every dictionary query by calling an event handler that the application supplies.
 * Counts, records and translations all go through `Ask`, which reports a missing handler and
 * notices when the handler destroyed the dictionary. Language and locale records are then
 * initialised and checked, so that a caller never receives an incomplete one.
 */
#include "engine/dictionary/user_dictionary.h"

#include <type_traits>
#include <utility>

namespace lingotrove {
namespace {

/// Calls a copy of a handler, which may replace itself. One that destroys the dictionary ends whatever asked it.
template <typename Handler, typename... Arguments>
auto Ask(TQoUserDictionary& dictionary, Handler handler, std::string_view event, Arguments&&... arguments) {
    if (!handler) {
        throw Exception("Undefined " + std::string(event) + " event");
    }
    // The weak reference is taken before the call, since afterwards `dictionary` may refer to a
    // destroyed object. `checkSender` uses only this reference and the event's name.
    const Weak sender(&dictionary);
    const auto checkSender = [&] {
        if (!sender) {
            throw EInvalidOperation("The dictionary was destroyed in its " + std::string(event) + " event");
        }
    };
    const auto call = [&] {
        // The handle lasts only for the call and is released before `checkSender` looks.
        const auto keepAlive = dictionary.KeepAlive();
        return handler(dictionary, std::forward<Arguments>(arguments)...);
    };
    // A void result can't be stored in a variable, so that case needs its own branch. In both, the
    // check comes before control returns to a caller that might touch the dictionary again.
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        checkSender();
    } else {
        const auto answer = call();
        checkSender();
        return answer;
    }
}

int AskCount(TQoUserDictionary& dictionary, const TQoUserDictionary::TQoCountEvent& handler, std::string_view event) {
    // In the designer a dictionary without a handler simply counts as empty. At run time the
    // missing handler raises an exception.
    return !handler && dictionary.IsDesigning() ? 0 : Ask(dictionary, handler, event);
}

bool IsComplete(const TQoLanguage& language) {
    return language.Primary != 0 && !language.EnglishName.empty() && !language.NativeName.empty();
}

// A locale needs a sub as well as a primary, and all four names, so a record that names a language
// but no country is refused.
bool IsComplete(const TQoLocale& locale) {
    return locale.Primary != 0 && locale.Sub != 0 && !locale.EnglishLanguageName.empty() &&
           !locale.NativeLanguageName.empty() && !locale.EnglishCountryName.empty() &&
           !locale.NativeCountryName.empty();
}

void Complete(auto& record, const std::string& kind, int index) {
    // `Init` works on what the handler filled in, and the check judges the result, so the order
    // matters.
    record.Init();
    if (!IsComplete(record)) {
        throw Exception("Incomplete " + kind + " data (" + std::to_string(index) + ")");
    }
}

}  // namespace

int TQoUserDictionary::LanguageCount() {
    return AskCount(*this, OnLanguageCount, "OnLanguageCount");
}

void TQoUserDictionary::LanguageData(int index, TQoLanguage& language) {
    // The handler writes straight into the caller's record. If it raises, or the record proves
    // incomplete, the exception leaves through here, and `ReadAll` then drops the whole list.
    Ask(*this, OnLanguageData, "OnLanguageData", index, language);
    Complete(language, "language", index);
}

int TQoUserDictionary::LocaleCount() {
    return AskCount(*this, OnLocaleCount, "OnLocaleCount");
}

void TQoUserDictionary::LocaleData(int index, TQoLocale& locale) {
    Ask(*this, OnLocaleData, "OnLocaleData", index, locale);
    Complete(locale, "locale", index);
}

bool TQoUserDictionary::GetTranslation(std::string_view native, std::string& translation) {
    return Ask(*this, OnTranslate, "OnTranslate", native, translation);
}

bool TQoUserDictionary::GetContextTranslation(std::string_view native, std::string_view form,
                                              std::string_view component, std::string& translation) {
    return Ask(*this, OnTranslateContext, "OnTranslate", native, form, component, translation);
}

}  // namespace lingotrove
