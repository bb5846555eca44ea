// How a dictionary translates and compares texts.

#include <string>

#include "engine/dictionary/dictionary.h"

namespace lingotrove {
namespace {

/// What the policy makes of a text whose translation is empty, or was not found at all.
std::string Substitute(TQoMissingTranslation policy, std::string_view native, bool found) {
    // An exhaustive choice isn't needed: `qomtUseNative` and any value outside the enumeration
    // reach the default and give the native text back.
    switch (policy) {
    case qomtUseNull:
        return {};
    case qomtTagNative:
        return '@' + std::string(native) + '@';
    case qomtRaiseException: {
        const std::string word = "the word \"" + std::string(native) + '"';
        throw EQoLingo(found ? "Translation for " + word + " is missing"
                             : "Dictionary does not contain a translation for " + word);
    }
    default:
        return std::string(native);
    }
}

int Compare(std::string_view left, std::string_view right, int locale, DWORD flags) {
    // An empty view may hold a null pointer, which `CompareStringA` rejects even with a length of
    // 0, so it is given an empty literal instead.
    const auto start = [](std::string_view text) { return text.empty() ? "" : text.data(); };
    // `CompareStringA` answers 1, 2 or 3 for less, equal or greater. Subtracting `CSTR_EQUAL`,
    // which is 2, gives the usual -1, 0 or 1. The lengths are passed because a view need not end
    // in a null character.
    return ::CompareStringA(locale, flags, start(left), static_cast<int>(left.size()), start(right),
                            static_cast<int>(right.size())) -
           CSTR_EQUAL;
}

}  // namespace

bool TQoDictionary::GetTranslation(std::string_view native, std::string& translation) {
    // A plain lookup is a context lookup with an empty form and component, so a descendant that
    // overrides only `GetContextTranslation` gets both.
    return GetContextTranslation(native, {}, {}, translation);
}

bool TQoDictionary::DoesTranslationExist(std::string_view native) {
    // The text is thrown away and only the answer counts, so a row with an empty translation still
    // exists.
    std::string translation;
    return GetTranslation(native, translation);
}

bool TQoDictionary::DoesContextTranslationExist(std::string_view native, std::string_view form,
                                                std::string_view component) {
    std::string translation;
    return GetContextTranslation(native, form, component, translation);
}

std::string TQoDictionary::Translate(std::string_view native) {
    std::string translation;
    TranslateInto(native, translation);
    return translation;
}

void TQoDictionary::TranslateInto(std::string_view native, std::string& translation) {
    // Clearing first makes an empty native text yield an empty result without a lookup or the
    // policy, and keeps an old value from passing for a translation.
    translation.clear();
    if (!native.empty()) {
        const bool found = GetTranslation(native, translation);
        if (!found || translation.empty()) {
            translation = Substitute(MissingTranslation, native, found);
        }
    }
}

std::string TQoDictionary::TranslateContext(std::string_view native, std::string_view form,
                                            std::string_view component) {
    std::string translation;
    // The order is from specific to general: the context lookup runs only if the dictionary holds
    // context columns, and the plain one only if that fails. A context row that is found but empty
    // ends the search, so the policy decides and the plain translation isn't tried.
    const bool found = native.empty() ||
                       (!ContextType.IsEmpty() && GetContextTranslation(native, form, component, translation)) ||
                       GetTranslation(native, translation);
    if (!found || translation.empty()) {
        translation = Substitute(MissingTranslation, native, found);
    }
    return translation;
}

std::string QoTranslate(TQoDictionary* dictionary, std::string_view native) {
    // Without a dictionary the text comes back unchanged, which lets callers pass a null pointer.
    return dictionary ? dictionary->Translate(native) : std::string(native);
}

int TQoDictionary::CompareStrLocale(std::string_view left, std::string_view right, int locale) {
    return Compare(left, right, locale, 0);
}

int TQoDictionary::CompareTextLocale(std::string_view left, std::string_view right, int locale) {
    return Compare(left, right, locale, NORM_IGNORECASE);
}

int TQoDictionary::CompareStr(std::string_view left, std::string_view right) const {
    // The order of texts depends on the active language's locale, so a list sorted with this must
    // be sorted again after the language changes.
    return CompareStrLocale(left, right, m_active.LanguageLocale);
}

int TQoDictionary::CompareText(std::string_view left, std::string_view right) const {
    return CompareTextLocale(left, right, m_active.LanguageLocale);
}

}  // namespace lingotrove
