#pragma once

#include <windows.h>

#include <ocidl.h>

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "activex/automation/com_object.h"
#include "activex/control/dispatch.h"
#include "activex/control/event_argument.h"
#include "activex/control/host_sites.h"
#include "activex/server/register_table.h"
#include "platform/components/component.h"

namespace lingotrove {

class TOcxControl;
class TOcxFrame;
class TOcxFrameForm;
struct ControlInterfaces;

/// The controls that are alive.
struct LiveControls : std::vector<TOcxControl*> {};

/// One line of the list that a property browser offers for a property.
struct PredefinedValue {
    std::string Text;
    std::optional<int> Number{};  ///< the value that the line stands for; without one, the text is the value
};
using PredefinedValues = std::vector<PredefinedValue>;

/// One instance of an ActiveX control. It is the identity and the reference count of its automation object and of all
/// its OLE interfaces, and it keeps the component that does the work on a form inside its frame window.
///
/// A descendant maps its pages and display strings in its constructor, makes its component in `CreateComponent`, and
/// is made by `CreateControl`.
class TOcxControl : public ComObject<IUnknown> {
public:
    explicit TOcxControl(const TOleRegisterEntry& entry);

    /// The second half of construction, in which a descendant's overrides can be reached.
    void Finish(std::unique_ptr<TDispatch> dispatch);

    /// The control that a pointer from outside points to; null when it is anything else.
    static TOcxControl* Recognize(const IUnknown* object);

    /// The control with an identity that came from outside; null when there is none.
    static TOcxControl* FindByCookie(int identity);

    /// The control's identity, by which it is recognised when a host hands it back.
    int ObjectCookieID() const noexcept;

    const TOleRegisterEntry& Entry() const { return m_entry; }
    TDispatch& Dispatch() const { return *m_dispatch; }
    ControlInterfaces& Interfaces() const { return *m_interfaces; }
    TOcxFrame& Frame() const { return *m_frame; }

    /// Null for a control that has made no component.
    TOcxFrameForm* FrameForm() const;

    /// The component, when there is one and it is a `T`.
    template <typename T = TComponent>
    T* Component() const {
        return dynamic_cast<T*>(FindComponent());
    }

    /// The component. When there is none, the host's call ends with E_FAIL.
    TComponent& RequireComponent() const;

    /// Reads one of the container's ambient properties anew, or with DISPID_UNKNOWN all of them.
    void AmbientChanged(DISPID id);

    /// The container has closed the control or taken its site away. A descendant that holds objects of the host lets
    /// them go, or the two would keep each other alive.
    virtual void ReleaseHost() {}

    /// Lets a descendant change a size in pixels that the host asks for or is told.
    virtual void AdjustExtent(SIZE& /*size*/) const {}

    /// Whether the control's state is its component. Otherwise it keeps no state, and saves and loads nothing.
    virtual bool KeepsComponent() const { return false; }

    /// The component as it is streamed into a property record; nothing for a control that keeps no component. Raises
    /// when the control has none to save, so that a host keeps what it had stored.
    std::optional<std::string> StoredData() const;

    /// These write and read the record of that data, and raise when they cannot.
    void SaveToStream(IStream& stream) const;
    void LoadFromStream(IStream& stream);

    /// The text that a property browser shows in place of a value; it asks only for those that were added.
    bool HasDisplayString(DISPID id) const { return m_displayStrings.contains(id); }
    virtual std::string GetDisplayString(DISPID id) const;

    /// The values that a property browser offers now; nothing for a property without a list.
    virtual std::optional<PredefinedValues> GetPredefinedStrings(DISPID /*id*/) { return std::nullopt; }

    std::optional<CLSID> FindPropertyPage(DISPID id) const;

    /// The pages in the order in which they were added, each once.
    std::vector<CLSID> GetPages() const;

    /// Has the container show the pages, or else shows them in a frame of their own.
    HRESULT ShowPropertyPages(HWND parent);

    void NotifyPropertyChanged(DISPID id);

    /// Calls the connected sinks, unless events are frozen. An argument is anything that makes a `Variant`; one given
    /// as `std::ref(variable)` is passed by reference. A sink may release the control, so a caller that goes on using
    /// the control holds a reference.
    template <typename... Values>
    void FireEvent(DISPID id, const Values&... values) {
        if (m_freezeCount > 0 || m_destroying) {
            return;
        }
        const auto fire = [&](auto... arguments) {
            FireEventParams(id, std::array<Variant, sizeof...(Values)>{arguments.Passed()...});
            (arguments.TakeAnswer(), ...);
        };
        fire(detail::EventArgument<Values>(values)...);
    }

    void FreezeEvents(bool freeze);

    HostSites Sites;

    /// Lives as long as the control, for those who must know it again without keeping it alive.
    TObject Lifetime;

protected:
    ~TOcxControl() override;

    IUnknown* FindInterface(REFIID iid) noexcept override;

    /// Runs once, when the frame window is there. If it raises, the control goes on without what it did not make.
    virtual void CreateComponent() {}

    /// Makes the frame form, and on it the control's component.
    template <typename T, typename... Values>
    T& MakeComponent(Values&&... values) {
        return CreateFrameForm().Create<T>(std::forward<Values>(values)...);
    }

    /// These are told the container's ambient properties.
    virtual void SetBackColor(OLE_COLOR /*color*/) {}
    virtual void SetForeColor(OLE_COLOR /*color*/) {}
    virtual void SetUserMode(bool /*userMode*/) {}
    virtual void SetUIDead(bool /*dead*/) {}

    void AddDisplayString(DISPID id, std::string text) { m_displayStrings[id] = std::move(text); }

    /// The first page that is added for a property stays its page.
    void AddPropertyPage(DISPID id, REFCLSID page);

private:
    struct PageMapping {
        DISPID id;
        CLSID page;
    };

    TComponent* FindComponent() const;
    TComponent& CreateFrameForm();
    void FireEventParams(DISPID id, std::span<const Variant> arguments);

    const TOleRegisterEntry& m_entry;
    std::map<DISPID, std::string> m_displayStrings;
    std::vector<PageMapping> m_pageMap;
    std::unique_ptr<TOcxFrame> m_frame;
    std::unique_ptr<ControlInterfaces> m_interfaces;
    std::unique_ptr<TDispatch> m_dispatch;

    /// Hosts rely on the start below zero, by which their first freeze leaves events flowing.
    int m_freezeCount = -1;
    bool m_destroying = false;
};

/// Makes a whole control; it is what a registration record names.
template <std::derived_from<TOcxControl> Control, std::derived_from<TDispatch> Dispatch>
ComPtr<IUnknown> CreateControl(const TOleRegisterEntry& entry) {
    const ComPtr<Control> control = MakeCom<Control>(entry);
    control->Finish(std::make_unique<Dispatch>(*control.Get()));
    return static_cast<TOcxControl*>(control.Get());
}

}  // namespace lingotrove
