#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "container/scriptable.h"

namespace container {

/// A place inside a container, in pixels.
struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 100;
    int Height = 20;
};

/// A form, or anything on it, as Visual Basic code sees it. It has `Name`, `Tag`, `Container` and `Parent`; the
/// name "lblDay(2)" makes it element 2 of the control array lblDay, with an `Index`. More members can be added.
class Extender : public Scriptable {
public:
    /// `parent` is the form, frame or menu that holds it; only a form has none.
    Extender(std::string typeName, std::string_view name, Extender* parent);
    ~Extender() override;

    /// Destroys it and all that it holds. Whoever keeps a reference finds an object without members.
    virtual void Unload();
    bool IsLoaded() const { return m_loaded; }

    /// Null on a windowless form, and for what has no window.
    HWND Window() const { return m_window.get(); }
    /// The number by which WM_COMMAND names it.
    WORD CommandId() const { return m_commandId; }
    /// What a form's enumerator hands out for it.
    virtual ComPtr<IUnknown> EmbeddedObject() { return Identity(); }

    /// The user has pressed it, or chosen it or one of its lines.
    std::function<void()> OnClick;

protected:
    /// Adds `Left`, `Top`, `Width` and `Height`.
    void AddBounds(const Bounds& bounds);
    /// Adds `Font`, with `Name`, `Size`, `Charset` and `Bold`, and the older `FontName` and `FontSize`.
    void AddFont();
    /// Adds `Caption`, which is the text of the window.
    void AddCaption(const Value& caption);

    /// Takes a window over and gives it the font and the bounds.
    void Attach(HWND window);
    HWND FormWindow() const { return m_parent ? m_parent->FormWindow() : Window(); }
    std::string WindowText() const;
    void ShowText(const Value& text) const;
    virtual void Place();

private:
    POINT Origin() const;
    void ShowFont();
    void LeaveParent();

    ComPtr<Extender> m_parent;
    std::vector<Extender*> m_children;
    ComPtr<Scriptable> m_font;
    Unique<HFONT, &::DeleteObject> m_windowFont;
    Unique<HWND, &::DestroyWindow> m_window;
    WORD m_commandId;
    bool m_loaded = true;
};

}  // namespace container
