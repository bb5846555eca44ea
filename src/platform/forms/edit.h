#pragma once

#include <string_view>

#include "platform/forms/win_control.h"

namespace lingotrove {

class TCustomEdit : public TWinControl {
public:
    TCustomEdit();

    std::string_view ClassName() const override { return "TCustomEdit"; }

    /// The most that the user can type; 0 for no limit.
    void SetMaxLength(int length);
    void SetReadOnly(bool readOnly);

    /// Is shown in place of every character; NUL for none.
    void SetPasswordChar(char character);

    void SelectAll();

    /// The text was changed, by the user or by the program.
    TNotifyEvent OnChange;

protected:
    /// Runs for every change of the text.
    virtual void Changed();

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WindowDestroying() override;
    LRESULT WndProc(const TMessage& message) override;
    void Command(UINT code) override;
    void TextChanged() override;

private:
    int m_maxLength = 0;
    DWORD m_selectionStart = 0;
    DWORD m_selectionEnd = 0;
    char m_passwordChar = '\0';
    bool m_readOnly = false;
};

class TEdit : public TCustomEdit {
public:
    std::string_view ClassName() const override { return "TEdit"; }
    const PropertyTable& Properties() const override;

protected:
    void CreateParams(TCreateParams& params) const override;
};

}  // namespace lingotrove
