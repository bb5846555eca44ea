#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "engine/files/file_dictionary.h"
#include "platform/base/handles.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"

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
                     .LongDayNames{}};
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

/// Closes the message boxes that `action` shows, and gives each as "caption: text".
inline std::vector<std::string> MessageBoxesOf(auto action) {
    static std::vector<std::string> shown;
    const auto onHook = [](int code, WPARAM window, LPARAM data) __attribute__((stdcall)) {
        const auto box = reinterpret_cast<HWND>(window);
        if (code == HCBT_ACTIVATE && ::GetDlgItem(box, IDOK)) {
            std::array<char, 512> caption{};
            std::array<char, 512> text{};
            ::GetWindowTextA(box, caption.data(), caption.size());
            ::GetWindowTextA(::FindWindowExA(box, ::FindWindowExA(box, nullptr, "Static", nullptr), "Static", nullptr),
                             text.data(), text.size());
            shown.push_back(std::string(caption.data()) + ": " + text.data());
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(nullptr, code, window, data);
    };
    const UniqueHandle<HHOOK, &::UnhookWindowsHookEx> hook(
        ::SetWindowsHookExA(WH_CBT, onHook, nullptr, ::GetCurrentThreadId()));
    action();
    return std::exchange(shown, {});
}

}  // namespace lingotrove::test
