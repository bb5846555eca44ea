#pragma once

#include <memory>
#include <string>

#include "controls/objects/record_dispatch.h"
#include "engine/locale/language.h"

namespace lingotrove {

/// A language record as a host sees it.
class TQoLanguageDispatch final : public RecordDispatch<TQoLanguage> {
public:
    /// `language` is not null.
    TQoLanguageDispatch(std::shared_ptr<TQoLanguage> language, DictionaryFinder finder);

    const MemberTable& Members() const override;

private:
    ComPtr<IDispatch> ListObject(TStrings& list) const;
    std::string GetDisplayName(TQoDisplayName kind, const ComPtr<IDispatch>& dictionary) const;
};

}  // namespace lingotrove
