#include "platform/forms/message_dialog.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/canvas.h"
#include "platform/forms/dialog_units.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace lingotrove {
namespace {

// In dialog units, but for the icon.
constexpr int kMargin = 8;
constexpr int kSpacing = 10;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonSpacing = 4;
constexpr int kIconPixels = 32;

struct MessageKind {
    const char* Icon;
    std::string_view Caption;
};

/// By `TMsgDlgType`.
const std::array<MessageKind, 4> kKinds{{
    {IDI_EXCLAMATION, "Warning"},
    {IDI_HAND, "Error"},
    {IDI_ASTERISK, "Information"},
    {IDI_QUESTION, "Confirm"},
}};

struct ButtonKind {
    TMsgDlgBtn Member;
    std::string_view Name;
    std::string_view Caption;
    TModalResult Result;
};

constexpr std::array<ButtonKind, 11> kButtons{{
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Y&es to All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
}};

/// The first of the choices that is among the buttons, or else the last.
TMsgDlgBtn Choose(TMsgDlgButtons buttons, std::initializer_list<TMsgDlgBtn> choices) {
    return *std::find_if(choices.begin(), choices.end() - 1, [&](TMsgDlgBtn choice) { return buttons.Has(choice); });
}

void AddButtons(TCustomForm& form, TMsgDlgButtons buttons, DialogUnits units, int top) {
    const TBounds bounds{0, top, units.Horizontal(kButtonWidth), units.Vertical(kButtonHeight)};
    for (const ButtonKind& kind : kButtons) {
        if (!buttons.Has(kind.Member)) {
            continue;
        }
        auto& button = form.Add<TButton>({kind.Name, kind.Caption, bounds});
        button.ModalResult = kind.Result;
        button.Cancel = kind.Member == Choose(buttons, {mbCancel, mbNo, mbOK});
        if (kind.Member == Choose(buttons, {mbOK, mbYes, mbRetry})) {
            button.SetDefault(true);
            form.ActiveControl = &button;
        }
        if (kind.Member == mbHelp) {
            button.OnClick = [&form](TComponent&) { Application().HelpContext(form.HelpContext); };
        }
    }
}

std::string_view TitleOf(const MessageContent& content) {
    if (!content.Caption.empty()) {
        return content.Caption;
    }
    return content.Type < kKinds.size() ? kKinds[content.Type].Caption : Application().Title;
}

}  // namespace

TLabel& BuildMessageDialog(TCustomForm& form, const MessageContent& content) {
    const TCanvas canvas(form.Font());
    const DialogUnits units = GetAveCharSize(canvas);
    const POINT margin{units.Horizontal(kMargin), units.Vertical(kMargin)};
    const SIZE text = canvas.MeasureText(content.MeasuredText, Screen().Width() / 2, DT_EXPANDTABS | DT_WORDBREAK);

    const bool hasIcon = content.Type < kKinds.size();
    const int indent = hasIcon ? kIconPixels + units.Horizontal(kSpacing) : 0;
    const int buttonTop = margin.y + std::max<int>(text.cy, hasIcon ? kIconPixels : 0) + units.Vertical(kSpacing);

    form.SetBorderStyle(bsDialog);
    form.SetCaption(TitleOf(content));
    form.SetClientSize(indent + text.cx + 2 * margin.x, buttonTop + units.Vertical(kButtonHeight) + margin.y);

    if (hasIcon) {
        auto& image = form.Add<TImage>({"Image", "", {margin.x, margin.y, kIconPixels, kIconPixels}});
        image.SetIcon(::LoadIconA(nullptr, kKinds[content.Type].Icon));
    }
    auto& label = form.Add<TLabel>({"Message", content.Message, {}});
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    label.SetBounds({margin.x + indent, margin.y, text.cx, text.cy});

    AddButtons(form, content.Buttons, units, buttonTop);
    ArrangeMessageButtons(form);
    return label;
}

void ArrangeMessageButtons(TCustomForm& form) {
    const TCanvas canvas(form.Font());
    const DialogUnits units = GetAveCharSize(canvas);
    std::vector<TButton*> buttons;
    int needed = 0;
    int top = form.ClientHeight();
    int bottom = 0;
    for (TControl* const control : form.Controls()) {
        if (auto* const button = dynamic_cast<TButton*>(control)) {
            buttons.push_back(button);
            // A button draws its caption inside its border and the frame of its focus, a letter's room each side.
            needed = std::max<int>(needed, canvas.MeasureText(button->Caption(), 0, DT_SINGLELINE).cx);
            top = std::min(top, button->Top());
            bottom = std::max(bottom, button->Top() + button->Height());
        }
    }
    if (buttons.empty()) {
        return;
    }
    const int count = static_cast<int>(buttons.size());
    const int spacing = units.Horizontal(kButtonSpacing);
    const int margin = units.Horizontal(kMargin);
    // Buttons that the screen cannot hold in one row go on in further rows, each as full as the first.
    const int room = Screen().Width() - (form.Width() - form.ClientWidth()) - 2 * margin;
    const int width = std::max(units.Horizontal(kButtonWidth), std::min(needed + units.Horizontal(8), room));
    const int perRow = std::clamp((room + spacing) / (width + spacing), 1, count);
    const int rows = (count + perRow - 1) / perRow;
    const int height = buttons.front()->Height();
    const int lineSpacing = units.Vertical(kButtonSpacing);
    const int rowWidth = perRow * width + (perRow - 1) * spacing;
    form.SetClientSize(std::max(form.ClientWidth(), rowWidth + 2 * margin),
                       top + rows * height + (rows - 1) * lineSpacing + form.ClientHeight() - bottom);
    form.SetLeft(Screen().Width() / 2 - form.Width() / 2);
    form.SetTop(Screen().Height() / 2 - form.Height() / 2);

    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const int left = (form.ClientWidth() - (inRow * width + (inRow - 1) * spacing)) / 2;
        buttons[index]->SetBounds(
            {left + (index % perRow) * (width + spacing), top + row * (height + lineSpacing), width, height});
    }
}

TModalResult MessageDlg(std::string_view message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    TForm form;
    BuildMessageDialog(form, {message, message, {}, type, buttons});
    form.HelpContext = helpContext;
    return form.ShowModal();
}

}  // namespace lingotrove
