#include "sample_host/dialog_menu.h"

#include <commdlg.h>

#include <exception>
#include <string>
#include <utility>

namespace sample {

using container::ComPtr;
using container::Make;
using container::Scriptable;
using container::Value;

namespace {

// The constants of the type library.
constexpr int mtInformation = 2;
constexpr int mtConfirmation = 3;
constexpr int mbOK = 4;
constexpr int mbYesNoCancel = 11;
constexpr int kTypeAskAndCreate = 7;

struct SystemDialog {
    const char* Member;
    const char* Caption;
    int Flags;
    const char* Setting;
};

constexpr SystemDialog kSystemDialogs[] = {
    {"ShowOpen", "&Open...", OFN_FILEMUSTEXIST, "FileName"},
    {"ShowSave", "Save &as...", OFN_HIDEREADONLY, "FileName"},
    {"ShowColor", "&Color...", CC_FULLOPEN, "Color"},
    {"ShowFont", "&Font...", CF_SCREENFONTS | CF_EFFECTS, "FontName"},
    {"ShowPrintDialog", "&Print...", 0, "Copies"},
    {"ShowPrinterSetupDialog", "P&rint setup...", 0, nullptr},
    {"ShowPageSetup", "Pa&ge setup...", 0, nullptr},
};

/// The host's own common-dialog object. The control knows it by its methods, and uses only its properties.
ComPtr<Scriptable> MakeSettings() {
    auto settings = Make<Scriptable>("CommonDialog");
    for (const char* method : {"ShowOpen", "ShowSave", "ShowColor", "ShowFont", "ShowPrinter"}) {
        settings->Method(method, [] {});
    }
    settings->Field("Flags", 0).Field("Filter", "").Field("FileName", "").Field("Color", 0);
    settings->Field("FontName", "Arial").Field("FontSize", 10).Field("Copies", 1);
    return settings;
}

ComPtr<Scriptable> MakePrinter() {
    auto printer = Make<Scriptable>("Printer");
    printer->Method("EndDoc", [] {});
    return printer;
}

}  // namespace

DialogMenu::DialogMenu(OrderForm& order, Localization& localization)
    : m_order(order),
      m_localization(localization),
      m_dictionary(localization.Dictionary()),
      m_dialogs(order.Form.Embed("QoCommonDialog.Ctrl", "Dialogs")),
      m_settings(MakeSettings()) {
    m_dialogs.Set("CommonDialog", m_settings);
    m_dialogs.Set("Printer", MakePrinter());
    AddSystemDialogs();
    m_order.Form.AddMenu("mnuBoxesLine", "-", m_order.Dialogs);
    AddBoxes();
    m_order.Form.AddMenu("mnuChoosersLine", "-", m_order.Dialogs);
    AddChoosers();
}

void DialogMenu::AddSystemDialogs() {
    for (const SystemDialog& dialog : kSystemDialogs) {
        Add(std::string("mnu") + dialog.Member, dialog.Caption,
            [this, &dialog] { ShowSystemDialog(dialog.Member, dialog.Flags, dialog.Setting); });
    }
}

void DialogMenu::AddBoxes() {
    Add("mnuMessage", "&Message...", [this] {
        m_dictionary.Call("QoMessageBox", "Do you want to save your order?", "", mtConfirmation, mbYesNoCancel, 0);
    });
    Add("mnuInput", "&Input...", [this] {
        const Value name = m_order.Name->Get("Text");
        m_order.Name->Put("Text", m_dictionary.Call("QoInputBox", "Customer", "Who is the order for?", name));
    });
    Add("mnuDirectory", "&Directory...", [this] {
        Value directory = "";
        if (m_dictionary.Call("QoSelectDirectory", directory.ByReference(), kTypeAskAndCreate, 0).Bool()) {
            Report(directory);
        }
    });
}

void DialogMenu::AddChoosers() {
    const auto chooser = [this](const char* member, std::function<void(int)> use) {
        return [this, member, use = std::move(use)] {
            if (Value choice = 0; m_dictionary.Call(member, "", 0, 0, choice.ByReference()).Bool()) {
                use(choice.Int());
            }
        };
    };
    Add("mnuLanguage", "&Language...",
        chooser("SelectLanguage", [this](int index) { m_localization.Activate(index); }));
    Add("mnuSublanguage", "&Sublanguage...", chooser("SelectSubLanguage", [this](int locale) {
            m_localization.Activate(m_dictionary.Call("LocaleToLanguage", locale).Int());
            m_localization.UseLocale(locale);
        }));
    Add("mnuLocale", "Local&e...", chooser("SelectLocale", [this](int locale) { m_localization.UseLocale(locale); }));
}

void DialogMenu::Add(std::string_view name, std::string_view caption, std::function<void()> open) {
    m_order.Form.AddMenu(name, caption, m_order.Dialogs).OnClick = [this, open = std::move(open)] {
        try {
            open();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    };
}

void DialogMenu::ShowSystemDialog(const char* member, int flags, const char* setting) {
    m_settings->Put("Flags", flags);
    m_settings->Put("Filter", m_dictionary.Call("Translate", "All files").Text() + "|*.*");
    if (m_dialogs.Call(member).Bool() && setting) {
        Report(m_settings->Get(setting));
    }
}

void DialogMenu::Report(const Value& text) const {
    m_dictionary.Call("QoMessageBoxEx", text, "", mtInformation, mbOK, 0);
}

}  // namespace sample
