/*
 * Implements the form itself: its window, its list of controls and the IOleContainer that embedded
 * controls see. The list holds the counted references, whatever frame or menu a control is in. A
 * click arrives as WM_COMMAND in WindowProcedure, which finds the form through the window's user
 * data and lets Click look up the control by its command id. Unload first takes down the tree of
 * controls and then empties the list.
 */
#include "container/form_object.h"

#include <algorithm>

#include "container/object_enumerator.h"

namespace container {
namespace {

constexpr wchar_t kWindowClass[] = L"ContainerForm";

/// Whether a WM_COMMAND is what Visual Basic calls a click. A list box and a combo box give the same code.
bool IsClick(WPARAM command) {
    // A chosen menu item has 0 in the high word, the same as BN_CLICKED, so menus pass the test
    // too.
    static_assert(LBN_SELCHANGE == CBN_SELCHANGE);
    return HIWORD(command) == BN_CLICKED || HIWORD(command) == LBN_SELCHANGE;
}

}  // namespace

FormObject::FormObject(std::string_view name, std::string_view caption, const FormOptions& options)
    : Implements("Form", name, nullptr) {
    constexpr int kMargin = 8;
    // Bounds and font have to exist before the window, which is created and sized from them. The
    // caption follows the window, because Attach doesn't set the text.
    AddBounds({kMargin, kMargin, options.Width, options.Height});
    AddFont();
    AddControlsCollection();
    Field("RightToLeft", false);
    Property("hWnd", [this] { return reinterpret_cast<LONG_PTR>(Window()); });
    Property("ScaleWidth", [this] { return ScaleWidth(); });
    if (!options.Windowless) {
        CreateFormWindow();
    }
    AddCaption(caption);
}

void FormObject::ForgetUnloaded() {
    std::erase_if(m_controls, [](const ComPtr<Extender>& control) { return !control->IsLoaded(); });
}

HMENU FormObject::MenuBar() const {
    if (!Window()) {
        return nullptr;
    }
    if (!::GetMenu(Window())) {
        ::SetMenu(Window(), ::CreateMenu());
    }
    return ::GetMenu(Window());
}

void FormObject::Unload() {
    Extender::Unload();
    // A script may still hold the collection, whose members use this form. The caller needs a
    // reference of its own here, since Extender::Unload protects the object only until it returns.
    m_collection->RemoveMembers();
    ForgetUnloaded();
}

HRESULT FormObject::ParseDisplayName(IBindCtx* /*context*/, LPOLESTR /*name*/, ULONG* /*eaten*/,
                                     IMoniker** /*moniker*/) {
    return E_NOTIMPL;
}

HRESULT FormObject::EnumObjects(DWORD /*flags*/, IEnumUnknown** objects) {
    *objects = nullptr;
    // Detach passes the enumerator's one reference to the caller. On an exception the result stays
    // null and Guarded gives the error.
    return Guarded([&] { *objects = Make<ObjectEnumerator>(m_controls).Detach(); });
}

LRESULT FormObject::WindowProcedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    // Null for the messages sent during creation, as the pointer is stored only afterwards; only a
    // click uses it.
    const auto* form = reinterpret_cast<FormObject*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_COMMAND && IsClick(first)) {
        // An exception from a handler must not pass through Windows, so it ends here and its
        // result is dropped.
        Guarded([&] { form->Click(LOWORD(first)); });
        return 0;
    }
    if (message == WM_CLOSE) {
        ::ShowWindow(window, SW_HIDE);
        ::PostMessageW(window, WM_NULL, 0, 0);
        // DefWindowProcW would destroy the window, which m_window owns. The posted WM_NULL wakes a
        // waiting GetMessageW, so that Form::Run notices the hidden window.
        return 0;
    }
    return ::DefWindowProcW(window, message, first, second);
}

void FormObject::CreateFormWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassW(&windowClass);

    // Registering the class again for a second form fails harmlessly, as the class is already
    // there. The size of 0 is replaced when Attach calls Place.
    Attach(::CreateWindowExW(0, kWindowClass, nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, Get("Left").Int(),
                             Get("Top").Int(), 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr));
    ::SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void FormObject::AddControlsCollection() {
    m_collection = Make<Scriptable>("Controls");
    m_collection->Property("Count", [this] { return m_controls.size(); });
    // Counts from 0 in the order of adoption. An index outside the list, a negative one included,
    // makes `at` throw.
    m_collection->Property("Item", [this](const Arguments& arguments) { return m_controls.at(arguments[0].Int()); });
    Property("Controls", [this] { return m_collection; });
}

void FormObject::Click(WORD commandId) const {
    const auto control =
        std::ranges::find_if(m_controls, [&](const auto& each) { return each->CommandId() == commandId; });
    if (control == m_controls.end()) {
        return;
    }
    // A copy, since the handler may unload its control.
    if (const std::function<void()> handler = (*control)->OnClick) {
        handler();
    }
}

int FormObject::ScaleWidth() const {
    RECT client{};
    // The client area starts at 0, so its right edge is its width. Without a window the outer
    // Width stands in.
    return Window() && ::GetClientRect(Window(), &client) ? client.right : Get("Width").Int();
}

void FormObject::Place() {
    // Only the size is applied here; Left and Top serve when the window is created. The controls
    // need no move, since their positions are relative to the client area.
    if (Window()) {
        ::SetWindowPos(Window(), nullptr, 0, 0, Get("Width").Int(), Get("Height").Int(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace container
