#include "platform/forms/directory_list_box.h"

#include <algorithm>
#include <iterator>

#include "platform/base/errors.h"
#include "platform/base/event.h"
#include "platform/base/files.h"
#include "platform/forms/canvas.h"

namespace lingotrove {
namespace {

constexpr TColor kClosedFolder = RGB(0xF0, 0xC8, 0x50);
constexpr TColor kOpenFolder = RGB(0xFF, 0xF4, 0xC0);

void DrawFolder(TCanvas& canvas, const RECT& square, TColor color) {
    const LONG unit = (square.bottom - square.top) / 8;
    const RECT body{square.left + unit, square.top + 5 * unit / 2, square.right - unit, square.bottom - unit};
    const RECT tab{body.left, body.top - unit, body.left + 3 * unit, body.top + 1};
    for (const RECT& part : {tab, body}) {
        canvas.FillRect(part, color);
        canvas.FrameRect(part, clGray);
    }
}

}  // namespace

void TDirectoryListBox::SetDirectory(const std::string& directory) {
    const std::string path = ExpandFileName(directory);
    if (!HasDrive(path)) {
        throw EInOutError("The directory " + directory + " is on no drive");
    }
    const std::vector<std::string> below = ListDirectory(path, EntryKind::Directory);

    m_way = SplitPath(path);
    Items().Update([&] {
        Items().Clear();
        for (const auto& names : {m_way, below}) {
            std::ranges::for_each(names, [this](const std::string& name) { Items().Add(name); });
        }
    });
    SetItemIndex(static_cast<int>(m_way.size()) - 1);
    Fire(OnChange, *this);
}

void TDirectoryListBox::CreateParams(TCreateParams& params) const {
    TCustomListBox::CreateParams(params);
    params.Style |= LBS_OWNERDRAWFIXED;
}

LRESULT TDirectoryListBox::WndProc(const TMessage& message) {
    if (message.Id == WM_KEYDOWN && WantsKey(message.WParam)) {
        OpenChosenLine();
        return 0;
    }
    return TCustomListBox::WndProc(message);
}

bool TDirectoryListBox::WantsKey(WPARAM key) const {
    return key == VK_RETURN && ItemIndex() >= 0 && ItemIndex() != std::ssize(m_way) - 1;
}

void TDirectoryListBox::DblClick() {
    if (ItemIndex() >= 0) {
        OpenChosenLine();
    }
}

void TDirectoryListBox::DrawItem(const DRAWITEMSTRUCT& item) {
    if (item.itemID >= Lines().size()) {
        return;
    }
    const RECT& line = item.rcItem;
    const LONG side = line.bottom - line.top;
    const LONG indent = static_cast<LONG>(std::min(item.itemID, m_way.size())) * side / 3;
    const LONG left = IsRightToLeft() ? line.right - indent - side : line.left + indent;
    const RECT text = IsRightToLeft() ? RECT{line.left, line.top, left, line.bottom}
                                      : RECT{left + side, line.top, line.right, line.bottom};

    TCanvas canvas(item.hDC, Font());
    canvas.FillRect(line, Color());
    DrawFolder(canvas, {left, line.top, left + side, line.bottom},
               item.itemID < m_way.size() ? kOpenFolder : kClosedFolder);
    // Read from the right, a root would show as "\:C".
    DrawLineText(canvas, item, text, 0);
}

std::string TDirectoryListBox::PathTo(std::size_t depth) const {
    std::string path;
    for (std::size_t index = 0; index < depth; ++index) {
        path = index == 0 ? m_way[index] : SlashSep(path, m_way[index]);
    }
    return path;
}

void TDirectoryListBox::OpenChosenLine() {
    const int index = ItemIndex();
    SetDirectory(index < std::ssize(m_way) ? PathTo(index + 1) : SlashSep(Directory(), Items().Get(index)));
}

}  // namespace lingotrove
