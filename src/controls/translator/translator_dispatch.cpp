/*
 * Maps the numbers by which a host calls the translator to functions of the engine, of the control
 * or of this dispatch class. Members that concern the dictionary go through the control, which
 * keeps the binding, and most others go straight to the engine. The free functions at the top
 * adapt engine calls that need an identity or a wrapper where the host passes a bare IDispatch.
 */
#include "controls/translator/translator_dispatch.h"

#include "activex/automation/members.h"
#include "activex/host/host_objects.h"
#include "controls/dictionaries/dictionary_control.h"
#include "controls/translator/host_translator.h"
#include "controls/translator/translator_control.h"

namespace lingotrove {
namespace {

using Engine = TQoTranslatorEx;
using HostControl = const ComPtr<IDispatch>&;
using Text = std::string_view;

// The wrapper exists only for this call; what goes on to the engine is the identity taken from it.
ObjectIdentity Identify(HostControl control) {
    TComponentOCX wrapper(control);
    return IdentityOf(wrapper);
}

std::string GetNativePropertyValue(const Engine& engine, HostControl control, Text property) {
    return engine.GetNativePropertyValue(Identify(control), property);
}

std::string GetNativePropertyValueEx(const Engine& engine, HostControl control, Text property, Text value) {
    return engine.GetNativePropertyValueEx(Identify(control), property, value);
}

std::string DoTranslateString(Engine& engine, HostControl control, Text property, Text value) {
    return engine.DoTranslateString(Identify(control), property, value);
}

std::string DoTranslateContextString(Engine& engine, HostControl control, Text name, Text property, Text value) {
    return engine.DoTranslateContextString(Identify(control), name, property, value);
}

void AddTranslation(Engine& engine, HostControl control, Text name, Text property, Text value) {
    engine.AddTranslation(Identify(control), name, property, value);
}

// Unlike the functions above, the engine gets the wrapper itself here, and it is valid only until
// the call returns.
void UpdateControl(Engine& engine, HostControl control) {
    TComponentOCX wrapper(control);
    engine.UpdateControl(wrapper);
}

}  // namespace

const MemberTable& TQoTranslatorDispatch::Members() const {
    using Self = TQoTranslatorDispatch;
    // Serves as both getter and setter of the default member: the optional parameter lets one
    // lambda stand for a read and a write, and neither has an effect.
    constexpr auto doNothing = [](const std::optional<Variant>& /*value*/) {};

    // Built at the first call and then shared by all instances. The base class must be named in
    // the call, since a plain Members() would come back to this function while the table is still
    // being initialized. Numbers 46 and 50 both lead to Translate, so either one binds the
    // dictionary first.
    static const MemberTable table = TLingoLangDispatch::Members().With<Self>({
        Property(DISPID_VALUE, doNothing, doNothing),
        Property(2, &Self::Dictionary, &Self::SetDictionary),
        Property(3, &Engine::Dictionary_, &Self::SetDictionary_),
        Property(4, &Engine::MultiByteScale),
        Method(12, &Engine::State),
        Property(kTargetsId, &Engine::Targets_, &Engine::SetTargets_),
        Method(46, &Self::Translate),
        Method(49, &Engine::UnBind),
        Method(50, &Self::Translate),
        Property(kDictionaryNameId, &Engine::DictionaryName, &Engine::SetDictionaryName),
        Method(85, &Engine::ReadingOrder),
        Method(91, &GetNativePropertyValue),
        Property(kOptionsId, &Engine::Options),
        Method(148, &GetNativePropertyValueEx),
        Method(182, &DoTranslateString),
        Property(184, &Engine::GetHost, &Engine::SetHost),
        Property(188, &Engine::NativeLayout),
        Method(189, &UpdateControl),
        Method(190, &Engine::UpdateControls),
        Method(191, &DoTranslateContextString),
        Method(214, &AddTranslation),
    });
    return table;
}

TQoTranslatorEx& TQoTranslatorDispatch::Subject() const {
    return Component<TQoTranslatorEx>();
}

TQoTranslatorOCX& TQoTranslatorDispatch::Translator() const {
    return Control<TQoTranslatorOCX>();
}

// Even a read can bind the translator, because DictionaryControl looks for a dictionary control if
// that has not been done.
ComPtr<IDispatch> TQoTranslatorDispatch::Dictionary() const {
    return GetExtendedDispatch(Translator().DictionaryControl());
}

void TQoTranslatorDispatch::SetDictionary(const Variant& value) const {
    Translator().SetDictionaryControl(QoFindDictionaryControl(ObjectPropertyValue(value).Get()).Get());
}

void TQoTranslatorDispatch::SetDictionary_(std::string_view name) const {
    // Without this, a binding that is already resolved would keep BindDictionary from looking at
    // the new setting.
    Translator().ForgetBinding();
    // An empty name is stored as kDefaultSetting, not as an empty text.
    Subject().Dictionary_ = name.empty() ? kDefaultSetting : name;
}

void TQoTranslatorDispatch::Translate() const {
    // The engine needs its dictionary before it starts. Once the binding is resolved, this call
    // returns at once.
    Translator().BindDictionary();
    Subject().Translate();
}

}  // namespace lingotrove
