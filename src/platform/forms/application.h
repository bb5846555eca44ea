#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/components/component.h"

namespace lingotrove {

class TWinControl;

using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

/// Answers whether it has handled a message.
using TWindowHook = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

/// What the library's windows have in common. The program and its main message loop are the host's.
class TApplication final : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    std::string_view ClassName() const override { return "TApplication"; }

    /// The application window: hidden, without a size, in the middle of the screen, and made at the first call.
    HWND Handle();

    /// Reports a failure that has no caller to go to: to `OnException`, or else in a message box.
    void HandleException(TObject* sender, const std::exception& error) noexcept;

    /// The system's message box over the active window; `flags` and the result are the system's.
    int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);

    /// Show a topic of `HelpFile`, by its number or by its name. Without a help file they do nothing.
    void HelpContext(int context);
    void HelpJump(std::string_view topic);

    /// Handles the messages that are waiting.
    void ProcessMessages();

    /// Handles messages until `done` says so, or until the host wants to quit, which is left for its own loop to see.
    void RunUntil(const std::function<bool()>& done);

    /// When `MainWindow` is an MDI frame whose active child is maximized, has that child make its window anew.
    void RecreateMaximizedMdiChild() const;

    /// Starts as the name of the host's program.
    std::string Title;
    std::string HelpFile;
    HWND MainWindow = nullptr;

    TExceptionEvent OnException;

    /// Takes the place of the help viewer. Either the context is 0 or the topic is empty.
    std::function<void(int context, std::string_view topic)> OnHelp;

    /// Sees the messages of the application window first. Set it for the time of a call, with a `ScopedValue`.
    TWindowHook WindowHook;

private:
    void CallHelpViewer(UINT command, ULONG_PTR data);

    std::unique_ptr<TWinControl> m_window;
};

TApplication& Application();

/// Runs `body` like `Guard`, and hands its failure to the application.
void ReportFailure(TObject* sender, const std::function<void()>& body) noexcept;

}  // namespace lingotrove
