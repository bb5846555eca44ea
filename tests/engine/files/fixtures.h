#pragma once

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/dictionary/listener.h"
#include "engine/files/file_dictionary.h"
#include "engine/translator/translator.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"
#include "platform/forms/button.h"
#include "support/gui.h"

namespace lingotrove::test {

inline std::string Save(TComponent& component) {
    TWriter writer;
    writer.WriteComponent(component);
    return writer.Bytes();
}

inline void Load(TComponent& component, std::string_view bytes) {
    TReader(bytes).ReadComponent(component);
}

inline void OpenIn(TQoDictionary& dictionary, int language) {
    dictionary.CheckLevel = qoclNone;
    dictionary.SetLanguage(language);
    dictionary.Open();
}

/// The rows in their order, each as "native|form|component|translation".
inline std::vector<std::string> RowsOf(TQoCustomFileDictionary& dictionary) {
    std::vector<std::string> rows;
    for (int i = 0; i < dictionary.TranslationCount(); ++i) {
        const TQoTranslation row = dictionary.GetTranslationItem(i);
        rows.push_back(row.Native + "|" + row.Form + "|" + row.Component + "|" + row.Translation);
    }
    return rows;
}

/// All that a format stores of a language but its ISO codes.
inline std::string Describe(const TQoLanguage& language) {
    std::string text =
        language.EnglishName + " " + language.NativeName + " " + language.GetAllSubs() + " " + language.FontName;
    for (const int number : {language.Primary, language.DefaultSub, language.FontSize, language.Options.Bits(),
                             int{language.Charset}, language.CodePage}) {
        text += " " + std::to_string(number);
    }
    return text;
}

/// The locale that `LxdBuilder` and the text tables of these tests describe.
inline TQoLocale SampleLocale() {
    TQoLocale locale{.Primary = 25,
                     .Sub = 9,
                     .ISOLanguage = "ll",
                     .ISOCountry = "CC",
                     .CodePage = 1251,
                     .IsCustom = true,
                     .Charset = 77,
                     .EnglishLanguageName = "Language",
                     .EnglishCountryName = "Country",
                     .NativeLanguageName = "\xFF\xE7",
                     .NativeCountryName = "Land",
                     .Win16LanguageName = "LNG",
                     .Win16CountryName = "CTY",
                     .CurrencyString = "\xF0.",
                     .CurrencyFormat = qocf1_S,
                     .NegCurrFormat = qoncN1_S,
                     .CurrencyDecimals = 4,
                     .ThousandSeparator = '\'',
                     .DecimalSeparator = ';',
                     .DateSeparator = '!',
                     .ShortDateFormat = "d!M!yyyy",
                     .LongDateFormat = "d MMMM yyyy",
                     .TimeSeparator = '_',
                     .TimeAMString = "am",
                     .TimePMString = "pm",
                     .TimeLeadingZeros = true,
                     .TimeFormat = qotf12,
                     .TimeMarkPosition = qotmPrefix,
                     .MeasurementSystem = qomsUS,
                     .CalendarType = qoctGregorianUS,
                     .OptionalCalendarType = qoctJapan,
                     .FirstDayOfWeek = qowdSunday,
                     .FirstWeekOfYear = qofwFirst4,
                     .ShortMonthNames{},
                     .LongMonthNames{},
                     .ShortDayNames{},
                     .LongDayNames{},
                     .SystemMonthNames{}};
    const auto number = [](auto& names, const std::string& prefix) {
        for (int i = 0; std::string & name : names) {
            name = prefix + std::to_string(++i);
        }
    };
    number(locale.ShortMonthNames, "m");
    number(locale.LongMonthNames, "Month");
    number(locale.ShortDayNames, "d");
    number(locale.LongDayNames, "Day");
    return locale;
}

/// The same as it comes back from an embedded block.
inline TQoLocale EmbeddedSampleLocale() {
    TQoLocale locale = SampleLocale().Copy();
    locale.ISOLanguage = locale.ISOCountry = "";
    return locale;
}

/// Checks a dictionary that is open on a language in which "&Save" is "&Sichern", and "&Speichern" in a row whose one
/// context column names the form frmMain or its button cmdSave. A translator names both, and must find that row.
inline void ExpectTheRowOfTheButton(TQoDictionary& dictionary) {
    EXPECT_EQ(dictionary.Translate("&Save"), "&Sichern");
    EXPECT_EQ(dictionary.TranslateContext("&Save", "frmMain", "cmdSave"), "&Speichern");
    EXPECT_TRUE(dictionary.DoesContextTranslationExist("&Save", "frmMain", "cmdSave"));

    TForm form;
    form.Name = "frmMain";
    const auto& button = form.Add<TButton>({"cmdSave", "&Save", {}});
    auto& translator = form.Create<TQoTranslator>();
    translator.Targets.Add({"", "Caption"});
    translator.SetDictionary(&dictionary);
    translator.Translate();
    EXPECT_EQ(button.Caption(), "&Speichern");
}

/// Stands for a translator: it stays bound until the dictionary unbinds it.
class BoundTranslator final : public TQoDictionaryListener {
public:
    explicit BoundTranslator(TQoDictionary& dictionary) : m_dictionary(dictionary) { dictionary.AddTranslator(*this); }

    void DictionaryChanged(bool /*languageChanged*/, bool /*localeChanged*/) override {}
    void UnBind() override { m_dictionary.RemoveTranslator(*this); }

private:
    TQoDictionary& m_dictionary;
};

/// Saves a dictionary that is not being designed, as a container that saves its document does, and checks that this
/// shows no box and leaves the dictionary open or closed, in its language and with its translators.
inline std::string SaveWhileRunning(TQoDictionary& dictionary) {
    const auto stateOf = [&] {
        return std::tuple(dictionary.IsOpen(), dictionary.ActiveLanguage(), dictionary.GetTranslatorCount());
    };
    const auto before = stateOf();
    std::string saved;
    EXPECT_THAT(MessageBoxesOf([&] { saved = Save(dictionary); }), testing::IsEmpty());
    EXPECT_EQ(stateOf(), before);
    return saved;
}

/// Saves a dictionary that was loaded from `loadedFrom` while it runs, closed and then open in `language` with a
/// translator bound, and checks that it writes that record again each time. Gives what the last save wrote. The
/// record must hold `language` and `qoclNone` already, which opening sets.
inline std::string SaveClosedAndOpenWhileRunning(TQoDictionary& running, const std::string& loadedFrom, int language) {
    EXPECT_EQ(SaveWhileRunning(running), loadedFrom);
    OpenIn(running, language);
    const BoundTranslator translator(running);
    const std::string saved = SaveWhileRunning(running);
    EXPECT_EQ(saved, loadedFrom);
    return saved;
}

}  // namespace lingotrove::test
