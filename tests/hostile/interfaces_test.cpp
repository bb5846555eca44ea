/*
 * Calls COM methods of the library's controls, class factories and property pages with null, zero
 * and extreme arguments. TryMethod deduces the parameter types of a method and makes an Argument
 * for each, TryMethods does this for a list of methods on one interface, and the functions after
 * it hold the lists. Results are ignored: what counts is that the steps report no crash or hang
 * and that Trial finds no leak. The lists are in a deliberate order, because some methods take
 * away what others need.
 */
#include <ocidl.h>
#include <olectl.h>

#include <array>
#include <climits>
#include <tuple>
#include <type_traits>

#include "end_to_end/design_time/frames.h"
#include "hostile/harness/sweep.h"
#include "hostile/harness/type_library.h"

namespace lingotrove::test {
namespace {

/// An argument of any type. `Get(true)` is one that a method may use, however odd, and `Get(false)` is null or zero.
template <typename T>
struct Argument {
    // As a signed number -1 is a negative length or index, and as a BOOL it is true.
    T Get(bool given) {
        if constexpr (std::is_integral_v<T>) {
            return given ? (std::is_signed_v<T> ? -1 : 1) : 0;
        }
        // Types without a case of their own, such as enumerations and structures passed by value,
        // are zero either way. So are interfaces passed in, such as an IStream*, which are
        // therefore always null.
        return {};
    }
};

template <>
struct Argument<REFIID> {
    // REFCLSID and REFGUID are the same type, so this serves them too. Each COM object answers to
    // IID_IUnknown, so a given identifier gets the call as far as the output pointer.
    REFIID Get(bool given) { return given ? IID_IUnknown : IID_NULL; }
};

/// Points to zeros, or to the largest rectangle or size.
template <typename T>
requires std::is_trivial_v<T>
struct Argument<T*> {
    T* Get(bool given) {
        if constexpr (std::is_same_v<T, const RECT> || std::is_same_v<T, const RECTL>) {
            // The order is left, top, right, bottom. The width, INT_MAX - INT_MIN, does not fit
            // into an int, and the height is just as far below zero.
            m_room[0] = {INT_MIN, INT_MAX, INT_MAX, INT_MIN};
        } else if constexpr (std::is_same_v<T, SIZE>) {
            m_room[0] = {INT_MAX, INT_MIN};
        }
        // Given text is a pointer to a zero character, hence an empty string and not null.
        return given ? m_room.data() : nullptr;
    }

    // Two elements leave some room behind the first for a method that goes on to the next. Const
    // is removed so that the array can be filled.
    std::array<std::remove_const_t<T>, 2> m_room{};
};

// An object that a method hands out lands in `m_object` and is released with it; otherwise Trial
// would count it as a leak.
template <std::derived_from<IUnknown> Interface>
struct Argument<Interface**> {
    Interface** Get(bool given) { return given ? m_object.GetAddressOf() : nullptr; }

    ComPtr<Interface> m_object;
};

template <>
struct Argument<void**> : Argument<IUnknown**> {
    // A given identifier is IID_IUnknown, so an object that comes back through the void** can be
    // held as an IUnknown.
    void** Get(bool given) { return reinterpret_cast<void**>(Argument<IUnknown**>::Get(given)); }
};

/// Calls a method with nothing given, with everything, and with each argument left out in turn.
template <typename Interface, typename Owner, typename... Parameters>
void TryMethod(Interface& object, HRESULT (STDMETHODCALLTYPE Owner::*method)(Parameters...)) {
    constexpr int kCount = sizeof...(Parameters);
    // With two parameters the rounds are: -1 gives neither, 0 only the second, 1 only the first,
    // and 2 both. The last round leaves nothing out, so its step, "all arguments given but 3",
    // names a parameter that does not exist. A method without parameters is called twice.
    for (int missing = -1; missing <= kCount; ++missing) {
        const Step step(missing < 0 ? "no argument given" : "all arguments given but " + std::to_string(missing + 1));
        [&]<std::size_t... Positions>(std::index_sequence<Positions...>) {
            // Made anew for each call, so that nothing a method wrote or handed out reaches the
            // next one.
            [[maybe_unused]] std::tuple<Argument<Parameters>...> arguments;
            (object.*method)(std::get<Positions>(arguments).Get(missing >= 0 && missing != int{Positions})...);
        }
        (std::index_sequence_for<Parameters...>());
    }
}

template <typename Interface, typename... Methods>
void TryMethods(const char* name, IUnknown* object, Methods... methods) {
    // This reference keeps the object alive while its own methods are being tried.
    const ComPtr<Interface> found = Require<Interface>(object);
    int number = 0;
    const auto tryMethod = [&](auto method) {
        // QueryInterface is tried first and counts as method 1, so the first method of a list is
        // reported as number 2.
        const Step step("method " + std::to_string(++number) + " in the list of " + name);
        // A method inherited from a base interface, such as GetClassID from IPersist, is a pointer
        // to a member of that base. That is why TryMethod deduces its owner apart from the
        // interface.
        TryMethod(*found.Get(), method);
    };
    // The cast picks one overload, as the Windows headers also declare QueryInterface as a
    // template.
    tryMethod(static_cast<HRESULT (STDMETHODCALLTYPE IUnknown::*)(REFIID, void**)>(&IUnknown::QueryInterface));
    (tryMethod(methods), ...);
}

/// Tries the methods, written `&I::Name`, of one of an object's interfaces.
#define TRY_METHODS(object, Interface, ...)                           \
    [&] {                                                             \
        using I = Interface;                                          \
        TryMethods<I>(#Interface, object __VA_OPT__(, ) __VA_ARGS__); \
    }()

void TryDispatch(IUnknown* object) {
    TRY_METHODS(object, IDispatch, &I::GetTypeInfoCount, &I::GetTypeInfo, &I::GetIDsOfNames, &I::Invoke);
}

void TryEmbedding(IUnknown* control) {
    // SetObjectRects gets the extreme rectangle from Argument, as do ResizeBorder and Draw below;
    // SetExtent gets the extreme size.
    TRY_METHODS(control, IOleInPlaceObject, &I::GetWindow, &I::ContextSensitiveHelp, &I::SetObjectRects,
                &I::ReactivateAndUndo, &I::UIDeactivate, &I::InPlaceDeactivate);
    TRY_METHODS(control, IOleInPlaceActiveObject, &I::GetWindow, &I::ContextSensitiveHelp, &I::TranslateAccelerator,
                &I::OnFrameWindowActivate, &I::OnDocWindowActivate, &I::ResizeBorder, &I::EnableModeless);
    TRY_METHODS(control, IViewObject2, &I::Draw, &I::GetColorSet, &I::Freeze, &I::Unfreeze, &I::SetAdvise,
                &I::GetAdvise, &I::GetExtent);
    TRY_METHODS(control, IOleControl, &I::GetControlInfo, &I::OnMnemonic, &I::OnAmbientPropertyChange,
                &I::FreezeEvents);
    // TryMethod accepts only methods that return an HRESULT, so IsRunning, which returns a BOOL,
    // cannot be added here.
    TRY_METHODS(control, IRunnableObject, &I::GetRunningClass, &I::Run, &I::SetContainedObject);
    // Close and SetClientSite stand last: the one shuts the control down and the other, given
    // null, takes its site away, while the methods before them are meant to meet an embedded
    // control.
    TRY_METHODS(control, IOleObject, &I::GetClientSite, &I::SetHostNames, &I::SetMoniker, &I::GetMoniker,
                &I::InitFromData, &I::GetClipboardData, &I::DoVerb, &I::EnumVerbs, &I::Update, &I::IsUpToDate,
                &I::GetUserClassID, &I::GetUserType, &I::SetExtent, &I::GetExtent, &I::Advise, &I::Unadvise,
                &I::EnumAdvise, &I::GetMiscStatus, &I::SetColorScheme, &I::Close, &I::SetClientSite);
}

void TryData(IUnknown* control) {
    TRY_METHODS(control, IPersistStreamInit, &I::GetClassID, &I::IsDirty, &I::Load, &I::Save, &I::GetSizeMax,
                &I::InitNew);
    TRY_METHODS(control, IPersistStorage, &I::GetClassID, &I::IsDirty, &I::InitNew, &I::Load, &I::Save,
                &I::SaveCompleted, &I::HandsOffStorage);
    TRY_METHODS(control, IDataObject, &I::GetData, &I::GetDataHere, &I::QueryGetData, &I::GetCanonicalFormatEtc,
                &I::SetData, &I::EnumFormatEtc, &I::DAdvise, &I::DUnadvise, &I::EnumDAdvise);
    TRY_METHODS(control, IProvideClassInfo, &I::GetClassInfo);
    TRY_METHODS(control, ISpecifyPropertyPages, &I::GetPages);
    TRY_METHODS(control, IPerPropertyBrowsing, &I::GetDisplayString, &I::MapPropertyToPage, &I::GetPredefinedStrings,
                &I::GetPredefinedValue);
}

void TryConnections(IUnknown* control) {
    TRY_METHODS(control, IConnectionPointContainer, &I::EnumConnectionPoints, &I::FindConnectionPoint);
    ComPtr<IEnumConnectionPoints> points;
    Check(Require<IConnectionPointContainer>(control)->EnumConnectionPoints(points.GetAddressOf()));
    ComPtr<IConnectionPoint> point;
    // Taken before the enumerator is tried, since Next and Skip move it on. The count may be null
    // because only one item is asked for.
    Check(points->Next(1, point.GetAddressOf(), nullptr));
    TRY_METHODS(points.Get(), IEnumConnectionPoints, &I::Next, &I::Skip, &I::Reset, &I::Clone);
    // A connection point may refuse to enumerate its connections, and then there is nothing to
    // try.
    if (ComPtr<IEnumConnections> connections; SUCCEEDED(point->EnumConnections(connections.GetAddressOf()))) {
        TRY_METHODS(connections.Get(), IEnumConnections, &I::Skip, &I::Next, &I::Reset, &I::Clone);
    }
    // Unadvise is called with the cookies 0 and 1. It comes last because 1 may belong to a
    // connection that exists.
    TRY_METHODS(point.Get(), IConnectionPoint, &I::GetConnectionInterface, &I::GetConnectionPointContainer, &I::Advise,
                &I::EnumConnections, &I::Unadvise);
}

void TryFactory(REFCLSID classId) {
    ComPtr<IUnknown> factory;
    Check(::CoGetClassObject(classId, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.GetAddressOf())));
    // The outer object is always null, so no aggregation is tried. LockServer does not belong in
    // this list: TryMethod would call it twice with FALSE and once with TRUE, which leaves the
    // lock count unbalanced.
    TRY_METHODS(factory.Get(), IClassFactory, &I::CreateInstance);
}

void TryPage(const HostedPage& page) {
    // The methods that replace the objects, the site and the window of the page stand at the end,
    // so that those before them meet the page as HostedPage set it up.
    TRY_METHODS(page.Page.Get(), IPropertyPage, &I::GetPageInfo, &I::Show, &I::Move, &I::IsPageDirty, &I::Apply,
                &I::Help, &I::TranslateAccelerator, &I::SetObjects, &I::SetPageSite, &I::Activate, &I::Deactivate);
}

using Interfaces = Sweep;

TEST_F(Interfaces, OfEveryControlTakeNullPointers) {
    for (const std::string& className : TypeNames(TKIND_COCLASS)) {
        Trial("QoTestDictionary", className, [&](Scene& scene) {
            const Value control = scene.Embed(className)->Control();
            // TryEmbedding has to be last, because it closes the control and removes its site.
            for (const auto tryInterfaces : {TryDispatch, TryData, TryConnections, TryEmbedding}) {
                tryInterfaces(control.Dispatch());
            }
            CLSID classId{};
            // The control has been closed by now but must still tell its class.
            Check(Require<IPersist>(control.Dispatch())->GetClassID(&classId));
            TryFactory(classId);
            // The rest of the scene must still be usable after all this.
            scene.Translate();
        });
    }
}

TEST_F(Interfaces, OfEveryPropertyPageTakeNullPointers) {
    // Controls may share a page, which is then tried only with the first class that names it.
    std::vector<CLSID> tried;
    for (const std::string& className : TypeNames(TKIND_COCLASS)) {
        // The form is a temporary that is gone after this statement, so nothing of it is alive
        // when a trial begins to count.
        const std::vector<CLSID> pages = PagesOf(Form("frmShop").Embed(className + ".Ctrl", className));
        for (std::size_t index = 0; index < pages.size(); ++index) {
            if (std::ranges::count(tried, pages[index]) > 0) {
                continue;
            }
            tried.push_back(pages[index]);
            Trial("QoTestDictionary", "page " + std::to_string(index + 1) + " of " + className, [&](Scene& scene) {
                TryFactory(pages[index]);
                TryPage(HostedPage(pages[index]));
                // The page is tried by its class alone and then with a control that it belongs to.
                // The index fits, as it comes from the page list of the same class.
                TryPage(HostedPage(*scene.Embed(className).Get(), index));
            });
        }
    }
    // Without any pages the loops would do nothing and the test would pass unnoticed.
    EXPECT_FALSE(tried.empty());
}

}  // namespace
}  // namespace lingotrove::test
