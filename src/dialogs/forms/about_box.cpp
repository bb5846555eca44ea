#include "dialogs/forms/about_box.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>

#include "dialogs/forms/product_icon.h"
#include "platform/forms/application.h"
#include "platform/forms/dialog_buttons.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"

namespace lingotrove {
namespace {

constexpr ControlLayout kLabels[] = {
    {"ProductName", "Lingotrove", {56, 8}},
    {"MakerNotice", "Made by the Lingotrove developers.", {8, 48}},
    {"UseNotice", "For Visual Basic and other ActiveX hosts.", {8, 64}},
    {"EmailLabel", "Support:", {8, 152}},
};

constexpr ControlLayout kComments{
    "Comments",
    "Lingotrove translates a program's forms, menus and dialogs while it runs, and follows the user's locale.",
    {8, 104, 313, 41}};

struct Link {
    ControlLayout Layout;
    std::string_view Scheme;
};

constexpr Link kLinks[] = {
    {{"URL", "lingotrove.example.org", {8, 80}}, "http://"},
    {{"HelpURL", "help.example.org", {224, 80}}, "http://"},
    {{"Email", "support@example.org", {56, 152}}, "mailto:"},
};

void AddLink(TPanel& panel, const Link& link) {
    auto& label = panel.Add<TLabel>(link.Layout);
    label.Font().SetColor(clBlue);
    label.Font().SetStyle({fsUnderline});
    label.Cursor = crHandPoint;
    label.OnClick = [address = std::string(link.Scheme) + label.Caption()](TComponent&) {
        ::ShellExecuteA(Application().Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOW);
    };
}

class TQoAboutDialog final : public TForm {
public:
    TQoAboutDialog() {
        SetBorderStyle(bsDialog);
        SetCaption("About LINGOTROVE");
        SetClientSize(345, 225);
        Position = poScreenCenter;
        FillPanel(Add<TPanel>({"Panel1", "", {8, 8, 329, 177}}));
        AddOKButton(*this, {136, 192, 75, 25});
    }

    std::string_view ClassName() const override { return "TQoAboutDialog"; }

private:
    void FillPanel(TPanel& panel) const {
        panel.SetBevels(bvLowered, bvRaised);
        panel.Add<TImage>({"ProgramIcon", "", {16, 8, 32, 32}}).SetIcon(m_icon.get());
        for (const ControlLayout& label : kLabels) {
            panel.Add<TLabel>(label);
        }
        for (const Link& link : kLinks) {
            AddLink(panel, link);
        }
        auto& comments = panel.Add<TLabel>(kComments);
        comments.SetAutoSize(false);
        comments.SetWordWrap(true);
    }

    UniqueIcon m_icon = CreateProductIcon();
};

}  // namespace

void QoShowAboutBox() {
    TQoAboutDialog().ShowModal();
}

}  // namespace lingotrove
