#pragma once

#include <string>
#include <string_view>

#include "container/activex_control.h"
#include "container/form_object.h"
#include "container/menu.h"

namespace container {

/// A form, which unloads with all its controls when it goes. It owns the controls that it hands out: a reference
/// to one ends with `Unload`, unless a Value or a ComPtr keeps the object.
///
///     Form form("frmMain", "Orders");
///     Extender& label = form.Add("Label", "lblName", "&Name:");
///     ActiveXControl& translator = form.Embed("QoTranslator.Ctrl", "Translator");
///     translator.Call("Translate");
///     std::string caption = label.Get("Caption").Text();
class Form final : public LateBound {
public:
    explicit Form(std::string_view name, std::string_view caption = {}, const FormOptions& options = {});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() { m_object->Unload(); }

    /// Adds a StandardControl to the form or to a frame on it. `text` is its `Caption` or `Text`.
    Extender& Add(const std::string& typeName, std::string_view name, const Value& text = "", const Bounds& bounds = {},
                  Extender* frame = nullptr);
    /// Adds an item to the menu bar, or to the menu that drops down from `parent`.
    Menu& AddMenu(std::string_view name, std::string_view caption, Menu* parent = nullptr);
    /// Adds a registered control, new or with what ActiveXControl::Save gave.
    ActiveXControl& Embed(std::string_view progId, std::string_view name, std::string_view saved = {});
    void Unload(Extender& control);

    /// Switches between design mode and run mode, and tells the embedded controls.
    void SetDesigning(bool designing);

    void Show() const;
    /// Shows the form and handles messages until it is closed.
    void Run() const;
    void Close() const;

    /// Null for a windowless form.
    HWND Window() const { return m_object->Window(); }
    /// Where members can be added to the form or taken away.
    FormObject& Object() const { return *m_object.Get(); }
    IDispatch* Dispatch() const override { return m_object.Get(); }

private:
    template <typename Control>
    Control& Adopt(const ComPtr<Control>& control) {
        m_object->Adopt(*control.Get());
        return *control.Get();
    }

    ComPtr<FormObject> m_object;
    bool m_designing;
};

}  // namespace container
