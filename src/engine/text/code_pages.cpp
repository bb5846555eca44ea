#include "engine/text/code_pages.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <bit>

#include "engine/text/identifiers.h"
#include "engine/text/system_lists.h"
#include "platform/base/lists.h"
#include "platform/base/locale_info.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

constexpr int kAnySub = -1;

struct UsualCodePage {
    int primary;
    int codePage;
    int sub = kAnySub;
};

/// The first row that fits holds; a language without one is Western.
constexpr auto kUsualCodePages = std::to_array<UsualCodePage>({
    {LANG_THAI, 874},
    {LANG_JAPANESE, 932},
    {LANG_CHINESE, 950, SUBLANG_CHINESE_TRADITIONAL},
    {LANG_CHINESE, 950, SUBLANG_CHINESE_HONGKONG},
    {LANG_CHINESE, 936},
    {LANG_KOREAN, 949},
    {LANG_CZECH, 1250},
    {LANG_HUNGARIAN, 1250},
    {LANG_POLISH, 1250},
    {LANG_ROMANIAN, 1250},
    {LANG_SLOVAK, 1250},
    {LANG_ALBANIAN, 1250},
    {LANG_SLOVENIAN, 1250},
    {LANG_CROATIAN, 1250, SUBLANG_CROATIAN_CROATIA},
    {LANG_SERBIAN, 1250, SUBLANG_SERBIAN_LATIN},
    {LANG_SERBIAN, 1251},
    {LANG_BULGARIAN, 1251},
    {LANG_RUSSIAN, 1251},
    {LANG_UKRAINIAN, 1251},
    {LANG_BELARUSIAN, 1251},
    {LANG_GREEK, 1253},
    {LANG_TURKISH, 1254},
    {LANG_HEBREW, 1255},
    {LANG_ARABIC, 1256},
    {LANG_FARSI, 1256},
    {LANG_ESTONIAN, 1257},
    {LANG_LATVIAN, 1257},
    {LANG_LITHUANIAN, 1257},
    {LANG_VIETNAMESE, 1258},
});

struct SignatureBit {
    int bit;
    TQoCharsetInfo info;
};

/// What the code-page bits of a font signature stand for.
constexpr auto kSignatureBits = std::to_array<SignatureBit>({
    {0, {ANSI_CHARSET, 1252}},
    {1, {EASTEUROPE_CHARSET, 1250}},
    {2, {RUSSIAN_CHARSET, 1251}},
    {3, {GREEK_CHARSET, 1253}},
    {4, {TURKISH_CHARSET, 1254}},
    {5, {HEBREW_CHARSET, 1255}},
    {6, {ARABIC_CHARSET, 1256}},
    {7, {BALTIC_CHARSET, 1257}},
    {16, {THAI_CHARSET, 874}},
    {17, {SHIFTJIS_CHARSET, 932}},
    {18, {GB2312_CHARSET, 936}},
    {19, {HANGEUL_CHARSET, 949}},
    {20, {CHINESEBIG5_CHARSET, 950}},
    {21, {JOHAB_CHARSET, 1361}},
    {22, {VIETNAMESE_CHARSET, 1258}},
});

}  // namespace

int QoLangIdToCodePage(int langId) {
    if (const int known = GetLocaleNumber(LANGIDFROMLCID(langId), LOCALE_IDEFAULTANSICODEPAGE); known > 0) {
        return known;
    }
    const auto usual = std::ranges::find_if(kUsualCodePages, [&](const UsualCodePage& row) {
        return row.primary == QoGetPrimaryFromLocale(langId) &&
               (row.sub == kAnySub || row.sub == QoGetSubFromLocale(langId));
    });
    return usual != kUsualCodePages.end() ? usual->codePage : kWesternCodePage;
}

bool QoIsCodePageSupportedBySystem(int codePage) {
    return codePage == 0 || Contains(SystemCodePages(), codePage);
}

bool IsCurrentCodePage(int codePage) {
    return codePage == static_cast<int>(::GetACP());
}

bool FitsEveryCodePage(int primary) {
    return primary == LANG_NEUTRAL || primary == LANG_ENGLISH || primary == LANG_INDONESIAN;
}

bool QoIsLocaleSupportedByCodePage(int locale) {
    return FitsEveryCodePage(QoGetPrimaryFromLocale(locale)) ||
           IsCurrentCodePage(GetLocaleNumber(locale, LOCALE_IDEFAULTANSICODEPAGE));
}

TQoCharsetInfo QoGetLocaleCharsetInfo(int locale) {
    LOCALESIGNATURE signature{};
    const bool known = ::GetLocaleInfoW(locale, LOCALE_FONTSIGNATURE, reinterpret_cast<wchar_t*>(&signature),
                                        sizeof signature / sizeof(wchar_t)) > 0;
    const DWORD bits = known ? signature.lsCsbDefault[0] : 0;
    const auto row = std::ranges::find(kSignatureBits, bits == 0 ? 0 : std::countr_zero(bits), &SignatureBit::bit);
    return row != kSignatureBits.end() ? row->info : TQoCharsetInfo{};
}

std::uint8_t QoLocaleToCharset(int locale) {
    return QoGetLocaleCharsetInfo(locale).Charset;
}

std::uint8_t QoCodePageToCharset(int codePage) {
    for (const SignatureBit& row : kSignatureBits) {
        if (row.info.CodePage == codePage) {
            return row.info.Charset;
        }
    }
    return codePage == 0 ? 0 : DEFAULT_CHARSET;
}

std::string QoWideToString(std::wstring_view text, int codePage) {
    return ToAnsi(text.substr(0, text.find(L'\0')), codePage);
}

std::wstring QoStringToWide(std::string_view text, int codePage) {
    return ToWide(text.substr(0, text.find('\0')), codePage);
}

wchar_t* QoWStrPCopy(wchar_t* destination, std::wstring_view text) {
    *std::ranges::copy(text, destination).out = L'\0';
    return destination;
}

}  // namespace lingotrove
