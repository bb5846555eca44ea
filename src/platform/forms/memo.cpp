#include "platform/forms/memo.h"

#include <array>
#include <string>

#include "platform/base/scope.h"
#include "platform/base/string_list.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

/// By `TAlignment`.
constexpr std::array<DWORD, 3> kAlignmentStyles{ES_LEFT, ES_RIGHT, ES_CENTER};

}  // namespace

/// Kept in step with the memo's text, in both directions.
class TCustomMemo::MemoLines final : public TStringList {
public:
    explicit MemoLines(TCustomMemo& memo) : m_memo(memo) {}

    void Put(int index, std::string_view text) override {
        Update([&] { TStringList::Put(index, text); });
    }
    void Insert(int index, std::string_view text) override {
        Update([&] { TStringList::Insert(index, text); });
    }
    void Delete(int index) override {
        Update([&] { TStringList::Delete(index); });
    }
    void Clear() override {
        Update([&] { TStringList::Clear(); });
    }

    void FollowText() {
        if (m_memo.Text() != Joined()) {
            const ScopedValue following(m_following, true);
            SetText(m_memo.Text());
            m_endsInBreak = m_memo.Text().ends_with('\n');
        }
    }

private:
    void SetUpdating(bool updating) override {
        if (!updating && !m_following) {
            m_memo.SetText(Joined());
        }
    }

    std::string Joined() const {
        std::string text = Text();
        if (!m_endsInBreak && !text.empty()) {
            text.resize(text.size() - kLineBreak.size());
        }
        return text;
    }

    TCustomMemo& m_memo;
    bool m_following = false;
    bool m_endsInBreak = false;
};

TCustomMemo::TCustomMemo() : m_lines(std::make_unique<MemoLines>(*this)) {
    SetSize(185, 89);
}

TCustomMemo::~TCustomMemo() = default;

TStrings& TCustomMemo::Lines() {
    return *m_lines;
}

void TCustomMemo::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    ChangeStyle(GWL_STYLE, ES_RIGHT | ES_CENTER, kAlignmentStyles.at(alignment));
}

void TCustomMemo::CreateParams(TCreateParams& params) const {
    TCustomEdit::CreateParams(params);
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | kAlignmentStyles.at(m_alignment);
}

void TCustomMemo::Changed() {
    m_lines->FollowText();
    TCustomEdit::Changed();
}

const PropertyTable& TMemo::Properties() const {
    static const PropertyTable table = TCustomMemo::Properties().With({
        Published("Lines", &TMemo::Lines),
    });
    return table;
}

}  // namespace lingotrove
