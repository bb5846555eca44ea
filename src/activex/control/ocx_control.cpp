#include "activex/control/ocx_control.h"

#include <olectl.h>

#include <algorithm>
#include <cstdint>

#include "activex/control/control_interfaces.h"
#include "activex/control/frame.h"
#include "activex/control/frame_form.h"
#include "activex/control/property_frame.h"
#include "activex/control/property_record.h"
#include "platform/base/lists.h"
#include "platform/base/process_wide.h"
#include "platform/base/scope.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"

namespace lingotrove {
namespace {

constexpr OLE_COLOR kButtonFace = 0x80000000 | COLOR_BTNFACE;
constexpr OLE_COLOR kBlack = 0;

template <typename T>
T ReadAmbient(ComPtr<IDispatch> ambients, DISPID id, T fallback) {
    DISPPARAMS none{};
    Variant value;
    if (!ambients || FAILED(ambients->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value,
                                             nullptr, nullptr))) {
        return fallback;
    }
    return Guard(fallback, [&] { return OleVarTo<T>(value); });
}

}  // namespace

TOcxControl::TOcxControl(const TOleRegisterEntry& entry)
    : m_entry(entry),
      m_frame(std::make_unique<TOcxFrame>(*this)),
      m_interfaces(std::make_unique<ControlInterfaces>(*this)) {
    ProcessWide<LiveControls>::Get().push_back(this);
}

TOcxControl::~TOcxControl() {
    m_destroying = true;
    if (auto* const live = ProcessWide<LiveControls>::TryGet()) {
        std::erase(*live, this);
    }
    // The host hears of both, and may call back while every interface is still whole.
    m_frame->Destroy();
    m_interfaces->ReleaseHostObjects();
}

void TOcxControl::Finish(std::unique_ptr<TDispatch> dispatch) {
    m_dispatch = std::move(dispatch);
    Guard([&] {
        m_frame->HandleNeeded();
        CreateComponent();
        if (TOcxFrameForm* const form = FrameForm()) {
            form->Show();
        }
        AmbientChanged(DISPID_UNKNOWN);
    });
}

TOcxControl* TOcxControl::Recognize(const IUnknown* object) {
    const LiveControls& live = ProcessWide<LiveControls>::Get();
    const auto place = std::ranges::find_if(live, [&](const IUnknown* control) { return control == object; });
    return place == live.end() ? nullptr : *place;
}

TOcxControl* TOcxControl::FindByCookie(int identity) {
    const LiveControls& live = ProcessWide<LiveControls>::Get();
    const auto place = std::ranges::find(live, identity, &TOcxControl::ObjectCookieID);
    return place == live.end() ? nullptr : *place;
}

int TOcxControl::ObjectCookieID() const noexcept {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(this));
}

IUnknown* TOcxControl::FindInterface(REFIID iid) noexcept {
    if (iid == IID_IUnknown || iid == m_entry.ClassID) {
        return this;
    }
    if (iid == IID_IDispatch || iid == m_entry.DispIntfIID) {
        return m_dispatch.get();
    }
    return m_interfaces->Find(iid);
}

TOcxFrameForm* TOcxControl::FrameForm() const {
    return m_frame->FrameForm();
}

TComponent* TOcxControl::FindComponent() const {
    const TOcxFrameForm* const form = FrameForm();
    return form && form->ComponentCount() > 0 ? &form->Component(0) : nullptr;
}

TComponent& TOcxControl::CreateFrameForm() {
    return m_frame->CreateFrameForm();
}

void TOcxControl::AmbientChanged(DISPID id) {
    const auto pass = [&]<typename T>(DISPID ambient, void (TOcxControl::*set)(T), T fallback) {
        if (id == DISPID_UNKNOWN || id == ambient) {
            (this->*set)(ReadAmbient(Sites.AmbientDispatch, ambient, fallback));
        }
    };
    pass(DISPID_AMBIENT_BACKCOLOR, &TOcxControl::SetBackColor, kButtonFace);
    pass(DISPID_AMBIENT_FORECOLOR, &TOcxControl::SetForeColor, kBlack);
    pass(DISPID_AMBIENT_USERMODE, &TOcxControl::SetUserMode, true);
    pass(DISPID_AMBIENT_UIDEAD, &TOcxControl::SetUIDead, false);
}

TComponent& TOcxControl::RequireComponent() const {
    TComponent* const component = FindComponent();
    if (!component) {
        throw EMemberResult(E_FAIL);
    }
    return *component;
}

std::optional<std::string> TOcxControl::StoredData() const {
    if (!KeepsComponent()) {
        return std::nullopt;
    }
    TWriter writer;
    writer.WriteComponent(RequireComponent());
    return std::string(writer.Bytes());
}

void TOcxControl::SaveToStream(IStream& stream) const {
    if (const auto data = StoredData()) {
        WritePropertyRecord(stream, *data);
    }
}

void TOcxControl::LoadFromStream(IStream& stream) {
    if (KeepsComponent()) {
        // Nothing is read from a stream that the control could not take in.
        TComponent& component = RequireComponent();
        const std::string data = ReadPropertyRecord(stream);
        TReader(data).ReadComponent(component);
    }
}

std::string TOcxControl::GetDisplayString(DISPID id) const {
    const auto entry = m_displayStrings.find(id);
    return entry == m_displayStrings.end() ? "(Unknown)" : entry->second;
}

void TOcxControl::AddPropertyPage(DISPID id, REFCLSID page) {
    if (!FindPropertyPage(id)) {
        m_pageMap.push_back({id, page});
    }
}

std::optional<CLSID> TOcxControl::FindPropertyPage(DISPID id) const {
    const auto mapping = std::ranges::find(m_pageMap, id, &PageMapping::id);
    return mapping == m_pageMap.end() ? std::nullopt : std::optional(mapping->page);
}

std::vector<CLSID> TOcxControl::GetPages() const {
    std::vector<CLSID> pages;
    for (const PageMapping& mapping : m_pageMap) {
        if (!Contains(pages, mapping.page)) {
            pages.push_back(mapping.page);
        }
    }
    return pages;
}

HRESULT TOcxControl::ShowPropertyPages(HWND parent) {
    if (const auto site = Sites.ControlSite; site && SUCCEEDED(site->ShowPropertyFrame())) {
        return S_OK;
    }
    std::vector<CLSID> pages = GetPages();
    if (pages.empty()) {
        return S_OK;
    }
    const auto enableModeless = [frame = m_interfaces->Activation.InPlaceFrame()](bool enable) {
        if (frame) {
            frame->EnableModeless(enable);
        }
    };
    enableModeless(false);
    const ScopeExit restore([&] { enableModeless(true); });
    return ProcessWide<PropertyFrame>::Get().Show(parent ? parent : ::GetActiveWindow(), m_entry.Description, *this,
                                                  pages);
}

void TOcxControl::NotifyPropertyChanged(DISPID id) {
    m_interfaces->ConnectionPoints.NotifyPropertyChanged(id);
}

void TOcxControl::FireEventParams(DISPID id, std::span<const Variant> arguments) {
    m_interfaces->ConnectionPoints.FireEvent(id, arguments);
}

void TOcxControl::FreezeEvents(bool freeze) {
    if (freeze) {
        ++m_freezeCount;
    } else if (m_freezeCount > 0) {
        --m_freezeCount;
    }
}

}  // namespace lingotrove
