#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/translator/object_identity.h"

namespace lingotrove {

struct TQoTranslatorTableItem {
    std::string ComponentName;  ///< empty for the host itself
    std::string PropertyName;
    std::string NativeValue;
    std::string CurrentValue;  ///< what the translator last wrote
};

/// The native text behind each text that a translator has written. The lines of a list share their object and
/// property and are told apart by their current values; where several entries answer, the oldest does.
class TQoTranslatorTable {
public:
    /// The entry behind the text that a property shows, or a new one for which that text is the native value.
    TQoTranslatorTableItem EntryFor(const ObjectIdentity& object, std::string_view componentName,
                                    std::string_view propertyName, std::string_view shown) const;

    /// Notes that the property of what `EntryFor` gave now shows `written`.
    void Record(const ObjectIdentity& object, TQoTranslatorTableItem entry, std::string_view written);

    /// The oldest native value of a property, or of those that show `shown`; both without regard to case.
    /// Raises `Exception` when there is none.
    std::string NativeValue(const ObjectIdentity& object, std::string_view propertyName,
                            std::optional<std::string_view> shown) const;

    void DropDestroyed();
    void Clear();

private:
    struct ObjectEntries {
        ObjectIdentity object;
        std::vector<TQoTranslatorTableItem> items;
        std::unordered_map<std::string, std::set<std::size_t>> byCurrentValue;  ///< no set is empty
    };

    std::unordered_map<const void*, ObjectEntries> m_objects;
};

}  // namespace lingotrove
