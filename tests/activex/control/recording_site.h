/*
 * Stands in for a container and logs what a control or page asks of it. Calls that matter to a
 * test go through Record, which logs the call, runs the test's callback and then looks up the
 * result to return; the rest answer with a fixed result and leave no trace in the log. Tests steer
 * it through the public fields and read the log with Take, which also empties it. Several sites
 * can share the work of one container, since the interface lookup goes to other sites first.
 */
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activex/automation/com_object.h"
#include "activex/automation/variant.h"
#include "platform/base/event.h"
#include "platform/base/handles.h"
#include "platform/base/text.h"

namespace lingotrove::test {

using Calls = std::vector<std::string>;

/// IDispatch for an object that is only ever called by dispid.
struct NamelessDispatch : IDispatch {
    using Interface = IDispatch;

    // Nothing can be looked up by name, so a derived class has only Invoke left to write.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
};

/// Everything that a container shows a control or a page, in one object that writes down the calls it gets.
class RecordingSite final
    : public ComObject<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IOleControlSite, ISimpleFrameSite,
                       IAdviseSink, IPropertyNotifySink, IPropertyPageSite, NamelessDispatch> {
public:
    // Both sides come to 28 pixels, from 38 - 10 and 48 - 20, which is the extent that the sample
    // lamp imposes.
    static constexpr RECT kPosition{10, 20, 38, 48};

    // A plain top-level window without a parent, so that a control has a real window to live in.
    // WS_CLIPCHILDREN keeps it from painting over the control's window.
    static UniqueWindow NewWindow() {
        return UniqueWindow(::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 240,
                                              120, nullptr, nullptr, nullptr, nullptr));
    }

    /// The calls since the last time.
    Calls Take() { return std::exchange(m_calls, {}); }

    UniqueWindow Window = NewWindow();
    // Read anew on each ambient query, so a change takes effect the next time the control asks.
    bool UserMode = true;
    UINT KeptMessage = WM_NULL;               ///< the simple frame site answers this one itself, with 77
    // The key is the full text of the call with its numbers, so "EnableModeless 0" can fail while
    // "EnableModeless 1" still succeeds.
    std::map<std::string, HRESULT> Answers;   ///< by call; S_OK for the others
    std::function<void(std::string)> OnCall;  ///< runs inside each call

    /// Other sites that answer for some of this one's interfaces, and the one that is the document window, if any.
    /// This one does not hold them.
    std::vector<std::pair<IID, RecordingSite*>> Faces;
    // While this is null the control is told of no separate document window, which in OLE means
    // that the frame is the document window too.
    RecordingSite* DocumentWindow = nullptr;
    std::function<void()> OnDestroyed;  ///< runs when the last reference goes

    // The destructor's body runs before the members are destroyed, so the callback can still look
    // at this site's fields.
    ~RecordingSite() override { Fire(OnDestroyed); }

    STDMETHODIMP SaveObject() override { return Record("SaveObject"); }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP ShowObject() override { return Record("ShowObject"); }
    STDMETHODIMP OnShowWindow(BOOL) override { return Record("OnShowWindow"); }
    STDMETHODIMP RequestNewObjectLayout() override { return Record("RequestNewObjectLayout"); }

    // One method serves both the in-place site and the frame, which therefore report the same
    // window.
    STDMETHODIMP GetWindow(HWND* window) override {
        *window = Window.get();
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return Record("CanInPlaceActivate"); }
    STDMETHODIMP OnInPlaceActivate() override { return Record("OnInPlaceActivate"); }
    STDMETHODIMP OnUIActivate() override { return Record("OnUIActivate"); }
    // The frame is found through this object's own interface lookup, so an entry in Faces can put
    // another site in its place. Detach passes the references on to the caller, who has to release
    // them.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT*,
                                  OLEINPLACEFRAMEINFO*) override {
        *frame = Query<IOleInPlaceFrame>(static_cast<IOleClientSite*>(this)).Detach();
        *document = DocumentWindow ? ComPtr<IOleInPlaceUIWindow>(DocumentWindow).Detach() : nullptr;
        *position = kPosition;
        return Record("GetWindowContext");
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Record("OnUIDeactivate"); }
    STDMETHODIMP OnInPlaceDeactivate() override { return Record("OnInPlaceDeactivate"); }
    STDMETHODIMP DiscardUndoState() override { return Record("DiscardUndoState"); }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    // The edges are logged in the order left, top, right, bottom, so kPosition would read
    // "OnPosRectChange 10 20 38 48".
    STDMETHODIMP OnPosRectChange(const RECT* place) override {
        return Record("OnPosRectChange", place->left, place->top, place->right, place->bottom);
    }

    STDMETHODIMP GetBorder(RECT*) override { return E_NOTIMPL; }
    STDMETHODIMP RequestBorderSpace(const RECT*) override { return E_NOTIMPL; }
    STDMETHODIMP SetBorderSpace(const RECT*) override { return E_NOTIMPL; }
    // The name is read only when there is an object; a null object, which takes the active one
    // away, is logged as "SetActiveObject none".
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR name) override {
        return Record("SetActiveObject " + (object ? ToAnsi(name) : "none"));
    }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP EnableModeless(BOOL enable) override { return Record("EnableModeless", enable); }
    // The frame, the control site and the page site each have a method of this name, told apart by
    // their parameters. S_FALSE says that the key was not used, so the caller goes on handling it.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    STDMETHODIMP OnControlInfoChanged() override { return E_NOTIMPL; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL gotFocus) override { return Record("OnFocus", gotFocus); }
    STDMETHODIMP ShowPropertyFrame() override { return Record("ShowPropertyFrame"); }

    // S_FALSE tells the control that the message is dealt with and that 77 is its result. With
    // S_OK the control handles the message itself and passes the cookie on to PostMessageFilter.
    STDMETHODIMP PreMessageFilter(HWND, UINT message, WPARAM, LPARAM, LRESULT* result, DWORD* cookie) override {
        *result = 77;
        *cookie = 5;
        return message == KeptMessage ? S_FALSE : S_OK;
    }
    // Adding the cookie for WM_APP makes it visible that both values came through: a window result
    // of 3 becomes 8 if the control hands back the 5.
    STDMETHODIMP PostMessageFilter(HWND, UINT message, WPARAM, LPARAM, LRESULT* result, DWORD cookie) override {
        *result += message == WM_APP ? cookie : 0;
        return S_OK;
    }

    // The sink methods from here to OnClose return nothing, so an entry in Answers has no effect
    // on them, though OnCall still runs.
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override { Record("OnDataChange"); }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { Record("OnViewChange"); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override { Record("OnRename"); }
    STDMETHODIMP_(void) OnSave() override { Record("OnSave"); }
    STDMETHODIMP_(void) OnClose() override { Record("OnClose"); }

    STDMETHODIMP OnChanged(DISPID id) override { return Record("OnChanged", id); }
    STDMETHODIMP OnRequestEdit(DISPID id) override { return Record("OnRequestEdit", id); }

    STDMETHODIMP OnStatusChange(DWORD flags) override { return Record("OnStatusChange", flags); }
    STDMETHODIMP GetLocaleID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

    /// The ambient properties. Those other than the user mode have a value of no use.
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
        *result = (id == DISPID_AMBIENT_USERMODE ? Variant(UserMode) : Variant("plaid")).Detach();
        // The number is the signed dispid, so a query for the user mode is logged as "Ambient
        // -709". The value is already in place by now, even when Answers makes the call fail.
        return Record("Ambient", id);
    }

private:
    // The first matching entry wins over this object's own interface. The other site consults its
    // own Faces in turn, so two sites must not name each other for the same interface, or the
    // lookup would never end.
    IUnknown* FindInterface(REFIID iid) noexcept override {
        for (const auto& [face, site] : Faces) {
            if (face == iid) {
                return site->FindInterface(iid);
            }
        }
        return ComObject::FindInterface(iid);
    }

    // Appends each number after a space, so Record("OnChanged", 3) logs "OnChanged 3".
    HRESULT Record(std::string call, auto... numbers) {
        ((call.append(" ").append(std::to_string(numbers))), ...);
        // The call is logged before the callback runs, so the callback finds it in the log and
        // calls made from within it come later. The result is looked up last, which lets the
        // callback still set the answer to the very call it is in.
        m_calls.push_back(call);
        Fire(OnCall, call);
        // A call without an entry gets one here with the value zero, which is S_OK.
        return Answers[call];
    }

    Calls m_calls;
};

}  // namespace lingotrove::test
