#include "platform/forms/application.h"

#include "platform/base/event.h"
#include "platform/base/files.h"
#include "platform/base/guard.h"
#include "platform/base/module.h"
#include "platform/base/process_wide.h"
#include "platform/base/text.h"
#include "platform/base/window_info.h"
#include "platform/forms/task_modal.h"
#include "platform/forms/win_control.h"

namespace lingotrove {
namespace {

class ApplicationWindow final : public TWinControl {
public:
    explicit ApplicationWindow(const TWindowHook& hook) : m_hook(hook) {
        Hide();
        SetBounds({Screen().Width() / 2, Screen().Height() / 2, 0, 0});
    }

private:
    void CreateParams(TCreateParams& params) const override {
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOOLWINDOW;
    }

    LRESULT WndProc(const TMessage& message) override {
        const TWindowHook hook = m_hook;
        return hook && hook(message.Id, message.WParam, message.LParam) ? 0 : TWinControl::WndProc(message);
    }

    const TWindowHook& m_hook;
};

std::string ProgramName() {
    const std::string name = ExtractFileName(ProgramFileName());
    return name.substr(0, FindLastOf(name, "."));
}

enum class Pumped { Nothing, Message, Quit };

Pumped PumpMessage() {
    MSG message{};
    if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        return Pumped::Nothing;
    }
    if (message.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(message.wParam));
        return Pumped::Quit;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
    return Pumped::Message;
}

HWND ActiveMdiChild(HWND client) {
    return reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
}

}  // namespace

TApplication::TApplication() : Title(ProgramName()) {}

TApplication::~TApplication() {
    DestroyComponents();
}

HWND TApplication::Handle() {
    if (!m_window || TWinControl::FromHandle(m_window->Handle()) != m_window.get()) {
        // The window that there was belongs to another thread, or went with it.
        m_window = std::make_unique<ApplicationWindow>(WindowHook);
    }
    return m_window->Handle();
}

void TApplication::HandleException(TObject* sender, const std::exception& error) noexcept {
    Guard([&] {
        if (OnException) {
            Fire(OnException, sender, error);
        } else {
            ShowMessageBox(error.what(), Title, MB_OK | MB_ICONERROR);
        }
    });
}

int TApplication::ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    const TaskModalScope modal;
    return ::MessageBoxA(modal.ActiveWindow(), text.c_str(), caption.c_str(), flags);
}

void TApplication::HelpContext(int context) {
    if (OnHelp) {
        Fire(OnHelp, context, "");
    } else {
        CallHelpViewer(HELP_CONTEXT, context);
    }
}

void TApplication::HelpJump(std::string_view topic) {
    if (OnHelp) {
        Fire(OnHelp, 0, topic);
        return;
    }
    // A macro runs only in a viewer that has the file open.
    const std::string macro = R"(JumpID("",")" + std::string(topic) + R"("))";
    CallHelpViewer(HELP_CONTENTS, 0);
    CallHelpViewer(HELP_COMMAND, reinterpret_cast<ULONG_PTR>(macro.c_str()));
}

void TApplication::ProcessMessages() {
    while (PumpMessage() == Pumped::Message) {
    }
}

void TApplication::RunUntil(const std::function<bool()>& done) {
    for (Pumped last = Pumped::Message; last != Pumped::Quit && !done(); last = PumpMessage()) {
        if (last == Pumped::Nothing) {
            ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
}

void TApplication::RecreateMaximizedMdiChild() const {
    HWND client = MainWindow ? ::FindWindowExA(MainWindow, nullptr, "MDICLIENT", nullptr) : nullptr;
    HWND child = client ? ActiveMdiChild(client) : nullptr;
    if (!child || !::IsZoomed(child)) {
        return;
    }

    const bool onlyChild = !::GetWindow(child, GW_HWNDNEXT) && !::GetWindow(child, GW_HWNDPREV);
    const WINDOWPLACEMENT placement = PlacementOf(child);
    ::SendMessageA(child, CM_RECREATEWND, 0, 0);
    if (onlyChild) {
        ::SetWindowPlacement(ActiveMdiChild(client), &placement);
    }
}

void TApplication::CallHelpViewer(UINT command, ULONG_PTR data) {
    if (HelpFile.empty()) {
        return;
    }
    // The viewer looks in the host's folders, which the library need not be in.
    const std::string beside = ExtractFilePath(ThisModuleFileName()) + HelpFile;
    ::WinHelpA(Handle(), (FileExists(beside) ? beside : HelpFile).c_str(), command, data);
}

TApplication& Application() {
    return ProcessWide<TApplication>::Get();
}

void ReportFailure(TObject* sender, const std::function<void()>& body) noexcept {
    Weak<TObject> watched;
    Guard(
        [&] {
            watched = sender;
            body();
        },
        [&](const std::exception& error) { Application().HandleException(watched.Get(), error); });
}

}  // namespace lingotrove
