#include <windows.h>

#include <map>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/dictionary/dictionary.h"
#include "engine/locale/formatting.h"
#include "engine/locale/locale.h"
#include "platform/base/date_format.h"
#include "platform/base/date_parsing.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "support/code_page_reach.h"

namespace lingotrove::test {
namespace {

bool IsDoubleByte(UINT codePage) {
    CPINFO info{};
    return ::GetCPInfo(codePage, &info) && info.MaxCharSize > 1;
}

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

}  // namespace
}  // namespace lingotrove::test
