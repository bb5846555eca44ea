/*
 * Ties a dictionary control and a translator control, both embedded in the order form, to that
 * form's list, menus and data labels. Construction opens the dictionary and fills the language
 * list, and then starts the translator. A choice by name and one from the list both end in
 * Activate, which sets the dictionary's language, moves the list to it and rewrites the date and
 * the total. UseLocale changes the locale alone and goes straight to that last step.
 */
#include "sample_host/localization.h"

#include <stdexcept>

namespace sample {

using container::Arguments;
using container::Value;

namespace {

/// 14 March 2025.
constexpr DATE kOrderDate = 45730;
constexpr double kOrderTotal = 1234.5;
/// In a date pattern, the long date of the locale.
constexpr char kLongDate[] = "dddddd";

}  // namespace

// The click handlers capture `this`, so the object must stay where it is for as long as the form
// can raise a click.
Localization::Localization(OrderForm& order, const std::string& folder)
    : m_order(order),
      m_dictionary(order.Form.Embed("QoFileDictionary.Ctrl", "Dictionary")),
      m_translator(order.Form.Embed("QoTranslator.Ctrl", "Translator")) {
    OpenDictionary(folder);
    SetUpTranslator(folder);
    order.Languages->OnClick = [this] { ChooseFromList(); };
    order.PlaceOrder->OnClick = [this] { m_dictionary.Call("QoShowMessage", "Thank you for your order."); };
    order.About->OnClick = [this] { m_translator.Call("AboutBox"); };
}

void Localization::Choose(std::string_view language) {
    for (int index = 0; index < m_dictionary.Call("LanguageCount").Int(); ++index) {
        if (m_dictionary.Call("Languages", index).Get("EnglishName") == language) {
            Activate(index);
            return;
        }
    }
    throw std::runtime_error("The dictionary has no language " + std::string(language) + ".");
}

void Localization::OpenDictionary(const std::string& folder) {
    m_dictionary.Put("LanguageFileName", folder + "\\languages.txt");
    m_dictionary.Put("FileName", folder + "\\translations.txt");
    // Its own Russian locale has a currency sign that code page 1251 can write, and the names of the months in the
    // form that they take beside a day, as they do in every date of the form.
    m_dictionary.Put("LocaleFileName", folder + "\\locales.txt");
    m_dictionary.Put("Language", 0);
    m_dictionary.Call("Open");
    // Rows go in by dictionary index, so a row's ListIndex is also the index that Activate takes.
    for (int index = 0; index < m_dictionary.Call("LanguageCount").Int(); ++index) {
        m_order.Languages->Call("AddItem", m_dictionary.Call("Languages", index).Get("EnglishName"));
    }
}

void Localization::SetUpTranslator(const std::string& folder) {
    m_translator.Put("Targets", folder + "\\QOTARGET.DAT");
    m_translator.On("OnRestrictProperty", [](const Arguments& arguments) {
        // Argument 2 becomes false only for a control tagged kDataTag, such as lblDateValue, and
        // true for the rest, including those that have no Tag at all.
        const Value control = arguments[0];
        arguments.Set(2, !control.Has("Tag") || control.Get("Tag") != kDataTag);
    });
    // From here on it translates the form again whenever the language changes.
    m_translator.Call("Translate");
}

void Localization::ChooseFromList() {
    try {
        Activate(m_order.Languages->Get("ListIndex").Int());
    } catch (const std::exception& error) {
        // Activate checks the code page before it sets the language, so after a refusal
        // ActiveLanguage is still the old one and takes the list back from the row that was
        // picked.
        m_order.Languages->Put("ListIndex", m_dictionary.Call("ActiveLanguage"));
        m_dictionary.Call("QoShowMessage", error.what());
    }
}

void Localization::Activate(int index) {
    const Value language = m_dictionary.Call("Languages", index);
    if (!m_dictionary.Call("QoDictio").Call("QoIsLocaleSupportedByCodePage", language.Get("Locale")).Bool()) {
        throw std::runtime_error(language.Get("EnglishName").Text() + " needs the ANSI code page " +
                                 language.Get("CodePage").Text() + ", and this system uses " +
                                 std::to_string(::GetACP()) + ".");
    }
    m_dictionary.Put("Language", index);
    m_order.Languages->Put("ListIndex", index);
    ShowDateAndTotal();
}

void Localization::UseLocale(int locale) {
    m_dictionary.Put("Locale", locale);
    ShowDateAndTotal();
}

// The translator leaves both labels alone because of their tag, so they have to be rewritten here
// after a change of language or locale.
void Localization::ShowDateAndTotal() {
    const Value format = m_dictionary.Call("QoFormat");
    m_order.Date->Put("Caption", format.Call("FormatDateTime", kLongDate, Value::Date(kOrderDate)));
    m_order.Total->Put("Caption", format.Call("CurrencyToStr", kOrderTotal));
}

}  // namespace sample
