/*
 * Runs a translation pass over the form that hosts the translator, reaching its controls and their
 * properties by name through IDispatch. DoTranslate wraps the form in a Pass on its own stack
 * frame and hands over to the base class. TranslateComponent then walks the form and its children
 * depth first, and TranslateProperties picks each control's property paths from the targets table
 * and sends their texts through CollectOrTranslate. The methods of the walk share m_pass, so they
 * need a running pass. ReleaseHost may be called during one, and is then repeated when the pass
 * ends.
 */
#include "controls/translator/host_translator.h"

#include <utility>
#include <vector>

#include "activex/automation/bstr.h"
#include "activex/automation/late_binding.h"
#include "controls/translator/module_control.h"
#include "controls/translator/translator_control.h"
#include "platform/base/scope.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

// OLECONTF_ONLYIFRUNNING limits the enumeration to objects that are already running, so looking
// for controls does not start embedded objects.
constexpr DWORD kObjectsOfAForm = OLECONTF_EMBEDDINGS | OLECONTF_OTHERS | OLECONTF_ONLYUSER | OLECONTF_ONLYIFRUNNING;

/// Nothing when the property cannot be read, or not as text.
std::optional<Variant> ReadText(const ReachedProperty& property, DISPID id) {
    Variant value;
    // An indexed property takes its index as the only argument of the read, a plain one takes
    // none.
    const HRESULT result = property.Index ? DispInvokeGet(&property.Object, id, value, {*property.Index})
                                          : DispInvokeGet(&property.Object, id, value);
    return SUCCEEDED(result) ? OleVarChangeType(VT_BSTR, value) : std::nullopt;
}

// The index goes before the new text, as in an assignment to entry 2 of a list, which is put with
// the arguments {2, text}.
void WriteText(const ReachedProperty& property, DISPID id, const std::string& text) {
    property.Index ? DispInvokePut(&property.Object, id, {*property.Index, text})
                   : DispInvokePut(&property.Object, id, {text});
}

}  // namespace

// A cookie of 0, or one that FindByCookie does not know, marks a foreign control, which is
// identified by its dispatch. One of our own is identified by its Lifetime instead.
ObjectIdentity IdentityOf(TComponentOCX& control) {
    TOcxControl* const own = control.GetCookie() != 0 ? TOcxControl::FindByCookie(control.GetCookie()) : nullptr;
    return own ? ObjectIdentity(own->Lifetime) : ObjectIdentity(control.Dispatch.Get());
}

// Builds a fresh wrapper even during a pass. The wrapper ends with this call, and the returned
// pointer keeps its own reference to the form.
ComPtr<IDispatch> TQoTranslatorEx::GetHost() const {
    const std::unique_ptr<TComponentOCX> form = FindHostForm();
    if (!form) {
        throw Exception("Host form not found");
    }
    return form->Dispatch;
}

// After the swap the parameter holds the former host, which is released only once m_hostObject has
// its new value. A callback caused by that release therefore sees the new host.
void TQoTranslatorEx::SetHost(ComPtr<IDispatch> host) {
    m_hostObject.Swap(host);
}

void TQoTranslatorEx::ReleaseHost() {
    // A running pass can take new references after this call, for instance through GetIdentity, so
    // DoTranslate releases once more at its end. Called outside a pass, this clears the flag
    // again.
    m_releaseAfterPass = m_pass != nullptr;
    UnBind();
    m_bidirectionalStates.Clear();
    SetHost(nullptr);
}

// Null outside a pass, because GetHostComponent has no wrapper to give then.
HWND TQoTranslatorEx::GetHandle() {
    TComponent* const host = GetHostComponent();
    return host ? WrapperOf(*host).GetHWnd() : nullptr;
}

void TQoTranslatorEx::Translate() {
    // A translator without targets does nothing, so this one gets a target that matches no property.
    if (Targets.IsEmpty()) {
        Targets.Add({"+", "+", TargetKind::Exclusion});
    }
    TQoTranslator::Translate();
}

void TQoTranslatorEx::DoTranslate() {
    Guard([this] {
        // The form is wrapped anew, since it may have other controls by now.
        Pass pass{FindHostForm(), {}, {}};
        // The pass is a local, so m_pass may point to it only while this lambda runs. A pass
        // started by a handler has its own set of walked controls and its own font cache.
        const ScopedValue running(m_pass, &pass);
        if (pass.host) {
            TQoTranslator::DoTranslate();
        }
    });
    // After a nested pass the outer one is still current, so ReleaseHost sets the flag again and
    // the outermost pass does the final release.
    if (m_releaseAfterPass) {
        ReleaseHost();
    }
}

// Null when the control has no client site, or when the site gives no container.
ComPtr<IOleContainer> TQoTranslatorEx::FindContainer() const {
    const ComPtr<IOleClientSite> site = TranslatorControl.Sites.ClientSite;
    ComPtr<IOleContainer> container;
    return site && SUCCEEDED(site->GetContainer(&container)) ? container : nullptr;
}

std::unique_ptr<TComponentOCX> TQoTranslatorEx::FindHostForm() const {
    // A host that was set explicitly takes precedence. The container is then not looked for, and
    // the wrapper gets no enumerator from here.
    const ComPtr<IOleContainer> container = m_hostObject ? nullptr : FindContainer();
    auto form = std::make_unique<TComponentOCX>(m_hostObject ? m_hostObject : Query<IDispatch>(container.Get()));
    if (ComPtr<IEnumUnknown> objects; container && SUCCEEDED(container->EnumObjects(kObjectsOfAForm, &objects))) {
        form->Enumerator = objects;
    }
    // A container need not support automation, and an object that was set need not be a form. Both
    // cases give null, which ends a pass quietly but makes GetHost raise.
    if (!form->Dispatch || !form->IsContainer()) {
        return nullptr;
    }
    form->GetName();
    return form;
}

// Between passes there is no wrapper of the form, so a temporary one supplies the name, without
// listing the form's objects.
std::string TQoTranslatorEx::HostName() {
    if (m_pass) {
        return TQoTranslator::HostName();
    }
    return TComponentOCX(m_hostObject ? m_hostObject : Query<IDispatch>(FindContainer().Get())).GetName();
}

ObjectIdentity TQoTranslatorEx::GetIdentity(TComponent& component) {
    // A container that closes its controls only when it is itself destroyed must not be kept alive by one of them.
    const ObjectIdentity identity = IdentityOf(WrapperOf(component));
    // Only the form found through the container gives up its reference. A host that was set, and
    // the controls on a form, keep the identity that IdentityOf made.
    return &component == GetHostComponent() && !m_hostObject ? identity.Unheld() : identity;
}

void TQoTranslatorEx::TranslateComponent(TComponent& component, TQoRestrictions restrictions) {
    // The wrapper's address is compared, not the object behind it. A form that lists itself
    // arrives in another wrapper, so it does not clear the set, and the recursion ends at the
    // lookup below.
    if (&component == m_pass->host.get()) {
        m_pass->walked.clear();
    }
    // A control can be listed by its form and by its frame, and a container can list itself.
    const ObjectIdentity identity = GetIdentity(component);
    if (!m_pass->walked.emplace(identity.Key(), identity).second) {
        return;
    }

    TQoTranslator::TranslateComponent(component, restrictions);
    // The parent comes before its children, and the children start without the parent's
    // restrictions. Their wrappers last for one step only, so nothing may keep a pointer to them.
    for (const ComPtr<IDispatch>& child : WrapperOf(component).Children()) {
        TComponentOCX wrapper(child);
        TranslateComponent(wrapper, {});
    }
}

void TQoTranslatorEx::TranslateProperties(TComponent& component, TQoRestrictions /*restrictions*/) {
    TComponentOCX& control = WrapperOf(component);
    const std::string& typeName = control.GetTypeName();
    const TOlePropertyManager* const table = GetPropertyManager();
    if (!table) {
        throw Exception("Targets property is not defined");
    }
    // The section for the exact type replaces the one for "*" and is not added to it: a type with
    // a section of its own gets none of the general paths. Without either, the control's
    // properties are left alone.
    const TOlePropertyManager::Section* section = table->Find(typeName);
    if (!section && !(section = table->Find("*"))) {
        return;
    }
    // A handler may replace the table.
    const std::vector<PropertyPath> paths = section->Paths;

    if (Options.Has(qotoChangeFontCharset)) {
        ChangeFontCharset(control);
    }
    // Shared by all paths of this control, so that several texts of one object change its font
    // only once in a row.
    ComPtr<IDispatch> lastHolder;
    for (const PropertyPath& path : paths) {
        if (AllowsProperty(control, path->Name)) {
            ProcessEntry(*path, *control.Dispatch.Get(), [&](const ReachedProperty& property) {
                return TranslateProperty(control, property, lastHolder);
            });
        }
    }
}

bool TQoTranslatorEx::TranslateProperty(TComponentOCX& control, const ReachedProperty& property,
                                        ComPtr<IDispatch>& lastHolder) {
    DISPID id = DISPID_UNKNOWN;
    const std::optional<Variant> value =
        SUCCEEDED(DispGetIDOfName(&property.Object, property.Name, id)) ? ReadText(property, id) : std::nullopt;
    if (!value) {
        return false;
    }
    // Comparing addresses is reliable here because lastHolder keeps a reference: the last object
    // cannot go away and leave its address to another.
    if (Options.Has(qotoChangeFontCharset) && lastHolder.Get() != &property.Object) {
        lastHolder = &property.Object;
        TComponentOCX holder(lastHolder);
        ChangeObjectCharset(holder);
    }

    const std::string text = OleVarToStr(*value);
    const std::string name = control.IsContainer() ? "" : control.GetName();
    const std::optional<std::string> translation = CollectOrTranslate(GetIdentity(control), name, property.Path, text);

    // Writing back a text that the ANSI code page cannot hold would only turn it into question marks.
    if (translation && (*translation != text || ToWide(text) == ViewOf(value->bstrVal))) {
        // A translation that differs is written in any case, an equal one only if the text came
        // through the conversion to ANSI unchanged.
        WriteText(property, id, *translation);
    }
    return true;
}

// The answer is ignored, since there is no built-in step here for a module to replace, unlike in
// flipping or changing the reading order.
void TQoTranslatorEx::TranslateCustom(TComponent& component) {
    OfferToModules(ModuleEvent::TranslateComponent, TranslatorControl, WrapperOf(component));
}

}  // namespace lingotrove
