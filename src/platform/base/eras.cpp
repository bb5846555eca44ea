#include "platform/base/eras.h"

#include <algorithm>

#include "platform/base/format_settings.h"

namespace lingotrove {
namespace {

constexpr Era kGregorian{{1, 1, 1}, L"", L""};

// A date before a locale's first era is in the common era, under the name that the locale gives it, so that its year
// is never read as one of another era.
constexpr Era kJapanese[] = {
    {{2019, 5, 1}, L"令", L"令和"},  {{1989, 1, 8}, L"平", L"平成"}, {{1926, 12, 25}, L"昭", L"昭和"},
    {{1912, 7, 30}, L"大", L"大正"}, {{1868, 1, 1}, L"明", L"明治"}, {{1, 1, 1}, L"西暦", L"西暦"},
};
constexpr Era kTaiwanese[] = {{{1912, 1, 1}, L"民國", L"中華民國"}, {{1, 1, 1}, L"西元", L"西元"}};
constexpr Era kKorean[] = {{{-2332, 1, 1}, L"단기", L"단기"}};

}  // namespace

std::span<const Era> LocalEras() {
    const TSysLocale& locale = FormatSettings().SysLocale;
    if (locale.PriLangID == LANG_JAPANESE) {
        return kJapanese;
    }
    if (locale.PriLangID == LANG_CHINESE && locale.SubLangID == SUBLANG_CHINESE_TRADITIONAL) {
        return kTaiwanese;
    }
    if (locale.PriLangID == LANG_KOREAN) {
        return kKorean;
    }
    return {};
}

const Era& EraOf(const CalendarDate& date) {
    const std::span<const Era> eras = LocalEras();
    const auto found = std::ranges::find_if(eras, [&](const Era& era) { return era.Start <= date; });
    return found == eras.end() ? kGregorian : *found;
}

}  // namespace lingotrove
