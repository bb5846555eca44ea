// sample_host [LANGUAGE] [--print]
//
// Shows a form in a language of its dictionary. With --print it also writes the form's texts, as one line of UTF-8.

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "sample_host/dialog_menu.h"

namespace sample {
namespace {

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return container::Narrow(std::filesystem::path(path).parent_path().native());
}

void PrintTexts(const container::Form& form) {
    std::cout << form.Get("Caption").Text();
    for (const auto& control : form.Object().Controls()) {
        // A lone "-" is the caption of a menu line, such as mnuLine, and not a text.
        if (control->Has("Caption") && control->Get("Caption") != "-") {
            std::cout << " | " << control->Get("Caption").Text();
        }
        // Has comes first in the condition, so that a control without a list is not asked for its
        // ListCount.
        for (int line = 0; control->Has("ListCount") && line < control->Get("ListCount").Int(); ++line) {
            std::cout << " | " << control->Get("List", line).Text();
        }
    }
    std::cout << std::endl;
}

void Run(const std::string& language, bool print) {
    ::InitCommonControls();
    // Declared first and so destroyed last, which keeps the OLE session open until the form and
    // its embedded controls are gone.
    const container::OleSession ole;
    OrderForm order;
    Localization localization(order, ProgramFolder());
    DialogMenu dialogs(order, localization);
    // Ahead of Show, so that the form first appears in the chosen language, and an unknown name
    // ends the run before the form is shown.
    localization.Choose(language);
    order.Form.Show();
    if (print) {
        PrintTexts(order.Form);
    }
    order.Form.Run();
}

}  // namespace
}  // namespace sample

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Takes the flag out wherever it stands, so `--print German` and `German --print` both leave
    // German as the first argument.
    const bool print = std::erase(arguments, "--print") > 0;
    try {
        sample::Run(arguments.empty() ? "English" : arguments.front(), print);
        return 0;
    } catch (const std::exception& error) {
        if (print) {
            std::cerr << error.what() << '\n';
        } else {
            ::MessageBoxW(nullptr, container::Wide(error.what()).c_str(), L"Lingotrove sample", MB_ICONERROR);
        }
        return 1;
    }
}
