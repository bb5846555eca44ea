#include "platform/forms/list_control.h"

#include <numeric>

#include "platform/base/lists.h"

namespace lingotrove {

class TCustomListControl::ItemStrings final : public TStrings {
public:
    explicit ItemStrings(TCustomListControl& list) : m_list(list), m_lines(list.m_lines) {}

    int Count() const override { return static_cast<int>(m_lines.size()); }
    std::string Get(int index) const override { return ItemAt(m_lines, index).Text; }
    int Object(int index) const override { return ItemAt(m_lines, index).Object; }
    void PutObject(int index, int object) override { ItemAt(m_lines, index).Object = object; }

    void Put(int index, std::string_view text) override {
        ItemAt(m_lines, index).Text = text;
        if (m_list.m_updating) {
            return;
        }
        m_list.KeepSelection();
        Mirror(m_list.m_messages.Delete, index);
        Mirror(m_list.m_messages.Insert, index, m_lines[index].Text.c_str());
        m_list.RestoreSelection();
    }

    void Insert(int index, std::string_view text) override {
        CheckIndex(index, m_lines.size() + 1);
        m_lines.insert(m_lines.begin() + index, {std::string(text)});
        m_list.m_itemIndex += index <= m_list.m_itemIndex ? 1 : 0;
        Mirror(m_list.m_messages.Insert, index, m_lines[index].Text.c_str());
    }

    void Delete(int index) override {
        CheckIndex(index, m_lines.size());
        m_lines.erase(m_lines.begin() + index);
        if (int& chosen = m_list.m_itemIndex; index <= chosen) {
            chosen = index == chosen ? -1 : chosen - 1;
        }
        Mirror(m_list.m_messages.Delete, index);
    }

    void Clear() override {
        Update([&] {
            m_lines.clear();
            m_list.m_itemIndex = -1;
        });
    }

private:
    void SetUpdating(bool updating) override {
        m_list.KeepSelection();
        m_list.m_updating = updating;
        if (!updating) {
            m_list.Fill();
        }
    }

    void Mirror(UINT message, int index, const char* text = nullptr) const {
        if (m_list.IsMirrored()) {
            m_list.Send(message, index, text);
        }
    }

    TCustomListControl& m_list;
    std::vector<Line>& m_lines;
};

TCustomListControl::TCustomListControl(const ListMessages& messages)
    : m_messages(messages), m_items(std::make_unique<ItemStrings>(*this)) {
    SetColor(clWindow);
    SetTabStop(true);
}

TCustomListControl::~TCustomListControl() = default;

int TCustomListControl::ItemIndex() const {
    const int index = IsMirrored() ? static_cast<int>(Send(m_messages.GetIndex)) : m_itemIndex;
    return index < Items().Count() ? index : -1;
}

void TCustomListControl::SetItemIndex(int index) {
    m_itemIndex = index >= 0 && index < Items().Count() ? index : -1;
    if (!m_updating) {
        ShowItemIndex(m_itemIndex);
    }
}

void TCustomListControl::SaveSelection() {
    m_itemIndex = ItemIndex();
}

void TCustomListControl::RestoreSelection() {
    if (m_itemIndex >= 0) {
        ShowItemIndex(m_itemIndex);
    }
}

void TCustomListControl::ShowItemIndex(int index) {
    Send(m_messages.SetIndex, index);
}

void TCustomListControl::KeepSelection() {
    if (IsMirrored()) {
        SaveSelection();
    }
}

void TCustomListControl::Fill() {
    // Turning the drawing back on would also show a hidden window.
    const bool showing = HandleAllocated() && ::IsWindowVisible(Handle());
    if (showing) {
        Send(WM_SETREDRAW, FALSE);
    }
    const LPARAM bytes = std::accumulate(m_lines.begin(), m_lines.end(), LPARAM{0},
                                         [](LPARAM sum, const Line& line) { return sum + line.Text.size() + 1; });
    Send(m_messages.Reset);
    Send(m_messages.Reserve, m_lines.size(), bytes);
    for (const Line& line : m_lines) {
        Send(m_messages.Insert, static_cast<WPARAM>(-1), line.Text.c_str());
    }
    if (showing) {
        Send(WM_SETREDRAW, TRUE);
        Invalidate();
    }
    RestoreSelection();
}

}  // namespace lingotrove
