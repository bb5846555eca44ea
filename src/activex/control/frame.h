#pragma once

#include <windows.h>

#include <memory>

#include "platform/forms/win_control.h"

namespace lingotrove {

class TOcxControl;
class TOcxFrameForm;

/// The place and size of a rectangle, whatever a host has put into it.
TBounds BoundsOf(const RECT& rect);

/// The procedure of every frame window, which the library exports under this name.
extern "C" LRESULT CALLBACK lpfnFrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

/// The window by which a control shows itself to the host. The frame form, if there is one, fills it.
class TOcxFrame {
public:
    explicit TOcxFrame(TOcxControl& control);
    TOcxFrame(const TOcxFrame&) = delete;
    TOcxFrame& operator=(const TOcxFrame&) = delete;
    ~TOcxFrame();

    /// Null when the window has not been made, or has gone with the container's or with its thread.
    HWND Handle() const;

    /// Makes the window, under the hidden default parent, when there is none.
    void HandleNeeded();

    /// Moves the window into another, or with null under the hidden default parent. It is made, hidden, when there is
    /// none; `EOutOfResources` when that fails.
    void SetParentWindow(HWND parent);

    /// Destroys the frame form with its component, and the window.
    void Destroy() noexcept;

    TOcxFrameForm* FrameForm() const { return m_form.get(); }
    TOcxFrameForm& CreateFrameForm();

    /// Does nothing without a frame form, nor at run time for a control that is invisible then.
    void ShowFrame(bool visible) const;
    void SetFocus() const;

    /// In the parent's client coordinates.
    const TBounds& Bounds() const { return m_bounds; }
    void SetBoundsRect(const RECT& rect);

private:
    friend LRESULT CALLBACK lpfnFrameWindowProc(HWND, UINT, WPARAM, LPARAM) noexcept;

    void CreateHandle(HWND parent);
    void SetHandle(HWND window);
    LRESULT FilterMessage(HWND window, const TMessage& message);
    LRESULT WndProc(HWND window, const TMessage& message);
    void UpdateBounds();

    TOcxControl& m_control;
    HWND m_handle = nullptr;
    TBounds m_bounds;
    std::unique_ptr<TOcxFrameForm> m_form;
};

}  // namespace lingotrove
