#include "engine/translator/translator.h"

#include <utility>

#include "engine/dictionary/registry.h"
#include "engine/translator/call_out.h"
#include "engine/translator/target_detection.h"
#include "platform/base/event.h"
#include "platform/components/filer.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

/// Handlers that translate again without end get an error before the stack runs out.
constexpr int kMaxNesting = 16;

bool IsInState(const TComponent* component, TComponentStateMember state) {
    return component && component->ComponentState().Has(state);
}

}  // namespace

TQoTranslator::~TQoTranslator() {
    Retire();
    TQoTranslator::UnBind();
}

const PropertyTable& TQoTranslator::Properties() const {
    static const PropertyTable table = TQoCustomTranslator::Properties().With({
        Published("NativeLayout", &TQoTranslator::NativeLayout).Default(qoroLeftToRight),
        Published("Targets", &TQoTranslator::Targets),
        Published("Options", &TQoTranslator::Options).Default(kDefaultTranslatorOptions),
        Published("MultiByteScale", &TQoTranslator::MultiByteScale).Default(100),
    });
    return table;
}

void TQoTranslator::DefineProperties(TFiler& filer) {
    const auto* ancestor = dynamic_cast<const TQoTranslator*>(filer.Ancestor());
    const TQoTargetProperties* inherited = ancestor ? &ancestor->Targets : nullptr;
    filer.DefineProperty(
        "TargetsData", [this](TReader& reader) { Targets.ReadTargetsData(reader); },
        [&](TWriter& writer) { Targets.WriteTargetsData(writer, inherited); },
        !Targets.IsEmpty() && !(inherited && Targets.Equals(*inherited)));
}

TComponent* TQoTranslator::GetHostComponent() {
    return m_hostComponent ? m_hostComponent.Get() : Owner();
}

void TQoTranslator::Translate() {
    // A handler can ignore the error and call again for the next component, so it stands until all calls have ended.
    m_runaway = m_nesting >= kMaxNesting || (m_runaway && m_nesting > 0);
    if (m_runaway) {
        throw EQoLingo("The translator's event handlers keep translating again");
    }
    const auto alive = KeepAlive();
    ++m_nesting;
    const auto leave = AtExit(*this, [this] { --m_nesting; });

    // A handler that calls in while the translator is binding gets a pass, and no second binding.
    if (m_state.Has(qotsBound) || (m_binding && Dictionary() && Dictionary()->IsOpen())) {
        RunPass();
    } else if (LinkDictionary()) {
        Bind();
    }
}

void TQoTranslator::TranslateHost(TComponent& host) {
    m_hostComponent = &host;
    Translate();
}

void TQoTranslator::TranslateToNative() {
    const auto alive = KeepAlive();
    const auto unbind = AtExit(*this, [this] { UnBind(); });
    const Weak dictionary(Dictionary());
    if (!dictionary) {
        return;
    }

    const int locale = dictionary->ActiveLocale();
    const TQoDictionaryOptions options = dictionary->Options;
    const auto restore = AtExit(*Dictionary(), [&] { dictionary->Options = options; });
    dictionary->Options.Exclude(qodoAutoTranslate);
    CallOut(*this, [&] { dictionary->SetLanguage(0); });
    Translate();
    if (dictionary) {
        dictionary->SetLocale(locale);
    }
}

void TQoTranslator::DictionaryChanged(bool languageChanged, bool localeChanged) {
    const auto alive = KeepAlive();
    const Weak self(this);
    if (m_state.Has(qotsBound) && Options.Has(qotoAutoTranslate)) {
        try {
            Translate();
        } catch (const EQoDestroyed&) {
            // A translator that is gone must not keep the news from the dictionary's other translators.
            if (self) {
                throw;
            }
        }
    }
    if (self && languageChanged) {
        Fire(OnLanguageChange, *this);
    }
    if (self && localeChanged) {
        Fire(OnLocaleChange, *this);
    }
}

void TQoTranslator::UnBind() {
    TQoCustomTranslator::UnBind();
    m_hostComponent = nullptr;
    m_table.Clear();
}

void TQoTranslator::ReleaseDictionary() {
    const auto alive = KeepAlive();
    const auto unbind = AtExit(*this, [this] { UnBind(); });
    if (m_state.Has(qotsBound)) {
        // Without a dictionary every lookup gives the native text.
        TQoCustomTranslator::UnBind();
        RunPass();
    }
}

void TQoTranslator::Inserted() {
    TQoCustomTranslator::Inserted();
    const bool dropped = IsDesigning() && !IsInState(Owner(), csLoading) && !IsInState(Owner(), csReading);
    if (!dropped || !ConfirmTargetDetection()) {
        return;
    }
    if (TComponent* host = GetHostComponent()) {
        DetectTargets(Targets, *host);
        for (int index = 0; index < host->ComponentCount(); ++index) {
            DetectTargets(Targets, host->Component(index));
        }
    }
}

void TQoTranslator::Loaded() {
    if (!IsDesigning() && Options.Has(qotoAutoOpen) && (Dictionary() || QoDefaultDictionary())) {
        Translate();
    }
}

void TQoTranslator::Notification(TComponent& component, TOperation operation) {
    if (operation == opInsert && IsDesigning() && !IsInState(Owner(), csReading)) {
        DetectTargets(Targets, component);
    }
}

bool TQoTranslator::LinkDictionary() {
    if (!Dictionary()) {
        TQoDictionary* named = DictionaryName().empty() ? nullptr : Dictionaries().FindByName(DictionaryName());
        Link(named ? named : QoDefaultDictionary());
    }
    if (!Dictionary() && !IsDesigning()) {
        throw EQoLingo("No dictionary has been assigned to the translator component (" + Name + " on \"" + HostName() +
                       "\" form)");
    }
    return Dictionary() && !Dictionary()->IsDesigning() && Dictionary()->CanBeOpened() && !Targets.IsEmpty();
}

void TQoTranslator::Bind() {
    const auto done = AtExit(*this, [this, outer = std::exchange(m_binding, true)] { m_binding = outer; });
    m_nativeFontKnown = false;
    if (!Dictionary()->IsOpen()) {
        CallOut(*this, [this] { Dictionary()->Open(); });
    }
    RunPass();
    CallOut(*this, [this] { DictionaryChanged(true, true); });
    if (Dictionary() && Dictionary()->IsOpen()) {
        Dictionary()->AddTranslator(*this);
        m_state.Include(qotsBound);
    }
}

void TQoTranslator::RunPass() {
    CallOut(*this, [this] { DoTranslate(); });
}

std::string TQoTranslator::HostName() {
    const TComponent* host = GetHostComponent();
    return host ? host->Name : std::string();
}

}  // namespace lingotrove
