#include "platform/forms/combo_box.h"

#include <commctrl.h>

#include <climits>

#include "platform/base/event.h"
#include "platform/components/properties.h"
#include "platform/forms/application.h"
#include "platform/forms/canvas.h"
#include "platform/forms/dialog_keyboard.h"

namespace lingotrove {
namespace {

constexpr int kDroppedLines = 8;

}  // namespace

TCustomComboBox::TCustomComboBox()
    : TCustomListControl(
          {CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_INITSTORAGE, CB_GETCURSEL, CB_SETCURSEL}) {
    SetSize(145, 21);
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
    m_style = style;
    RecreateWnd();
}

void TCustomComboBox::Changed() {
    Fire(OnChange, *this);
}

void TCustomComboBox::CreateParams(TCreateParams& params) const {
    TCustomListControl::CreateParams(params);
    params.WindowClass = "COMBOBOX";
    params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
    params.Style |= m_style == csDropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
}

void TCustomComboBox::WindowCreated() {
    if (HWND edit = ::GetWindow(Handle(), GW_CHILD)) {
        ::SetWindowSubclass(edit, EditProcedure, 0, 0);
    }
    TCustomListControl::WindowCreated();
}

TBounds TCustomComboBox::WindowBounds() const {
    TBounds bounds = Bounds();
    bounds.Height += (kDroppedLines + 1) * TCanvas(Font()).LineHeight();
    return bounds;
}

void TCustomComboBox::Command(UINT code) {
    if (code == CBN_SELCHANGE) {
        SetItemIndex(ItemIndex());
        Changed();
    } else if (code == CBN_EDITCHANGE && PullText()) {
        Changed();
    }
}

bool TCustomComboBox::WantsKey(WPARAM key) const {
    return key != VK_TAB && Send(CB_GETDROPPEDSTATE);
}

void TCustomComboBox::RestoreSelection() {
    PushText();
    TCustomListControl::RestoreSelection();
}

void TCustomComboBox::ShowItemIndex(int index) {
    SetText(index < 0 ? "" : Items().Get(index));
    TCustomListControl::ShowItemIndex(index);
}

/// The keys go to the edit inside the combo box, which knows nothing of the form.
LRESULT CALLBACK TCustomComboBox::EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR) noexcept {
    bool handled = false;
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(edit, EditProcedure, 0);
    } else if (TWinControl* combo = FromHandle(::GetParent(edit)); combo && wParam <= UCHAR_MAX) {
        ReportFailure(combo, [&] { handled = DialogKeyboard::Handle(*combo, {message, wParam, lParam}); });
    }
    return handled ? 0 : ::DefSubclassProc(edit, message, wParam, lParam);
}

const PropertyTable& TComboBox::Properties() const {
    // The text follows the chosen item, so whoever rewrites both must meet it before the items.
    static const PropertyTable table = TCustomComboBox::Properties().With({
        Published("Text", &TComboBox::Text, &TComboBox::SetText),
        Published("Items", &TComboBox::Items),
    });
    return table;
}

}  // namespace lingotrove
