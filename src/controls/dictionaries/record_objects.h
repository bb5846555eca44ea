#pragma once

#include <memory>
#include <utility>

#include "controls/dictionaries/dictionary_control.h"
#include "controls/objects/language_dispatch.h"
#include "controls/objects/locale_dispatch.h"

namespace lingotrove {

inline ComPtr<TQoLanguageDispatch> CreateLanguageDispatch(std::shared_ptr<TQoLanguage> language) {
    return MakeCom<TQoLanguageDispatch>(std::move(language), &QoDictionaryFromDispatch);
}

inline ComPtr<TQoLocaleDispatch> CreateLocaleDispatch(std::shared_ptr<TQoLocale> locale) {
    return MakeCom<TQoLocaleDispatch>(std::move(locale), &QoDictionaryFromDispatch);
}

}  // namespace lingotrove
