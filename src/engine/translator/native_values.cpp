#include "engine/translator/native_values.h"

#include <utility>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

std::string IndexKey(std::string_view propertyName, std::string_view value) {
    return std::to_string(propertyName.size()).append(":").append(propertyName).append(value);
}

}  // namespace

TQoTranslatorTableItem TQoTranslatorTable::EntryFor(const ObjectIdentity& object, std::string_view componentName,
                                                    std::string_view propertyName, std::string_view shown) const {
    if (const auto known = m_objects.find(object.Key()); known != m_objects.end()) {
        const ObjectEntries& entries = known->second;
        const auto answering = entries.byCurrentValue.find(IndexKey(propertyName, shown));
        if (answering != entries.byCurrentValue.end()) {
            return entries.items[*answering->second.begin()];
        }
    }
    return {std::string(componentName), std::string(propertyName), std::string(shown), std::string(shown)};
}

void TQoTranslatorTable::Record(const ObjectIdentity& object, TQoTranslatorTableItem entry, std::string_view written) {
    ObjectEntries& entries = m_objects[object.Key()];
    if (entries.items.empty()) {
        entries.object = object;
    }

    std::size_t index = entries.items.size();
    const auto answering = entries.byCurrentValue.find(IndexKey(entry.PropertyName, entry.CurrentValue));
    if (answering == entries.byCurrentValue.end()) {
        entries.items.push_back(std::move(entry));
    } else {
        index = answering->second.extract(answering->second.begin()).value();
        if (answering->second.empty()) {
            entries.byCurrentValue.erase(answering);
        }
    }

    TQoTranslatorTableItem& item = entries.items[index];
    item.CurrentValue = written;
    entries.byCurrentValue[IndexKey(item.PropertyName, written)].insert(index);
}

std::string TQoTranslatorTable::NativeValue(const ObjectIdentity& object, std::string_view propertyName,
                                            std::optional<std::string_view> shown) const {
    if (const auto known = m_objects.find(object.Key()); known != m_objects.end()) {
        for (const TQoTranslatorTableItem& item : known->second.items) {
            if (SameText(item.PropertyName, propertyName) && (!shown || SameText(item.CurrentValue, *shown))) {
                return item.NativeValue;
            }
        }
    }
    throw Exception("Property has not been translated");
}

void TQoTranslatorTable::DropDestroyed() {
    std::erase_if(m_objects, [](const auto& each) { return each.second.object.IsDestroyed(); });
}

void TQoTranslatorTable::Clear() {
    // Releasing a host object can call back in, so the table is empty before the first one goes.
    const auto released = std::exchange(m_objects, {});
}

}  // namespace lingotrove
