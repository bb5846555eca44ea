#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/list_control.h"

namespace lingotrove {

enum TComboBoxStyle : std::uint8_t { csDropDown, csDropDownList };

/// Its height follows its font.
class TCustomComboBox : public TCustomListControl {
public:
    TCustomComboBox();

    std::string_view ClassName() const override { return "TCustomComboBox"; }

    /// At first the text can be typed; with `csDropDownList` it is always one of the items.
    void SetStyle(TComboBoxStyle style);

    /// The user has chosen a line or typed.
    TNotifyEvent OnChange;

protected:
    virtual void Changed();

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    TBounds WindowBounds() const override;
    void Command(UINT code) override;
    bool WantsKey(WPARAM key) const override;
    void RestoreSelection() override;
    void ShowItemIndex(int index) override;

private:
    static LRESULT CALLBACK EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) noexcept;

    TComboBoxStyle m_style = csDropDown;
};

class TComboBox : public TCustomComboBox {
public:
    std::string_view ClassName() const override { return "TComboBox"; }
    const PropertyTable& Properties() const override;
};

}  // namespace lingotrove
