#include "engine/translator/control_module.h"

#include "engine/translator/reading_order.h"
#include "engine/translator/translator.h"
#include "platform/forms/list_view.h"
#include "platform/forms/outline.h"
#include "platform/forms/page_control.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/string_grid.h"
#include "platform/forms/tree_view.h"

namespace lingotrove {
namespace {

void TranslateContents(TQoTranslator& translator, TStringGrid& grid) {
    const auto translate = [&](int column, int row) {
        if (const auto text = translator.CollectOrTranslate(grid, grid.Name, "Cells", grid.Cell(column, row))) {
            grid.SetCell(column, row, *text);
        }
    };
    for (int column = 0; column < grid.FixedCols; ++column) {
        for (int row = 0; row < grid.RowCount; ++row) {
            translate(column, row);
        }
    }
    for (int row = 0; row < grid.FixedRows; ++row) {
        for (int column = grid.FixedCols; column < grid.ColCount; ++column) {
            translate(column, row);
        }
    }
}

void TranslateContents(TQoTranslator& translator, TOutline& outline) {
    for (int index = 1; index <= outline.ItemCount(); ++index) {
        if (const auto text = translator.CollectOrTranslate(outline, outline.Name, "Lines", outline.ItemText(index))) {
            outline.SetItemText(index, *text);
        }
    }
}

void TranslateContents(TQoTranslator& translator, TListView& view) {
    for (int index = 0; index < view.Items().Count(); ++index) {
        TListItem& item = view.Items()[index];
        if (auto text = translator.CollectOrTranslate(item, view.Name, "Caption", item.Caption)) {
            item.Caption = std::move(*text);
        }
        translator.TranslateStrings(item, view.Name, item.SubItems, "Items");
    }
    view.Repaint();
}

void TranslateContents(TQoTranslator& translator, TTreeView& tree) {
    for (TTreeNode* node : tree.Nodes()) {
        if (const auto text = translator.CollectOrTranslate(tree, tree.Name, "Items", node->Text())) {
            node->SetText(*text);
        }
    }
}

/// Tells whether the component is a `Widget`, even one whose contents are no target.
template <typename Widget>
bool TranslateAs(TQoTranslator& translator, TComponent& component, std::string_view propertyName) {
    auto* widget = dynamic_cast<Widget*>(&component);
    if (widget && translator.Targets.IsTarget(widget->ClassName(), propertyName)) {
        TranslateContents(translator, *widget);
    }
    return widget != nullptr;
}

/// The page whose width counts for a control on a tab sheet; null for any other control.
const TTabSheet* ActivePageAround(const TControl& control) {
    const auto* sheet = dynamic_cast<const TTabSheet*>(control.Parent());
    const auto* pages = sheet ? dynamic_cast<const TPageControl*>(sheet->Parent()) : nullptr;
    return pages ? pages->ActivePage() : nullptr;
}

}  // namespace

bool TQoControlModule::TranslateComponent(TQoTranslator& translator, TComponent& component) {
    return TranslateAs<TStringGrid>(translator, component, "Cells") ||
           TranslateAs<TOutline>(translator, component, "Lines") ||
           TranslateAs<TListView>(translator, component, "Items") ||
           TranslateAs<TTreeView>(translator, component, "Items");
}

bool TQoControlModule::FlipControl(TQoTranslator& /*translator*/, TControl& control, TQoBidirectionalState& state) {
    if (dynamic_cast<TTabSheet*>(&control)) {
        return true;
    }
    const TTabSheet* page = ActivePageAround(control);
    if (page && !std::exchange(state.Flipped, true)) {
        control.SetLeft(MirroredLeft(page->ClientWidth(), control.Width(), control.Left()));
    }
    return page != nullptr;
}

bool TQoControlModule::ChangeComponentReadingOrder(TQoTranslator& /*translator*/, TComponent& component) {
    const auto* bar = dynamic_cast<const TStatusBar*>(&component);
    if (!bar) {
        return false;
    }
    for (int index = 0; index < bar->Panels().Count(); ++index) {
        TStatusPanel& panel = bar->Panels()[index];
        panel.SetAlignment(MirroredAlignment(panel.Alignment()));
    }
    return true;
}

}  // namespace lingotrove
