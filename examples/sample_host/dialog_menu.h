#pragma once

#include <functional>
#include <string_view>

#include "sample_host/localization.h"

namespace sample {

/// The menu that opens each of the library's dialogs, and reports what the user chose there.
class DialogMenu {
public:
    DialogMenu(OrderForm& order, Localization& localization);

private:
    void AddSystemDialogs();
    void AddBoxes();
    void AddChoosers();
    void Add(std::string_view name, std::string_view caption, std::function<void()> open);

    /// Runs a member of the common-dialog control, and after OK reports one of the settings.
    void ShowSystemDialog(const char* member, int flags, const char* setting);
    void Report(const container::Value& text) const;

    OrderForm& m_order;
    Localization& m_localization;
    container::ActiveXControl& m_dictionary;
    container::ActiveXControl& m_dialogs;
    container::ComPtr<container::Scriptable> m_settings;
};

}  // namespace sample
