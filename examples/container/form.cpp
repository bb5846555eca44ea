/*
 * Gives the program its handle on a form and fills it with controls. Each adding method makes an
 * object whose parent is the form, a frame or a menu, and adopts it into the FormObject, whose
 * list keeps it alive. Run handles messages until the window is hidden; the controls last until
 * they are unloaded or the Form is destroyed.
 */
#include "container/form.h"

#include "container/standard_control.h"

namespace container {

Form::Form(std::string_view name, std::string_view caption, const FormOptions& options)
    : m_object(Make<FormObject>(name, caption, options)), m_designing(options.Designing) {}

Extender& Form::Add(const std::string& typeName, std::string_view name, const Value& text, const Bounds& bounds,
                    Extender* frame) {
    return Adopt(Make<StandardControl>(typeName, name, text, bounds, frame ? *frame : Object()));
}

Menu& Form::AddMenu(std::string_view name, std::string_view caption, Menu* parent) {
    // Popup makes the parent's drop-down menu on first use, so an item becomes a submenu only when
    // something is added to it.
    return Adopt(parent ? Make<Menu>(name, caption, *parent, parent->Popup())
                        : Make<Menu>(name, caption, Object(), m_object->MenuBar()));
}

ActiveXControl& Form::Embed(std::string_view progId, std::string_view name, std::string_view saved) {
    ActiveXControl& control = Adopt(Make<ActiveXControl>(CreateObject(progId), name, Object()));
    try {
        control.Load(m_designing, saved);
    } catch (...) {
        // The control is already on the form when it loads, so a failure has to take it off again
        // before the caller sees the exception.
        Unload(control);
        throw;
    }
    return control;
}

void Form::Unload(Extender& control) {
    control.Unload();
    // Drops what was inside the control as well, since unloading a frame or menu unloads its
    // children.
    m_object->ForgetUnloaded();
}

void Form::SetDesigning(bool designing) {
    m_designing = designing;
    for (const ComPtr<Extender>& control : m_object->Controls()) {
        if (auto* embedded = dynamic_cast<ActiveXControl*>(control.Get())) {
            embedded->SetDesigning(designing);
        }
    }
}

void Form::Show() const {
    ::ShowWindow(Window(), SW_SHOW);
    ::RedrawWindow(Window(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Form::Run() const {
    Show();
    MSG message{};
    // Visibility is tested before each wait, as closing only hides the window. WM_QUIT or an error
    // ends the loop too.
    while (::IsWindowVisible(Window()) && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!::IsDialogMessageW(Window(), &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

void Form::Close() const {
    ::SendMessageW(Window(), WM_CLOSE, 0, 0);
}

}  // namespace container
