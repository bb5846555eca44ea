#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "activex/automation/in_place_dispatch.h"
#include "controls/type_library/library.h"

namespace lingotrove {

class TQoDictionary;

/// Gives the engine of the dictionary control that a host's object is; null for any other object, and for none.
using DictionaryFinder = TQoDictionary* (*)(IDispatch* object);

/// The base of the language and locale objects. One shares its record with the dictionary and needs no control, so a
/// host can keep it for as long as it likes.
template <typename Record>
class RecordDispatch : public TInPlaceDispatch {
public:
    Record& Subject() const { return *m_record; }

protected:
    RecordDispatch(std::string_view name, REFIID interfaceId, std::shared_ptr<Record> record, DictionaryFinder finder)
        : TInPlaceDispatch(name, kTypeLibrary, interfaceId), m_record(std::move(record)), m_findDictionary(finder) {}

    template <typename Self>
    ComPtr<Self> CopyAs() const {
        return MakeCom<Self>(std::make_shared<Record>(m_record->Copy()), m_findDictionary);
    }

    const std::shared_ptr<Record> m_record;
    const DictionaryFinder m_findDictionary;

private:
    bool RunsMethodsOnPut() const override { return true; }
};

}  // namespace lingotrove
