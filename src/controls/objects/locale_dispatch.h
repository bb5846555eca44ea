#pragma once

#include <memory>
#include <string>

#include "controls/objects/record_dispatch.h"
#include "engine/locale/locale.h"

namespace lingotrove {

/// A locale record as a host sees it.
class TQoLocaleDispatch final : public RecordDispatch<TQoLocale> {
public:
    /// `locale` is not null.
    TQoLocaleDispatch(std::shared_ptr<TQoLocale> locale, DictionaryFinder finder);

    const MemberTable& Members() const override;

private:
    /// Ignores anything but a locale object of this library.
    void Assign(const ComPtr<IDispatch>& source);

    /// Empty without a dictionary control.
    std::string GetDisplayName(TQoDisplayName kind, const ComPtr<IDispatch>& dictionary) const;
};

}  // namespace lingotrove
