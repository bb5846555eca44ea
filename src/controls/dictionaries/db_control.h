#pragma once

#include "controls/dictionaries/dictionary_control.h"
#include "controls/dictionaries/dictionary_dispatch.h"
#include "controls/dictionaries/recordset.h"

namespace lingotrove {

struct DictionaryRecordsets {
    Recordset Translations;
    Recordset Languages;
    Recordset Locales;
};

/// The control of a user dictionary that is answered from the host's recordsets in place of events.
///
/// The recordsets are its first base so that they go last: the engine can be asked until it is destroyed, and
/// releasing a recordset runs the host's code, which must not meet half a control.
class TQoDBDictionaryOCX final : private DictionaryRecordsets, public TQoDictionaryOCX {
public:
    using TQoDictionaryOCX::TQoDictionaryOCX;

    DictionaryRecordsets& Recordsets() { return *this; }

private:
    void CreateComponent() override;
};

class TQoDBDictionaryDispatch final : public TQoDictionaryDispatch {
public:
    using TQoDictionaryDispatch::TQoDictionaryDispatch;

    const MemberTable& Members() const override;
    DictionaryRecordsets& Subject() const { return Control<TQoDBDictionaryOCX>().Recordsets(); }
};

}  // namespace lingotrove
