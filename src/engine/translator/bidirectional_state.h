#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/translator/object_identity.h"

namespace lingotrove {

enum TQoReadingOrder : std::uint8_t { qoroLeftToRight, qoroRightToLeft };

constexpr auto MemberNames(TQoReadingOrder) {
    return std::array{"qoroLeftToRight", "qoroRightToLeft"};
}

struct WindowStyles {
    LONG Style = 0;
    LONG ExStyle = 0;
};

/// What mirroring and scaling have done to one control, and what undoes it. A translator keeps it when it unbinds.
class TQoBidirectionalState final : public TObject {
public:
    std::string_view ClassName() const override { return "TQoBidirectionalState"; }

    /// Marks the control as flipped or not; false when it was so already and must not be moved again.
    bool MarkFlipped(bool flipped);

    std::string SavedFontName;  ///< of a host control
    double SavedFontSize = 0;   ///< of a host control, with its fraction
    ObjectIdentity Control;
    bool Flipped = false;
    int OriginalLeft = 0;  ///< where the control was first met; it follows the scaling of the host
    TQoReadingOrder ReadingOrder = qoroLeftToRight;

    /// The control's alignment is the opposite of the designed one. This is apart from `Flipped`, because a
    /// restriction or a module can allow the one change without the other.
    bool Reordered = false;

    /// The styles that its window had before it was reordered.
    std::optional<WindowStyles> NativeStyles;

    /// Of the host: the percentage of its designed size that the translator has scaled it to, which scaling back
    /// undoes whatever `MultiByteScale` says by then.
    int Scale = 100;
};

/// The states of a translator. They are shared, so that one outlives a call to a handler that drops it.
class BidirectionalStateList {
public:
    using Item = std::shared_ptr<TQoBidirectionalState>;

    /// In the order in which the controls were met; a copy, for a loop that calls out.
    std::vector<Item> Items() const { return m_items; }

    /// Null when there is none.
    Item Find(const ObjectIdentity& control) const;

    void Add(Item state);
    void DropDestroyed();
    void Clear();

private:
    std::vector<Item> m_items;
    std::unordered_map<const void*, Item> m_byControl;
};

}  // namespace lingotrove
