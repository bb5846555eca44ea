#include "dialogs/forms/input_box.h"

#include <algorithm>

#include "dialogs/forms/localized_form.h"
#include "platform/forms/canvas.h"
#include "platform/forms/dialog_buttons.h"
#include "platform/forms/dialog_units.h"
#include "platform/forms/edit.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"

namespace lingotrove {
namespace {

constexpr int kMaxLength = 255;

class TQoInputForm final : public TQoLXForm {
public:
    TQoInputForm(std::string_view caption, std::string_view prompt, std::string_view value, TQoDictionary* dictionary)
        : TQoLXForm(dictionary) {
        const DialogUnits units = GetAveCharSize(TCanvas(Font()));
        const auto place = [units](int left, int top, int width = 0, int height = 0) {
            return TBounds{units.Horizontal(left), units.Vertical(top), units.Horizontal(width),
                           units.Vertical(height)};
        };
        SetCaption(caption);
        SetClientSize(units.Horizontal(180), units.Vertical(63));
        Position = poScreenCenter;

        auto& label = Add<TLabel>({"", prompt, place(8, 8)});
        m_edit = &Add<TEdit>({"", value, place(8, 19, 164, 13)});
        m_edit->SetMaxLength(kMaxLength);
        m_edit->SelectAll();
        label.FocusControl = m_edit;
        AddOKButton(*this, place(38, 41, 50, 14));
        AddCancelButton(*this, place(92, 41, 50, 14));
        Translate();
        FitPrompt(label, units.Horizontal(8));
    }

    std::string_view ClassName() const override { return "TQoInputForm"; }

    const std::string& Value() const { return m_edit->Text(); }

private:
    /// Widens the box as far as the translated prompt needs, within the screen, and wraps the prompt past that; what
    /// lies below it moves down by the lines that it gains.
    void FitPrompt(TLabel& label, int margin) {
        const int widest = Screen().Width() - (Width() - ClientWidth()) - 2 * margin;
        const int lineHeight = TCanvas(label.Font()).LineHeight();
        if (label.Width() > widest) {
            label.SetWidth(widest);
            label.SetWordWrap(true);
        }
        const int wider = std::max(0, label.Width() + 2 * margin - ClientWidth());
        const int lower = std::max(0, label.Height() - lineHeight);
        for (TControl* const control : Controls()) {
            if (control != &label) {
                const bool spans = control == m_edit;
                control->SetBounds({control->Left() + (spans ? 0 : wider / 2), control->Top() + lower,
                                    control->Width() + (spans ? wider : 0), control->Height()});
            }
        }
        SetClientSize(ClientWidth() + wider, ClientHeight() + lower);
    }

    TEdit* m_edit = nullptr;
};

}  // namespace

bool QoInputQuery(std::string_view caption, std::string_view prompt, std::string& value, TQoDictionary* dictionary) {
    TQoInputForm form(caption, prompt, value, dictionary);
    if (form.ShowModal() != mrOk) {
        return false;
    }
    value = form.Value();
    return true;
}

std::string QoInputBox(std::string_view caption, std::string_view prompt, std::string value,
                       TQoDictionary* dictionary) {
    QoInputQuery(caption, prompt, value, dictionary);
    return value;
}

}  // namespace lingotrove
