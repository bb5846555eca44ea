#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionary/dictionary.h"
#include "platform/base/lists.h"

namespace lingotrove::test {

/// A language that the system has completed; primary language 0 gives the native one.
inline TQoLanguage MakeLanguage(int primary, std::string_view allSubs = {}) {
    TQoLanguage language;
    language.Primary = primary;
    language.SetAllSubs(allSubs);
    language.Init();
    return language;
}

/// A dictionary whose languages, locales and rows the test gives. It checks no code page, so that any language opens:
///
///     MemoryDictionary dictionary({LANG_ENGLISH, LANG_GERMAN}, {{"Open", "Open", "Oeffnen"}});
///     dictionary.OpenIn(2);
class MemoryDictionary : public TQoDictionary {
public:
    /// The native text, then the translation for each language after the native one; those left out are empty.
    using Texts = std::vector<std::string>;

    struct Row {
        Texts texts;
        std::string form;
        std::string component;
    };

    /// The native language is index 0, and the primary languages follow it.
    explicit MemoryDictionary(const std::vector<int>& primaries = {LANG_ENGLISH, LANG_GERMAN},
                              std::initializer_list<std::initializer_list<const char*>> rows = {})
        : Languages{MakeLanguage(0)} {
        CheckLevel = qoclNone;
        for (const int primary : primaries) {
            Languages.push_back(MakeLanguage(primary));
        }
        for (const auto& texts : rows) {
            Add(Texts(texts.begin(), texts.end()));
        }
    }

    void Add(Texts texts) { Rows.push_back({std::move(texts), {}, {}}); }

    /// Adds a row for one component, and with it the context columns.
    void AddInContext(std::string form, std::string component, Texts texts) {
        ContextType = {qoctForm, qoctComponent};
        Rows.push_back({std::move(texts), std::move(form), std::move(component)});
    }

    void OpenIn(int language) {
        SetLanguage(language);
        Open();
    }

    int LanguageCount() override { return static_cast<int>(Languages.size()); }
    void LanguageData(int index, TQoLanguage& language) override { language = ItemAt(Languages, index); }
    int LocaleCount() override { return static_cast<int>(Locales.size()); }
    void LocaleData(int index, TQoLocale& locale) override { locale = ItemAt(Locales, index); }
    int TranslationCount() override { return static_cast<int>(Rows.size()); }
    TQoTranslationMode GetTranslationMode() override { return Mode; }

    bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                               std::string& translation) override {
        const auto column = static_cast<std::size_t>(ActiveLanguage());
        for (const Row& row : Rows) {
            if (row.texts.front() == native && row.form == form && row.component == component) {
                translation = column < row.texts.size() ? row.texts[column] : "";
                return true;
            }
        }
        return false;
    }

    void TranslateList(std::span<TQoTranslation> rows) override {
        for (TQoTranslation& row : rows) {
            row.Found = GetContextTranslation(row.Native, row.Form, row.Component, row.Translation) ||
                        GetTranslation(row.Native, row.Translation);
        }
        Batches.emplace_back(rows.begin(), rows.end());
    }

    std::vector<TQoLanguage> Languages;
    std::vector<TQoLocale> Locales;
    std::vector<Row> Rows;
    TQoTranslationMode Mode = qotmSingle;
    std::vector<std::vector<TQoTranslation>> Batches;  ///< every batch that was asked for, as it was answered
};

}  // namespace lingotrove::test
