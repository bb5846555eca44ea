#include "platform/forms/tree_view.h"

#include <algorithm>
#include <utility>

#include "platform/base/event.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

void Flatten(const TTreeNodes& nodes, std::vector<TTreeNode*>& all) {
    for (const auto& node : nodes) {
        all.push_back(node.get());
        Flatten(node->Children(), all);
    }
}

void SortByText(TTreeNodes& nodes) {
    std::ranges::stable_sort(
        nodes, [](const auto& left, const auto& right) { return AnsiCompareText(left->Text(), right->Text()) < 0; });
}

}  // namespace

void TTreeNode::SetText(std::string_view text) {
    m_text = text;
    if (!std::exchange(m_tree.m_textsChanged, true)) {
        m_tree.Invalidate();
    }
}

TTreeView::TTreeView() {
    SetSize(121, 97);
    SetTabStop(true);
}

TTreeNode& TTreeView::AddNode(TTreeNode* parent, std::string_view text, int data) {
    TTreeNodes& siblings = parent ? parent->m_children : m_roots;
    TTreeNode& node = *siblings.emplace_back(std::make_unique<TTreeNode>(*this, text, data));
    InsertItem(node, parent ? parent->m_item : TVI_ROOT);
    return node;
}

std::vector<TTreeNode*> TTreeView::Nodes() const {
    std::vector<TTreeNode*> all;
    Flatten(m_roots, all);
    return all;
}

void TTreeView::AlphaSort() {
    m_selected = Selected();
    SortByText(m_roots);
    for (TTreeNode* node : Nodes()) {
        SortByText(node->m_children);
    }
    Send(TVM_DELETEITEM, 0, TVI_ROOT);
    WindowCreated();
}

TTreeNode* TTreeView::Selected() const {
    if (!HandleAllocated()) {
        return m_selected;
    }
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_CARET));
    return item.hItem && Send(TVM_GETITEMA, 0, &item) ? reinterpret_cast<TTreeNode*>(item.lParam) : nullptr;
}

void TTreeView::SetSelected(TTreeNode* node) {
    m_selected = node;
    Send(TVM_SELECTITEM, TVGN_CARET, node ? node->m_item : nullptr);
}

void TTreeView::SetIndent(int indent) {
    m_indent = indent;
    Send(TVM_SETINDENT, indent);
}

void TTreeView::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.WindowClass = WC_TREEVIEWA;
    params.Style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TTreeView::WindowCreated() {
    SetIndent(m_indent);
    for (const auto& root : m_roots) {
        InsertItem(*root, TVI_ROOT);
    }
    SetSelected(m_selected);
}

LRESULT TTreeView::WndProc(const TMessage& message) {
    // The window asks for the texts but remembers their widths. Given its font again, it measures them all at once.
    if (message.Id == WM_PAINT && std::exchange(m_textsChanged, false)) {
        FontChanged();
    }
    // The arrows move only from a node that is selected.
    const bool arrow = message.Id == WM_KEYDOWN && (message.WParam == VK_DOWN || message.WParam == VK_UP);
    if (arrow && !m_roots.empty() && !Selected()) {
        SetSelected(m_roots.front().get());
        return 0;
    }
    return TWinControl::WndProc(message);
}

LRESULT TTreeView::Notify(NMHDR& header) {
    if (header.code == TVN_GETDISPINFOA) {
        TVITEMA& item = reinterpret_cast<NMTVDISPINFOA&>(header).item;
        item.pszText = reinterpret_cast<TTreeNode*>(item.lParam)->m_text.data();
        return 0;
    }
    if (header.code != NM_DBLCLK) {
        return 0;
    }
    // A window that is gone must not go on to expand the node.
    const Weak<TTreeView> self = this;
    Fire(OnDblClick, *this);
    return !self;
}

void TTreeView::InsertItem(TTreeNode& node, HTREEITEM parent) {
    TVINSERTSTRUCTA insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = TVI_LAST;
    insertion.item.mask = TVIF_TEXT | TVIF_PARAM;
    insertion.item.pszText = LPSTR_TEXTCALLBACKA;
    insertion.item.lParam = reinterpret_cast<LPARAM>(&node);
    node.m_item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insertion));
    for (const auto& child : node.m_children) {
        InsertItem(*child, node.m_item);
    }
}

}  // namespace lingotrove
