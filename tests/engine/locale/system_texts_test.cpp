#include <windows.h>

#include <map>
#include <string_view>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/dictionary/dictionary.h"
#include "engine/locale/formatting.h"
#include "engine/locale/locale.h"
#include "platform/base/date_format.h"
#include "platform/base/date_parsing.h"
#include "platform/base/errors.h"
#include "platform/base/format_settings.h"
#include "platform/base/text.h"
#include "support/code_page_reach.h"

namespace lingotrove::test {
namespace {

std::wstring SystemText(LCID id, LCTYPE item) {
    wchar_t text[256] = {};
    ::GetLocaleInfoW(id, item, text, 256);
    return text;
}

std::wstring SystemDate(LCID id, DWORD flags, const SYSTEMTIME& time) {
    wchar_t text[256] = {};
    (flags == 0 ? ::GetTimeFormatW(id, 0, &time, nullptr, text, 256)
                : ::GetDateFormatW(id, flags, &time, nullptr, text, 256));
    return text;
}

std::wstring SystemDate(LCID id, std::wstring_view pattern, const SYSTEMTIME& time) {
    wchar_t text[256] = {};
    ::GetDateFormatW(id, 0, &time, std::wstring(pattern).c_str(), text, 256);
    return text;
}

std::string ReadBack(const std::string& date) {
    try {
        return DateToStr(StrToDate(date));
    } catch (const EConvertError& error) {
        return error.what();
    }
}

TEST(SystemTextsAnyCodePage, AreWrittenAsCloselyAsTheLocalesCodePageCanAndDatesReadBack) {
    const SYSTEMTIME afternoon{2024, 3, 2, 5, 14, 7, 9, 0};
    const TDateTime day{DayNumber({2024, 3, 5}) + (14 * 60 + 7) / 1440.0};
    int checked = 0;
    std::map<int, int> textsChecked;  // by code page

    for (const int id : TQoDictionary::GetSystemLocaleIds()) {
        TQoLocale locale;
        if (!TQoDictionary::GetSystemLocaleData(id, locale)) {
            continue;
        }
        ++checked;
        int& textsOfCodePage = textsChecked[locale.CodePage];
        const Reach reach(locale.CodePage);
        const auto read = [&](const std::string& text) { return ToWide(text, locale.CodePage); };
        ApplyToFormatSettings(locale, false);

        // Texts that the library holds as the system gives them are the same text where the code page can write it.
        std::vector<std::tuple<LCTYPE, std::string>> texts = {
            {LOCALE_SNATIVELANGNAME, locale.NativeLanguageName},
            {LOCALE_SNATIVECTRYNAME, locale.NativeCountryName},
            {LOCALE_SCURRENCY, locale.CurrencyString},
            {LOCALE_SLONGDATE, locale.LongDateFormat},
            {LOCALE_SSHORTDATE, locale.ShortDateFormat},
            {LOCALE_S1159, locale.TimeAMString},
            {LOCALE_S2359, locale.TimePMString},
        };
        for (LCTYPE index = 0; index < 12; ++index) {
            texts.emplace_back(LOCALE_SMONTHNAME1 + index, locale.LongMonthNames[index]);
            texts.emplace_back(LOCALE_SABBREVMONTHNAME1 + index, locale.ShortMonthNames[index]);
        }
        for (LCTYPE index = 0; index < 7; ++index) {
            texts.emplace_back(LOCALE_SDAYNAME1 + index, locale.LongDayNames[index]);
            texts.emplace_back(LOCALE_SABBREVDAYNAME1 + index, locale.ShortDayNames[index]);
        }
        for (const auto& [item, text] : texts) {
            const std::wstring system = SystemText(id, item);
            if (reach.Holds(system)) {
                EXPECT_EQ(Comparable(read(text)), Comparable(system)) << std::hex << id << " " << item;
                ++textsOfCodePage;
            }
        }

        // What the library writes by the system's patterns may differ from what the system writes, in the forms of
        // month names and in its calendar, but never has a '?' that the system's text can do without.
        for (const auto& [pattern, flags] :
             {std::pair{"dddddd", DATE_LONGDATE}, {"ddddd", DATE_SHORTDATE}, {"tt", 0}}) {
            const std::wstring system = SystemDate(id, flags, afternoon);
            if (reach.Holds(system) && system.find(L'?') == std::wstring::npos) {
                EXPECT_THAT(FormatDateTime(pattern, day), testing::Not(testing::HasSubstr("?")))
                    << std::hex << id << " " << pattern;
            }
        }

        // The bytes of a locale's text pair up as they should only in its own code page, or in one without pairs.
        if (locale.CodePage == static_cast<int>(::GetACP()) || !IsDoubleByte(::GetACP())) {
            const std::string date = DateToStr(day);
            EXPECT_EQ(ReadBack(date), date) << std::hex << id;
        }
    }
    EXPECT_GE(checked, 30);
    EXPECT_GE(textsChecked.size(), 14U);
    for (const auto& [codePage, texts] : textsChecked) {
        EXPECT_GT(texts, 0) << "no text was checked in code page " << codePage;
    }
}

/// The 14th of a month of 2025, for the system and for the library.
std::pair<SYSTEMTIME, TDateTime> FourteenthOf(WORD month) {
    return {{2025, month, 0, 14, 0, 0, 0, 0}, {static_cast<double>(DayNumber({2025, month, 14}))}};
}

TEST(SystemTextsAnyCodePage, NameTheMonthAsTheSystemsDatesDo) {
    std::size_t checked = 0;
    std::size_t besideDay = 0;
    for (const int id : TQoDictionary::GetSystemLocaleIds()) {
        TQoLocale locale;
        if (!TQoDictionary::GetSystemLocaleData(id, locale) || locale.CodePage != static_cast<int>(::GetACP())) {
            continue;
        }
        const Reach reach(locale.CodePage);
        ApplyToFormatSettings(locale, false);
        for (WORD month = 1; month <= 12; ++month) {
            const auto [time, day] = FourteenthOf(month);
            const std::wstring alone = SystemText(id, LOCALE_SMONTHNAME1 + month - 1);
            const std::wstring form = SystemText(id, (LOCALE_SMONTHNAME1 + month - 1) | LOCALE_RETURN_GENITIVE_NAMES);
            besideDay += alone != form;
            // Under Wine the system's own writer chooses the form of a month in front of a day by the length of its
            // name, and sometimes gives the form beside a day where there is none, so those are made of its names.
            const std::pair<std::string_view, std::wstring> cases[] = {
                {"d MMMM yyyy", SystemDate(id, L"d MMMM yyyy", time)},
                {"dddd, d. MMMM", SystemDate(id, L"dddd, d. MMMM", time)},
                {"MMMM", SystemDate(id, L"MMMM", time)},
                {"dddd MMMM", SystemDate(id, L"dddd MMMM", time)},
                {"yyyy MMMM d", L"2025 " + form + L" 14"},
                {"MMMM yyyy", alone + L" 2025"},
            };
            for (const auto& [pattern, system] : cases) {
                if (reach.Holds(system)) {
                    ++checked;
                    EXPECT_EQ(Comparable(ToWide(FormatDateTime(pattern, day), locale.CodePage)), Comparable(system))
                        << std::hex << id << " " << pattern;
                }
            }
        }
    }
    EXPECT_GE(checked, 12 * 6U);
    // Each code page that the tests run under has a locale whose names take another form beside a day, but 932.
    EXPECT_TRUE(besideDay > 0 || ::GetACP() == 932);
}

TEST(SystemTexts, NameTheMonthBesideADayAsTheSystemsDatesDoInTheLocalesOwnCodePage) {
    constexpr LCID kLocales[] = {0x0419, 0x0422, 0x0415, 0x0405, 0x0408, 0x0427, 0x0403};
    for (const LCID id : kLocales) {
        TQoLocale locale;
        ASSERT_TRUE(TQoDictionary::GetSystemLocaleData(static_cast<int>(id), locale)) << std::hex << id;
        ApplyToFormatSettings(locale, false);
        const Reach reach(locale.CodePage);
        int otherForms = 0;
        for (WORD month = 1; month <= 12; ++month) {
            const auto [time, day] = FourteenthOf(month);
            const std::pair<std::string_view, std::wstring> cases[] = {
                {"dddddd", SystemDate(id, DATE_LONGDATE, time)},
                {"d MMMM yyyy", SystemDate(id, L"d MMMM yyyy", time)},
                {"MMMM yyyy", SystemDate(id, L"MMMM", time) + L" 2025"},
            };
            for (const auto& [pattern, system] : cases) {
                // A Ukrainian Friday has an apostrophe that code page 1251 lacks.
                if (pattern != "dddddd" || reach.Holds(system)) {
                    EXPECT_EQ(Comparable(ToWide(FormatDateTime(pattern, day), locale.CodePage)), Comparable(system))
                        << std::hex << id << " " << pattern << " " << month;
                }
            }
            otherForms += SystemDate(id, L"d MMMM", time) != L"14 " + SystemDate(id, L"MMMM", time);
        }
        // The system has another form beside a day, or this shows nothing.
        EXPECT_GT(otherForms, 0) << std::hex << id;
        EXPECT_EQ(ToWide(FormatSettings().LongMonthNames[2], locale.CodePage), SystemText(id, LOCALE_SMONTHNAME3));
    }
}

}  // namespace
}  // namespace lingotrove::test
