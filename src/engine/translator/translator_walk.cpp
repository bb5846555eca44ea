/*
 * Runs a whole translation of the host: an optional pre-scan, then the font, the walk over the
 * component tree, the scale and the mirrored frame. The pre-scan goes over the same tree with a
 * flag set, so that texts are collected and sent to the dictionary in one batch before the real
 * walk uses the answers. Handlers and modules may run at nearly any point, so objects are held
 * weakly and tested again between steps.
 */
#include <utility>

#include "engine/translator/call_out.h"
#include "engine/translator/modules.h"
#include "engine/translator/property_walk.h"
#include "engine/translator/translator.h"
#include "platform/base/event.h"
#include "platform/forms/form.h"
#include "platform/forms/memo.h"

namespace lingotrove {

void TQoTranslator::DoTranslate() {
    m_table.DropDestroyed();
    m_bidirectionalStates.DropDestroyed();
    // Rows left from an earlier run would otherwise answer for the language that was active then.
    m_translations.Clear();
    // Recorded once, before UpdateFont first changes the host's font; later the form may already
    // have a translated font.
    if (!std::exchange(m_nativeFontKnown, true)) {
        m_nativeFont = GetHostFont();
    }

    if (Dictionary() && Dictionary()->GetTranslationMode() == qotmMultiple) {
        PreScan();
    }
    // The dictionary is tested anew, as the pre-scan calls out and may have changed it.
    if (Dictionary()) {
        const bool bidirectional = Dictionary()->ActiveLanguageData()->GetCharsetType() == qocsBiDirectional;
        m_readingOrder = bidirectional ? qoroRightToLeft : qoroLeftToRight;
    }

    CallOut(*this, [this] { Fire(OnBeforeTranslate, *this); });
    if (Dictionary() && Options.Has(qotoCheckFont)) {
        CallOut(*this, [this] { UpdateFont(); });
    }
    WalkHost();
    // Comes after the walk, in which MirrorComponent creates the control states whose positions
    // are scaled here.
    CallOut(*this, [this] { UpdateScale(); });
    CallOut(*this, [this] { UpdateMirroredState(); });
    Fire(OnAfterTranslate, *this);
}

void TQoTranslator::PreScan() {
    m_state.Include(qotsPreScanning);
    // Clears the flag on an exception too; otherwise the next walk would collect texts and
    // translate nothing.
    const auto end = AtExit(*this, [this] { m_state.Exclude(qotsPreScanning); });
    WalkHost();

    std::vector<TQoTranslation> rows = m_translations.TakeSorted();
    const Weak asked(Dictionary());
    if (asked && !rows.empty()) {
        CallOut(*this, [&] { asked->TranslateList(rows); });
        // If the translator got another dictionary during the query, the answers belong to the old
        // one and are dropped.
        if (asked.Get() == Dictionary()) {
            m_translations.SetAnswers(std::move(rows));
        }
    }
}

void TQoTranslator::WalkHost() {
    if (TComponent* host = GetHostComponent()) {
        CallOut(*this, [&] { TranslateComponent(*host, {}); });
    }
    if (Options.Has(qotoTranslateSystemMenu)) {
        TranslateSystemMenu(GetHandle());
    }
}

void TQoTranslator::TranslateComponent(TComponent& component, TQoRestrictions restrictions) {
    // Any step can reach a handler that destroys the component, which then gets no further one.
    const Weak walked(&component);
    const auto step = [&](bool wanted, std::invocable auto action) {
        if (wanted && walked) {
            CallOut(*this, action);
        }
    };
    const bool scanning = m_state.Has(qotsPreScanning);

    // The handler can change this call's copy of the restrictions, which the steps below then
    // follow. It is not asked during a pre-scan.
    step(!scanning, [&] { Fire(OnRestrictComponent, *this, component, restrictions); });
    step(true, [&] {
        TranslateOwned(component,
                       scanning || restrictions.Has(qorThisComponentOnly) ? TQoRestrictions() : restrictions);
    });
    step(!restrictions.Has(qorBuildInTranslation), [&] { TranslateProperties(component, restrictions); });
    step(!restrictions.Has(qorCustomTranslation), [&] { TranslateCustom(component); });
    // A pre-scan ends here, before anything visible is changed.
    if (scanning) {
        return;
    }
    step(Options.Has(qotoMirrorBiDirectional), [&] { MirrorComponent(component, restrictions); });
    step(true, [&] { Fire(OnTranslate, *this, component); });
    if (auto* control = dynamic_cast<TControl*>(walked.Get())) {
        control->Invalidate();
    }
}

void TQoTranslator::TranslateOwned(const TComponent& owner, TQoRestrictions restrictions) {
    for (const Weak<TComponent>& owned : owner.Components()) {
        // Forms among the owned components are passed over, together with all that they own.
        if (owned && !dynamic_cast<TCustomForm*>(owned.Get())) {
            CallOut(*this, [&] { TranslateComponent(*owned.Get(), restrictions); });
        }
    }
}

bool TQoTranslator::AllowsProperty(TObject& object, std::string_view name) {
    bool translate = true;
    CallOut(*this, [&] { Fire(OnRestrictProperty, *this, object, name, translate); });
    return translate;
}

void TQoTranslator::TranslateProperties(TComponent& component, TQoRestrictions restrictions) {
    PropertyWalk(*this, restrictions).Visit(component);
}

void TQoTranslator::TranslateCustom(TComponent& component) {
    const Weak memo(dynamic_cast<TCustomMemo*>(&component));
    CallOut(*this, [&] { Modules().TranslateComponent(*this, component); });
    if (!memo || !Targets.IsTarget(memo->ClassName(), "Text")) {
        return;
    }

    std::string text = memo->Text();
    // Trailing line breaks are not part of the text to look up. If the text has nothing else, the
    // search gives npos, and adding 1 wraps it to 0, so everything is erased.
    text.erase(text.find_last_not_of("\r\n") + 1);
    if (const auto translation = CollectOrTranslate(component, component.Name, "Text", text)) {
        memo->SetText(*translation);
    }
}

}  // namespace lingotrove
