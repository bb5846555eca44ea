#pragma once

#include <string>
#include <string_view>

#include "platform/base/string_list.h"
#include "platform/components/collection.h"
#include "platform/forms/win_control.h"

namespace lingotrove {

class TListView;

/// The window reads the texts when it paints, so a change shows once the list view is invalidated.
class TListItem final : public TPersistent {
public:
    std::string_view ClassName() const override { return "TListItem"; }

    std::string Caption;
    TStringList SubItems;
};

class TListColumn final : public TPersistent {
public:
    TListColumn(TListView& view, int index, std::string_view caption, int width)
        : m_view(view), m_index(index), m_caption(caption), m_width(width) {}

    std::string_view ClassName() const override { return "TListColumn"; }
    const PropertyTable& Properties() const override;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string_view caption);

private:
    friend class TListView;

    void Describe(UINT message, UINT fields);

    TListView& m_view;
    int m_index;
    std::string m_caption;
    int m_width;
};

/// A table with column headings.
class TListView : public TWinControl {
public:
    TListView();

    std::string_view ClassName() const override { return "TListView"; }
    const PropertyTable& Properties() const override;

    const Collection<TListColumn>& Columns() const { return m_columns; }
    TListColumn& AddColumn(std::string_view caption, int width);

    const Collection<TListItem>& Items() const { return m_items; }
    TListItem& AddItem(std::string_view caption);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    LRESULT Notify(NMHDR& header) override;

private:
    friend class TListColumn;

    std::string CellText(int row, int column) const;

    Collection<TListColumn> m_columns;
    Collection<TListItem> m_items;
};

}  // namespace lingotrove
