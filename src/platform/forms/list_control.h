#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings.h"
#include "platform/forms/win_control.h"

namespace lingotrove {

/// What list boxes and combo boxes share: lines that are kept here and copied to the window. During an `Update` of the
/// items the window is left alone, and filled once at the end. A line that is replaced stays selected and checked.
class TCustomListControl : public TWinControl {
public:
    ~TCustomListControl() override;

    TStrings& Items() const { return *m_items; }

    /// The chosen line, or -1. An index outside the list chooses none.
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    /// The same messages under the numbers that the window class has for them.
    struct ListMessages {
        UINT Insert;
        UINT Delete;
        UINT Reset;
        UINT Reserve;
        UINT GetIndex;
        UINT SetIndex;
    };

    struct Line {
        std::string Text;
        int Object = 0;
        bool Selected = false;
        bool Checked = false;
    };

    explicit TCustomListControl(const ListMessages& messages);

    std::vector<Line>& Lines() { return m_lines; }
    const std::vector<Line>& Lines() const { return m_lines; }

    /// Whether the window holds the lines at this moment, and so knows best what is selected.
    bool IsMirrored() const { return HandleAllocated() && !m_updating; }

    /// Take the selection from the window before it loses its lines, and give it back afterwards.
    virtual void SaveSelection();
    virtual void RestoreSelection();

    /// Has the window show a line as the chosen one.
    virtual void ShowItemIndex(int index);

    void WindowCreated() override { Fill(); }
    void WindowDestroying() override { KeepSelection(); }

private:
    class ItemStrings;

    void KeepSelection();
    void Fill();

    ListMessages m_messages;
    std::vector<Line> m_lines;
    std::unique_ptr<TStrings> m_items;
    int m_itemIndex = -1;
    bool m_updating = false;
};

}  // namespace lingotrove
