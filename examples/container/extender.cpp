/*
 * Implements what a form and the things on it have in common: a tree of parents and children,
 * scriptable members, and an optional window. Members are added first and Attach then applies the
 * font and the bounds to the window; later changes reach it through the handlers given to Field. A
 * child holds a counted reference to its parent, while the parent lists its children as plain
 * pointers, so each child has to leave that list before it dies. Unload takes the tree apart from
 * the leaves up.
 */
#include "container/extender.h"

#include <algorithm>
#include <cmath>

namespace container {
namespace {

constexpr double kPixelsPerPoint = 96.0 / 72;

WORD NextCommandId() {
    constexpr int kFirst = 100;
    // Ids run from 100 to just below SC_SIZE, where the system commands begin, and then start
    // again at 100.
    constexpr int kCount = SC_SIZE - kFirst;
    static int issued = 0;
    return static_cast<WORD>(kFirst + issued++ % kCount);
}

}  // namespace

Extender::Extender(std::string typeName, std::string_view name, Extender* parent)
    : Scriptable(std::move(typeName)), m_parent(parent), m_commandId(NextCommandId()) {
    const std::size_t parenthesis = name.find('(');
    Field("Name", name.substr(0, parenthesis)).Field("Tag", "");
    if (parenthesis != std::string_view::npos) {
        // For "lblDay(2)" the parenthesis is at 6, so Name is "lblDay" and std::stoi reads "2)" as
        // 2, stopping at the parenthesis. An index that doesn't start with a number throws.
        Field("Index", static_cast<short>(std::stoi(std::string(name.substr(parenthesis + 1)))));
    }
    if (parent) {
        // Container is the direct holder, Parent the form: a control on the form gets the form
        // itself, and one inside a frame takes over the frame's Parent.
        Field("Container", *parent).Field("Parent", parent->m_parent ? parent->Get("Parent") : Value(*parent));
        parent->m_children.push_back(this);
    }
}

Extender::~Extender() {
    LeaveParent();
}

void Extender::Unload() {
    // Dropping the members and leaving the lists may release the last outside reference while this
    // method still runs.
    const ComPtr<Extender> alive(this);
    m_loaded = false;
    while (!m_children.empty()) {
        // Each child removes itself from m_children in LeaveParent, which is what ends the loop.
        m_children.back()->Unload();
    }
    LeaveParent();
    RemoveMembers();
    if (m_font) {
        m_font->RemoveMembers();
    }
    OnClick = nullptr;
    // The window goes before the font that it draws with.
    m_window.reset();
    m_windowFont.reset();
}

void Extender::AddBounds(const Bounds& bounds) {
    const Handler place = [this] { Place(); };
    Field("Left", bounds.Left, place).Field("Top", bounds.Top, place);
    Field("Width", bounds.Width, place).Field("Height", bounds.Height, place);
}

void Extender::AddFont() {
    const Handler show = [this] { ShowFont(); };
    m_font = Make<Scriptable>("StdFont");
    m_font->Field("Name", "Tahoma", show).Field("Size", 9, show).Field("Bold", false, show);
    m_font->Field("Charset", short{ANSI_CHARSET}, show);

    Property("Font", [this] { return m_font; });
    for (const char* name : {"Name", "Size"}) {
        // The lambdas keep only the pointer `name`, which stays valid because it points to a
        // string literal.
        Property(
            std::string("Font") + name, [this, name] { return m_font->Get(name); },
            [this, name](const Arguments& arguments) { m_font->Put(name, arguments.Last()); });
    }
}

void Extender::AddCaption(const Value& caption) {
    Field("Caption", caption, [this](const Arguments& arguments) { ShowText(arguments.Last()); });
    ShowText(caption);
}

// Needs AddBounds and AddFont to have run, since ShowFont and Place read their members. Call it
// straight after creating the window, while GetLastError still tells why a null came back.
void Extender::Attach(HWND window) {
    if (!window) {
        throw ComError(HRESULT_FROM_WIN32(::GetLastError()), "Cannot create the window of a " + TypeName());
    }
    m_window.reset(window);
    ShowFont();
    Place();
}

std::string Extender::WindowText() const {
    std::wstring text(::GetWindowTextLengthW(Window()) + 1, L'\0');
    text.resize(::GetWindowTextW(Window(), text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

void Extender::ShowText(const Value& text) const {
    if (Window()) {
        ::SetWindowTextW(Window(), text.Type() == VT_BSTR ? text.Variant().bstrVal : L"");
    }
}

void Extender::Place() {
    if (!Window()) {
        return;
    }
    // A frame's controls are windows of the form, like the frame itself, so they have to be moved with it.
    const POINT origin = Origin();
    ::MoveWindow(Window(), origin.x, origin.y, Get("Width").Int(), Get("Height").Int(), FALSE);
    for (Extender* child : m_children) {
        child->Place();
    }
    ::InvalidateRect(FormWindow(), nullptr, TRUE);
}

POINT Extender::Origin() const {
    if (!m_parent) {
        return {};
    }
    const POINT outer = m_parent->Origin();
    // A frame at 10, 20 with a control at 5, 5 puts that control at 15, 25 on the form. The form's
    // own position doesn't count.
    return {outer.x + Get("Left").Int(), outer.y + Get("Top").Int()};
}

void Extender::ShowFont() {
    if (!Window()) {
        return;
    }
    LOGFONTW wanted{};
    // A negative height asks for the character height without internal leading: 9 points give 9 *
    // 96 / 72 = 12, hence -12.
    wanted.lfHeight = -std::lround(m_font->Get("Size").Real() * kPixelsPerPoint);
    wanted.lfWeight = m_font->Get("Bold").Bool() ? FW_BOLD : FW_NORMAL;
    wanted.lfCharSet = static_cast<BYTE>(m_font->Get("Charset").Int());
    Wide(m_font->Get("Name").Text()).copy(wanted.lfFaceName, LF_FACESIZE - 1);

    Unique<HFONT, &::DeleteObject> font(::CreateFontIndirectW(&wanted));
    ::SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    // Deletes the previous font, which the window has stopped using by now.
    m_windowFont = std::move(font);
}

void Extender::LeaveParent() {
    if (m_parent) {
        // From the back, where a parent that is being unloaded has the child.
        std::vector<Extender*>& siblings = m_parent->m_children;
        // The base of a reverse iterator is one past the element it stands for, hence the -1. The
        // child is sure to be found, as m_parent is set only while it is in the list.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
        // Comes last, because it may release the parent and with it the list.
        m_parent.Reset();
    }
}

}  // namespace container
