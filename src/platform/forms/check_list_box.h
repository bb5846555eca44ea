#pragma once

#include <string_view>

#include "platform/forms/list_box.h"

namespace lingotrove {

class TCheckListBox : public TCustomListBox {
public:
    std::string_view ClassName() const override { return "TCheckListBox"; }

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

protected:
    void CreateParams(TCreateParams& params) const override;
    LRESULT WndProc(const TMessage& message) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    RECT MarkBounds(RECT line) const;
    void ToggleAt(POINT point);
};

}  // namespace lingotrove
