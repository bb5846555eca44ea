#include "engine/translator/custom_translator.h"

#include "engine/dictionary/registry.h"
#include "engine/translator/call_out.h"
#include "engine/translator/system_menu.h"
#include "platform/components/properties.h"

namespace lingotrove {

const PropertyTable& TQoCustomTranslator::Properties() const {
    static const PropertyTable table = TComponent::Properties().With({
        Published("DictionaryName", &TQoCustomTranslator::DictionaryName, &TQoCustomTranslator::SetDictionaryName)
            .Default(""),
    });
    return table;
}

void TQoCustomTranslator::SetDictionary(TQoDictionary* dictionary) {
    if (dictionary == Dictionary()) {
        return;
    }
    const auto alive = KeepAlive();
    const Weak next(dictionary);
    if (m_state.Has(qotsBound)) {
        CallOut(*this, [this] { IsDesigning() ? UnBind() : ReleaseDictionary(); });
    }
    Link(next.Get());
    if (next) {
        m_dictionaryName = next->DictionaryName;
    }
}

void TQoCustomTranslator::SetDictionaryName(std::string_view name) {
    if (name != m_dictionaryName) {
        const auto alive = KeepAlive();
        std::string kept(name);
        SetDictionary(Dictionaries().FindByName(kept));
        m_dictionaryName = std::move(kept);
    }
}

void TQoCustomTranslator::UnBind() {
    if (m_dictionary) {
        m_dictionary->RemoveTranslator(*this);
    }
    Link(nullptr);
    m_state = {};
}

void TQoCustomTranslator::TranslateSystemMenu(HWND window) {
    if (!m_dictionary || !window) {
        return;
    }
    for (const SystemMenuItem& item : StandardSystemMenuItems(window)) {
        if (m_state.Has(qotsPreScanning)) {
            m_translations.Add({item.EnglishText, {}, {}});
        } else {
            CallOut(*this, [&] { item.SetText(QoTranslateMenuText(item.EnglishText)); });
        }
    }
}

void TQoCustomTranslator::Inserted() {
    if (IsDesigning()) {
        SetDictionary(QoDefaultDictionary());
    }
}

void TQoCustomTranslator::Link(TQoDictionary* dictionary) {
    m_dictionary = dictionary;
    m_translations.Clear();
}

std::string TQoCustomTranslator::QoTranslateMenuText(std::string_view english) {
    if (const TQoTranslation* row = m_translations.Find(english, {}, {})) {
        return row->Translation.empty() ? row->Native : row->Translation;
    }
    return QoTranslate(Dictionary(), english);
}

}  // namespace lingotrove
