#include "platform/forms/edit.h"

#include "platform/base/event.h"
#include "platform/components/properties.h"

namespace lingotrove {

TCustomEdit::TCustomEdit() {
    SetSize(121, 21);
    SetColor(clWindow);
    SetTabStop(true);
}

void TCustomEdit::SetMaxLength(int length) {
    m_maxLength = length;
    Send(EM_LIMITTEXT, length);
}

void TCustomEdit::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    Send(EM_SETREADONLY, readOnly);
}

void TCustomEdit::SetPasswordChar(char character) {
    m_passwordChar = character;
    Send(EM_SETPASSWORDCHAR, static_cast<unsigned char>(character));
}

void TCustomEdit::SelectAll() {
    m_selectionStart = 0;
    m_selectionEnd = Text().size();
    Send(EM_SETSEL, 0, -1);
}

void TCustomEdit::Changed() {
    Fire(OnChange, *this);
}

void TCustomEdit::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.WindowClass = "EDIT";
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::WindowCreated() {
    SetMaxLength(m_maxLength);
    SetReadOnly(m_readOnly);
    SetPasswordChar(m_passwordChar);
    Send(EM_SETSEL, m_selectionStart, static_cast<LPARAM>(m_selectionEnd));
}

void TCustomEdit::WindowDestroying() {
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&m_selectionStart), &m_selectionEnd);
}

LRESULT TCustomEdit::WndProc(const TMessage& message) {
    if (message.Id != WM_SETTEXT) {
        return TWinControl::WndProc(message);
    }
    // An edit with several lines does not tell its parent of this change.
    const Weak<TCustomEdit> self = this;
    const LRESULT result = TWinControl::WndProc(message);
    if (self) {
        Command(EN_CHANGE);
    }
    return result;
}

void TCustomEdit::Command(UINT code) {
    if (code == EN_CHANGE && PullText()) {
        Changed();
    }
}

void TCustomEdit::TextChanged() {
    m_selectionStart = m_selectionEnd = 0;
    TWinControl::TextChanged();
    Changed();
}

const PropertyTable& TEdit::Properties() const {
    static const PropertyTable table = TCustomEdit::Properties().With({
        Published("Text", &TEdit::Text, &TEdit::SetText),
    });
    return table;
}

void TEdit::CreateParams(TCreateParams& params) const {
    TCustomEdit::CreateParams(params);
    params.Style |= ES_AUTOHSCROLL;
}

}  // namespace lingotrove
