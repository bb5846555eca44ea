#include "engine/translator/property_walk.h"

#include "engine/translator/call_out.h"
#include "engine/translator/translator.h"
#include "platform/base/event.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/components/collection.h"
#include "platform/components/properties.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/label.h"

namespace lingotrove {
namespace {

template <typename T>
bool Is(const TObject& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The lines of an outline are the control module's.
bool LeavesListAlone(const TObject& object) {
    const auto* combo = dynamic_cast<const TCustomComboBox*>(&object);
    return (combo && !combo->Visible()) || object.ClassName() == "TOutline";
}

/// A control that shows its text through a window needs one; a label draws its text itself.
bool CanTakeCharset(TObject& object) {
    auto* control = dynamic_cast<TWinControl*>(&object);
    if (!control || control->HandleAllocated() || Is<TLabel>(object)) {
        return object.ClassName() != "TColumnTitle";
    }
    return control->Parent() && control->Parent()->HandleAllocated() && Guard([&] { control->Handle(); });
}

}  // namespace

void PropertyWalk::Visit(TObject& object) {
    if (Is<TQoDictionary>(object) || Is<TQoTranslator>(object) || Is<TFont>(object) || Contains(m_path, &object)) {
        return;
    }
    const Weak persistent(dynamic_cast<TPersistent*>(&object));
    if (!AllowsObject(object) || !persistent) {
        return;
    }

    m_path.push_back(&object);
    const bool integers = VisitsIntegers();
    for (const PropertyInfo& property : persistent->Properties()) {
        const bool listed = property.Kind == PropertyKind::String || property.Kind == PropertyKind::Object ||
                            (property.Kind == PropertyKind::Integer && integers);
        if (listed && persistent && m_translator.AllowsProperty(object, property.Name) && persistent) {
            CallOut(m_translator, [&] { VisitProperty(*persistent.Get(), property); });
        }
    }
    m_path.pop_back();
}

bool PropertyWalk::AllowsObject(TObject& object) {
    bool translate = true;
    CallOut(m_translator, [&] { Fire(m_translator.OnRestrictObject, m_translator, object, translate); });
    return translate;
}

bool PropertyWalk::VisitsIntegers() const {
    const TQoTranslatorState state = m_translator.State();
    const TQoDictionary* dictionary = m_translator.Dictionary();
    const bool bidirectional = dictionary && QoIsLocaleBidirectional(dictionary->LanguageLocale());
    return (!state.Has(qotsPreScanning) && m_translator.Options.Has(qotoUpdateLocaleProperty)) ||
           state.Has(qotsMirrored) != bidirectional;
}

void PropertyWalk::VisitProperty(TPersistent& object, const PropertyInfo& property) {
    if (property.Kind == PropertyKind::Integer) {
        VisitInteger(object, property);
    } else if (property.Kind == PropertyKind::String) {
        VisitString(object, property);
    } else if (TObject* inner = property.GetObjectValue(object)) {
        VisitInner(object, property, *inner);
    }
}

void PropertyWalk::VisitInteger(TPersistent& object, const PropertyInfo& property) {
    if (SameText(property.Name, "locale") && Is<TComponent>(object) && !m_restrictions.Has(qorFlip)) {
        const TQoDictionary* dictionary = m_translator.Dictionary();
        property.Set(object, dictionary ? dictionary->LanguageLocale() : 0);
    }
}

void PropertyWalk::VisitString(TPersistent& object, const PropertyInfo& property) {
    if (!m_translator.Targets.IsTarget(object.ClassName(), property.Name) ||
        (SameText(property.Name, "name") && Is<TComponent>(object))) {
        return;
    }
    const std::string value = property.GetString(object);
    if (value.empty()) {
        return;
    }
    if (auto translation = m_translator.CollectOrTranslate(object, ComponentName(object), property.Name, value)) {
        property.Set(object, std::move(*translation));
    }
}

void PropertyWalk::VisitInner(TPersistent& object, const PropertyInfo& property, TObject& inner) {
    auto* strings = dynamic_cast<TStrings*>(&inner);
    if (strings && m_translator.Targets.IsTarget(object.ClassName(), property.Name)) {
        // The list controls keep what is chosen, selected and checked when their lines are replaced.
        if (!LeavesListAlone(object)) {
            m_translator.TranslateStrings(object, ComponentName(object), *strings, property.Name);
        }
    } else if (auto* font = dynamic_cast<TFont*>(&inner)) {
        ChangeCharset(object, *font);
    } else {
        for (const Weak<TObject>& next : ObjectsBehind(object, inner)) {
            if (next) {
                Visit(*next.Get());
            }
        }
    }
}

void PropertyWalk::ChangeCharset(TPersistent& object, TFont& font) {
    const TQoDictionary* dictionary = m_translator.Dictionary();
    if (dictionary && m_translator.Options.Has(qotoChangeFontCharset) && !m_restrictions.Has(qorCharset) &&
        CanTakeCharset(object)) {
        font.SetCharset(dictionary->ActiveLanguageData()->Charset);
    }
}

std::string PropertyWalk::ComponentName(TPersistent& object) {
    const auto* component = dynamic_cast<const TComponent*>(&object);
    return component && component != m_translator.GetHostComponent() ? component->Name : std::string();
}

std::vector<Weak<TObject>> ObjectsBehind(const TObject& object, TObject& value) {
    if (const auto* collection = dynamic_cast<const TCollection*>(&value)) {
        std::vector<Weak<TObject>> items;
        for (int index = 0; index < collection->Count(); ++index) {
            items.emplace_back(&collection->Item(index));
        }
        return items;
    }
    if (const auto* other = dynamic_cast<const TComponent*>(&value)) {
        const auto* component = dynamic_cast<const TComponent*>(&object);
        if (!component || (component->Owner() && component->Owner() == other->Owner())) {
            return {};
        }
    }
    return {&value};
}

}  // namespace lingotrove
