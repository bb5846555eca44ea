#pragma once

#include "controls/dictionaries/dictionary_control.h"
#include "controls/dictionaries/dictionary_dispatch.h"

namespace lingotrove {

class TQoODBCDictionary;

/// The control of a dictionary in an ODBC data source.
class TQoODBCDictionaryOCX final : public TQoDictionaryOCX {
public:
    using TQoDictionaryOCX::TQoDictionaryOCX;

    std::optional<PredefinedValues> GetPredefinedStrings(DISPID id) override;

private:
    void CreateComponent() override;
};

class TQoODBCDictionaryDispatch final : public TQoDictionaryDispatch {
public:
    using TQoDictionaryDispatch::TQoDictionaryDispatch;

    const MemberTable& Members() const override;
    TQoODBCDictionary& Subject() const;
};

}  // namespace lingotrove
