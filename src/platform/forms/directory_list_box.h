#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/list_box.h"

namespace lingotrove {

/// The way from a drive's root down to one directory, and the directories in that one. A double click opens a line,
/// and so does Enter unless the line is the open directory. The process's current directory is never changed.
class TDirectoryListBox : public TCustomListBox {
public:
    std::string_view ClassName() const override { return "TDirectoryListBox"; }

    /// A full path that ends in a backslash only for a root; empty at first.
    std::string Directory() const { return PathTo(m_way.size()); }

    /// These raise `EInOutError`, and change nothing, for what cannot be read or lies on no drive.
    void SetDirectory(const std::string& directory);
    void SetDrive(char drive) { SetDirectory({drive, ':'}); }

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) const override;
    LRESULT WndProc(const TMessage& message) override;
    bool WantsKey(WPARAM key) const override;
    void DblClick() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    /// The path of the first `depth` parts of the way.
    std::string PathTo(std::size_t depth) const;
    void OpenChosenLine();

    std::vector<std::string> m_way;  ///< also the first lines
};

}  // namespace lingotrove
