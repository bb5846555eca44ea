#include "container/standard_control.h"

#include <algorithm>
#include <array>

namespace container {
namespace {

constexpr HRESULT kInvalidIndex = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 381);
constexpr DWORD kStop = WS_TABSTOP | WS_GROUP;

}  // namespace

struct StandardControl::ListMessages {
    UINT Insert;
    UINT Delete;
    UINT Clear;
    UINT GetSelection;
    UINT Select;
};

struct StandardControl::Kind {
    enum class Content { Caption, AlignedCaption, CaptionAndValue, Text, List };

    std::string_view TypeName;
    Content Holds = Content::Caption;
    const wchar_t* WindowClass = nullptr;
    DWORD Style = 0;
    DWORD ExtendedStyle = 0;
    ListMessages Messages{};
};

const StandardControl::Kind& StandardControl::KindOf(std::string_view typeName) {
    using enum Kind::Content;
    static constexpr Kind kOther{};
    static constexpr auto kKinds = std::to_array<Kind>({
        {"Label", AlignedCaption, L"STATIC", WS_GROUP},
        {"CommandButton", Caption, L"BUTTON", kStop | BS_PUSHBUTTON},
        {"Frame", Caption, L"BUTTON", WS_GROUP | BS_GROUPBOX},
        {"CheckBox", CaptionAndValue, L"BUTTON", kStop | BS_AUTOCHECKBOX},
        {"OptionButton", CaptionAndValue, L"BUTTON", BS_AUTORADIOBUTTON},
        {"TextBox", Text, L"EDIT", kStop | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
        {"ListBox",
         List,
         L"LISTBOX",
         kStop | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
         WS_EX_CLIENTEDGE,
         {LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL}},
        {"ComboBox",
         List,
         L"COMBOBOX",
         kStop | WS_VSCROLL | CBS_DROPDOWNLIST,
         0,
         {CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCURSEL, CB_SETCURSEL}},
    });
    const auto kind = std::ranges::find(kKinds, typeName, &Kind::TypeName);
    return kind == kKinds.end() ? kOther : *kind;
}

StandardControl::StandardControl(const std::string& typeName, std::string_view name, const Value& text,
                                 const Bounds& bounds, Extender& parent)
    : Extender(typeName, name, &parent) {
    using enum Kind::Content;
    const Kind& kind = KindOf(typeName);
    AddBounds(bounds);
    AddFont();
    Field("ToolTipText", "");
    Field("RightToLeft", false, [this](const Arguments& arguments) {
        SetStyle(GWL_EXSTYLE, WS_EX_RTLREADING, arguments.Last().Bool() ? WS_EX_RTLREADING : 0);
    });

    if (kind.WindowClass && FormWindow()) {
        Attach(::CreateWindowExW(kind.ExtendedStyle, kind.WindowClass, nullptr, WS_CHILD | WS_VISIBLE | kind.Style, 0,
                                 0, bounds.Width, bounds.Height, FormWindow(), reinterpret_cast<HMENU>(CommandId()),
                                 nullptr, nullptr));
    }
    if (kind.Holds == AlignedCaption) {
        AddAlignment();
    } else if (kind.WindowClass) {
        Property("hWnd", [this] { return reinterpret_cast<LONG_PTR>(Window()); });
    }
    if (kind.Holds == CaptionAndValue) {
        AddValue();
    }
    if (kind.Holds == List) {
        AddList(kind.Messages);
    } else if (kind.Holds == Text) {
        AddText(text);
    } else {
        AddCaption(text);
    }
}

void StandardControl::AddText(const Value& text) {
    if (!Window()) {
        Field("Text", text);
        return;
    }
    Property(
        "Text", [this] { return WindowText(); }, [this](const Arguments& arguments) { ShowText(arguments.Last()); });
    ShowText(text);
}

void StandardControl::AddAlignment() {
    static constexpr std::array<LONG, 3> kStyles{SS_LEFT, SS_RIGHT, SS_CENTER};
    Field("Alignment", 0,
          [this](const Arguments& arguments) { SetStyle(GWL_STYLE, SS_TYPEMASK, kStyles.at(arguments.Last().Int())); });
}

void StandardControl::AddValue() {
    if (!Window()) {
        Field("Value", false);
        return;
    }
    Property(
        "Value", [this] { return Tell(BM_GETCHECK) == BST_CHECKED; },
        [this](const Arguments& arguments) { Tell(BM_SETCHECK, arguments.Last().Bool()); });
}

void StandardControl::AddList(const ListMessages& messages) {
    Property("ListCount", [this] { return m_lines.size(); });
    Property(
        "List", [this](const Arguments& arguments) { return m_lines[LineIndex(arguments[0])]; },
        [this, &messages](const Arguments& arguments) {
            ReplaceLine(messages, LineIndex(arguments[0]), arguments[1]);
        });
    Method("AddItem", [this, &messages](const Arguments& arguments) {
        m_lines.push_back(arguments[0].As(VT_BSTR));
        ShowLine(messages, m_lines.size() - 1);
    });
    Method("Clear", [this, &messages] {
        m_lines.clear();
        Tell(messages.Clear);
    });
    if (!Window()) {
        Field("ListIndex", -1);
        return;
    }
    Property(
        "ListIndex", [this, &messages] { return Tell(messages.GetSelection); },
        [this, &messages](const Arguments& arguments) { Tell(messages.Select, arguments.Last().Int()); });
}

void StandardControl::ShowLine(const ListMessages& messages, std::size_t index) const {
    Tell(messages.Insert, index, reinterpret_cast<LPARAM>(m_lines[index].Variant().bstrVal));
}

void StandardControl::ReplaceLine(const ListMessages& messages, std::size_t index, const Value& line) {
    m_lines[index] = line.As(VT_BSTR);
    const bool selected = Tell(messages.GetSelection) == static_cast<LRESULT>(index);
    Tell(messages.Delete, index);
    ShowLine(messages, index);
    if (selected) {
        Tell(messages.Select, index);
    }
}

std::size_t StandardControl::LineIndex(const Value& index) const {
    const auto line = static_cast<std::size_t>(index.Int());
    if (line >= m_lines.size()) {
        throw ComError(kInvalidIndex);
    }
    return line;
}

void StandardControl::SetStyle(int which, LONG mask, LONG bits) const {
    if (Window()) {
        ::SetWindowLongW(Window(), which, (::GetWindowLongW(Window(), which) & ~mask) | bits);
        ::InvalidateRect(Window(), nullptr, TRUE);
    }
}

LRESULT StandardControl::Tell(UINT message, WPARAM first, LPARAM second) const {
    return Window() ? ::SendMessageW(Window(), message, first, second) : 0;
}

}  // namespace container
