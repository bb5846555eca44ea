#pragma once

#include <string>
#include <string_view>

#include "platform/forms/label.h"

namespace lingotrove {

/// A path that is at most `width` pixels wide, if that can be had by putting "..." for the folders below its root.
std::string MinimizeName(const std::string& path, const TCanvas& canvas, int width);

/// Shows a full path, shortened to its width. The caption is not published, so no translator changes it.
class TQoPathLabel final : public TLabel {
public:
    TQoPathLabel();

    std::string_view ClassName() const override { return "TQoPathLabel"; }
    const PropertyTable& Properties() const override;

protected:
    void Paint(TCanvas& canvas) override;
};

}  // namespace lingotrove
