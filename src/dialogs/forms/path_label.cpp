/*
 * Shortens a path each time it is painted, so the text follows the label's width while the caption
 * keeps the full path.
 */
#include "dialogs/forms/path_label.h"

#include <numeric>
#include <vector>

#include "platform/base/files.h"
#include "platform/forms/canvas.h"

namespace lingotrove {

std::string MinimizeName(const std::string& path, const TCanvas& canvas, int width) {
    const std::vector<std::string> parts = SplitPath(path);
    std::string shown = path;
    // Folders are dropped from the left. Of the parts root, a, b and file, the first try leaves
    // out a, the second also b. The last part always stays, even if the result is still too wide.
    for (std::size_t kept = 2; kept < parts.size() && canvas.TextWidth(shown) > width; ++kept) {
        shown = std::accumulate(parts.begin() + static_cast<int>(kept), parts.end(), parts.front() + "...", SlashSep);
    }
    return shown;
}

TQoPathLabel::TQoPathLabel() {
    SetAutoSize(false);
    SetShowAccelChar(false);
}

const PropertyTable& TQoPathLabel::Properties() const {
    return TControl::Properties();  // NOLINT(bugprone-parent-virtual-call): leaves the label's caption out
}

void TQoPathLabel::Paint(TCanvas& canvas) {
    canvas.PaintText(MinimizeName(Caption(), canvas, ClientWidth()), ClientRect(), TextOptions());
}

}  // namespace lingotrove
