#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/dictionary/dictionary.h"

namespace lingotrove {

/// A dictionary that stores nothing and asks its owner for everything. A missing handler is an error, except that the
/// counts are 0 while designing.
class TQoUserDictionary : public TQoDictionary {
public:
    /// A record is the handler's to fill only until it returns.
    using TQoCountEvent = std::function<int(TQoUserDictionary& sender)>;
    using TQoLanguageEvent = std::function<void(TQoUserDictionary& sender, int index, TQoLanguage& language)>;
    using TQoLocaleEvent = std::function<void(TQoUserDictionary& sender, int index, TQoLocale& locale)>;
    using TQoTranslateEvent =
        std::function<bool(TQoUserDictionary& sender, std::string_view native, std::string& translation)>;
    using TQoTranslateContextEvent =
        std::function<bool(TQoUserDictionary& sender, std::string_view native, std::string_view form,
                           std::string_view component, std::string& translation)>;

    std::string_view ClassName() const override { return "TQoUserDictionary"; }

    int LanguageCount() override;
    void LanguageData(int index, TQoLanguage& language) override;
    int LocaleCount() override;
    void LocaleData(int index, TQoLocale& locale) override;
    bool GetTranslation(std::string_view native, std::string& translation) override;
    bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                               std::string& translation) override;

    TQoCountEvent OnLanguageCount;
    TQoLanguageEvent OnLanguageData;
    TQoCountEvent OnLocaleCount;
    TQoLocaleEvent OnLocaleData;
    TQoTranslateEvent OnTranslate;
    TQoTranslateContextEvent OnTranslateContext;
};

}  // namespace lingotrove
