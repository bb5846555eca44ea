#pragma once

#include "controls/dictionaries/dictionary_control.h"
#include "controls/dictionaries/dictionary_dispatch.h"

namespace lingotrove {

class TQoServerDictionary;

/// The control of a dictionary on a dictionary server.
class TQoServerDictionaryOCX final : public TQoDictionaryOCX {
public:
    using TQoDictionaryOCX::TQoDictionaryOCX;

    std::optional<PredefinedValues> GetPredefinedStrings(DISPID id) override;

private:
    void CreateComponent() override;
};

class TQoServerDictionaryDispatch final : public TQoDictionaryDispatch {
public:
    using TQoDictionaryDispatch::TQoDictionaryDispatch;

    const MemberTable& Members() const override;
    TQoServerDictionary& Subject() const;
};

}  // namespace lingotrove
