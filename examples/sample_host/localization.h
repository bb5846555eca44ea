#pragma once

#include <string>
#include <string_view>

#include "sample_host/order_form.h"

namespace sample {

/// All that it takes to make the form speak other languages: a dictionary, a translator and a few handlers.
class Localization {
public:
    /// `folder` holds the dictionary and the targets table.
    Localization(OrderForm& order, const std::string& folder);

    /// Changes to the language with that English name.
    void Choose(std::string_view language);
    /// Throws when the system's code page lacks the letters of the language.
    void Activate(int index);
    /// Changes only how the date and the total are written.
    void UseLocale(int locale);

    container::ActiveXControl& Dictionary() const { return m_dictionary; }

private:
    void OpenDictionary(const std::string& folder);
    void SetUpTranslator(const std::string& folder);
    void ChooseFromList();
    void ShowDateAndTotal();

    OrderForm& m_order;
    container::ActiveXControl& m_dictionary;
    container::ActiveXControl& m_translator;
};

}  // namespace sample
