#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "container/extender.h"

namespace container {

/// One of Visual Basic's own controls. Each has bounds, a font, `ToolTipText` and `RightToLeft`, and by its type:
///
///     Label                    Caption, Alignment; no hWnd, as in Visual Basic
///     CommandButton, Frame     Caption, hWnd
///     CheckBox, OptionButton   Caption, Value, hWnd
///     TextBox                  Text, hWnd
///     ListBox, ComboBox        List(i), ListCount, ListIndex, AddItem, Clear, hWnd
///     any other                Caption, and no window
class StandardControl final : public Extender {
public:
    StandardControl(const std::string& typeName, std::string_view name, const Value& text, const Bounds& bounds,
                    Extender& parent);

private:
    struct ListMessages;
    struct Kind;

    static const Kind& KindOf(std::string_view typeName);

    void AddText(const Value& text);
    void AddAlignment();
    void AddValue();
    void AddList(const ListMessages& messages);

    void ShowLine(const ListMessages& messages, std::size_t index) const;
    void ReplaceLine(const ListMessages& messages, std::size_t index, const Value& line);
    std::size_t LineIndex(const Value& index) const;

    void SetStyle(int which, LONG mask, LONG bits) const;
    /// Does nothing without a window.
    LRESULT Tell(UINT message, WPARAM first = 0, LPARAM second = 0) const;

    std::vector<Value> m_lines;
};

}  // namespace container
