#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/win_control.h"

namespace lingotrove {

class TTreeNode;
class TTreeView;

using TTreeNodes = std::vector<std::unique_ptr<TTreeNode>>;

class TTreeNode final : public TObject {
public:
    TTreeNode(TTreeView& tree, std::string_view text, int data) : Data(data), m_tree(tree), m_text(text) {}

    std::string_view ClassName() const override { return "TTreeNode"; }

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    const TTreeNodes& Children() const { return m_children; }

    int Data;

private:
    friend class TTreeView;

    TTreeView& m_tree;
    std::string m_text;
    TTreeNodes m_children;
    HTREEITEM m_item = nullptr;
};

/// A tree that the user cannot edit. Its nodes live as long as it does.
class TTreeView : public TWinControl {
public:
    TTreeView();

    std::string_view ClassName() const override { return "TTreeView"; }

    /// Appends a node below `parent`, or a root when that is null.
    TTreeNode& AddNode(TTreeNode* parent, std::string_view text, int data = 0);

    const TTreeNodes& Roots() const { return m_roots; }

    /// All nodes by absolute index: each is followed by those below it.
    std::vector<TTreeNode*> Nodes() const;

    /// Sorts every level by text, without regard to case.
    void AlphaSort();

    TTreeNode* Selected() const;
    void SetSelected(TTreeNode* node);

    void SetIndent(int indent);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WindowDestroying() override { m_selected = Selected(); }
    LRESULT WndProc(const TMessage& message) override;
    LRESULT Notify(NMHDR& header) override;

private:
    friend class TTreeNode;

    void InsertItem(TTreeNode& node, HTREEITEM parent);

    TTreeNodes m_roots;
    TTreeNode* m_selected = nullptr;
    int m_indent = 19;
    bool m_textsChanged = false;
};

}  // namespace lingotrove
