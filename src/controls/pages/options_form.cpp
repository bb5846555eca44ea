/*
 * Shows a bit set as check boxes and as an integer, and keeps the two in step. A click rewrites
 * the integer, and typing an integer sets the boxes. The boxes are the source of the value, and
 * m_applied remembers their state at the last apply so that Merged can tell what the user changed.
 */
#include "controls/pages/options_form.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/forms/canvas.h"
#include "platform/forms/label.h"

namespace lingotrove {
namespace {

constexpr POINT kFirstBox{8, 40};
constexpr int kRowGap = 4;
constexpr int kColumnGap = 20;
constexpr int kRoomForMark = 30;
constexpr int kBottomMargin = 39;

/// What a form that has turned out too narrow gets beyond its last column.
constexpr int kSpareWidth = 500;

/// A set is split into two columns only when each gets this many members.
constexpr std::size_t kShortestColumn = 4;

}  // namespace

TFrmOptionsPropEdit::TFrmOptionsPropEdit(TPropertyPage2& page) : TPageForm(page) {
    SetCaption("Set of values:");
    SetClientSize(374, 53);
    Add<TLabel>({"Label1", "Integer Value", {8, 10}});
    m_integer = &Add<TEdit>({"edtOrdValue", "", {88, 6, 97, 21}});
    m_integer->OnChange = Handler([this] { ReadInteger(); });
}

void TFrmOptionsPropEdit::BuildCheckBoxes(std::span<const char* const> members, int value) {
    // The list is emptied before the boxes go, so it holds no pointer to a destroyed box.
    for (TCheckBox* box : std::exchange(m_checkBoxes, {})) {
        Destroy(*box);
    }

    const TCanvas canvas(Font());
    POINT place = kFirstBox;
    int widest = 0;
    for (std::size_t member = 0; member < members.size(); ++member) {
        // Nine members split into four and five. Seven stay in one column, since half of them is
        // three, which is below kShortestColumn.
        if (member >= kShortestColumn && member == members.size() / 2) {
            place = {std::exchange(widest, 0) + kColumnGap, kFirstBox.y};
        }
        const std::string caption = std::string(members[member]) + "  (" + std::to_string(1U << member) + ")";
        auto& box = Add<TCheckBox>({"", caption, {place.x, place.y}});
        box.SetWidth(canvas.TextWidth(caption) + kRoomForMark);
        box.OnClick = Handler([this] { ShowInteger(); });
        m_checkBoxes.push_back(&box);
        widest = std::max(widest, box.Width());
        place.y += box.Height() + kRowGap;
    }

    // The second column never has fewer boxes than the first, so place.y has ended below the
    // longer one.
    const int right = place.x + widest;
    SetClientSize(ClientWidth() < right ? right + kSpareWidth : ClientWidth(), place.y + kBottomMargin);
    SetValue(value);
    Applied();
    ShowInteger();
}

int TFrmOptionsPropEdit::GetValue() const {
    int value = 0;
    for (int member = 0; const TCheckBox* box : m_checkBoxes) {
        value |= static_cast<int>(box->Checked()) << member++;
    }
    return value;
}

// With 5 applied and the boxes now at 6, bits 0 and 1 have changed. A control that holds 9 then
// gets 10: bit 0 goes, bit 1 comes, and bit 3 stays.
int TFrmOptionsPropEdit::Merged(int value) const {
    const int changed = GetValue() ^ m_applied;
    return (value & ~changed) | (GetValue() & changed);
}

void TFrmOptionsPropEdit::SetValue(int value) {
    // While this is set, a click event raised by a box does not rewrite the integer that the user
    // is still typing.
    const ScopedValue updating(m_updating, true);
    for (std::size_t member = 0; member < m_checkBoxes.size(); ++member) {
        m_checkBoxes[member]->SetChecked((value >> member & 1) != 0);
    }
}

void TFrmOptionsPropEdit::ReadInteger() {
    // An empty text counts as 0. A text that is no number leaves the boxes alone, but the page is
    // still marked as changed.
    if (const std::optional<int> value = m_integer->Text().empty() ? 0 : TryStrToInt(m_integer->Text())) {
        SetValue(*value);
    }
    OnModified();
}

void TFrmOptionsPropEdit::ShowInteger() {
    if (!m_updating) {
        m_integer->SetText(std::to_string(GetValue()));
    }
}

}  // namespace lingotrove
