#pragma once

#include <memory>
#include <string_view>

#include "platform/base/strings.h"
#include "platform/forms/edit.h"

namespace lingotrove {

/// An edit for several lines.
class TCustomMemo : public TCustomEdit {
public:
    TCustomMemo();
    ~TCustomMemo() override;

    std::string_view ClassName() const override { return "TCustomMemo"; }

    /// The text, cut at its line breaks. Every change rewrites the whole text, so many belong in one `Update`.
    TStrings& Lines();

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

protected:
    void CreateParams(TCreateParams& params) const override;
    bool WantsKey(WPARAM key) const override { return key == VK_RETURN; }
    void Changed() override;

private:
    class MemoLines;

    std::unique_ptr<MemoLines> m_lines;
    TAlignment m_alignment = taLeftJustify;
};

class TMemo : public TCustomMemo {
public:
    std::string_view ClassName() const override { return "TMemo"; }
    const PropertyTable& Properties() const override;
};

}  // namespace lingotrove
