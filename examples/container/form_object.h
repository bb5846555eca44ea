#pragma once

#include <string_view>
#include <vector>

#include "container/extender.h"

namespace container {

struct FormOptions {
    /// The outer size, in pixels.
    int Width = 400;
    int Height = 300;
    /// Neither the form nor its controls get a window, which lets it hold many thousands.
    bool Windowless = false;
    bool Designing = false;
};

/// The form as its controls and the library see it. It has bounds, a font, `Caption`, `RightToLeft`, `hWnd`,
/// `ScaleWidth` and `Controls`, which like its enumerator lists everything on it, inside frames and menus too.
class FormObject final : public Implements<IOleContainer, Extender> {
public:
    FormObject(std::string_view name, std::string_view caption, const FormOptions& options);

    void Adopt(Extender& control) { m_controls.emplace_back(&control); }
    void ForgetUnloaded();
    const std::vector<ComPtr<Extender>>& Controls() const { return m_controls; }
    /// Made when it is first asked for; null on a windowless form.
    HMENU MenuBar() const;
    void Unload() override;

    STDMETHODIMP ParseDisplayName(IBindCtx* context, LPOLESTR name, ULONG* eaten, IMoniker** moniker) override;
    STDMETHODIMP EnumObjects(DWORD flags, IEnumUnknown** objects) override;
    STDMETHODIMP LockContainer(BOOL /*lock*/) override { return E_NOTIMPL; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM first, LPARAM second);

    void CreateFormWindow();
    void AddControlsCollection();
    void Click(WORD commandId) const;
    int ScaleWidth() const;
    void Place() override;

    std::vector<ComPtr<Extender>> m_controls;
    ComPtr<Scriptable> m_collection;
};

}  // namespace container
