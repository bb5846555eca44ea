#pragma once

#include <string>
#include <string_view>

#include "controls/control_base.h"
#include "engine/dictionary/dictionary.h"

namespace lingotrove {

/// What every kind of dictionary control answers. A kind adds its own members, with its engine as their `Subject`.
class TQoDictionaryDispatch : public TLingoLangDispatch {
public:
    using TLingoLangDispatch::TLingoLangDispatch;

    const MemberTable& Members() const override;
    TQoDictionary& Subject() const { return Component<TQoDictionary>(); }

protected:
    /// The getter of a password, which a host can set but never read back.
    static const char* HiddenPassword() { return ""; }

private:
    Variant Translate(std::string_view native);

    std::string m_lastTranslation;  ///< kept for its room, which the next one uses
};

}  // namespace lingotrove
