/*
 * Completes language records and answers which sub-language stands for a language. A record starts
 * as a dictionary describes it, and `Init` then fills the gaps in a fixed order: default
 * sub-language, code page, names, selected sub-language, character set. Three sub-languages are
 * kept apart: the first one listed, with which the system is asked, the default one, and the
 * selected one, which falls back to the default.
 */
#include "engine/locale/language.h"

#include <algorithm>

#include "engine/locale/system_locale.h"
#include "engine/text/code_pages.h"
#include "engine/text/parser.h"
#include "platform/base/locale_info.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

struct SubOfCodePage {
    int primary;
    int codePage;
    int sub;
};

/// Languages whose code page tells the sub-language.
constexpr std::array kSubsOfCodePages{
    SubOfCodePage{LANG_CHINESE, kSimplifiedChineseCodePage, SUBLANG_CHINESE_SIMPLIFIED},
    SubOfCodePage{LANG_CHINESE, kTraditionalChineseCodePage, SUBLANG_CHINESE_TRADITIONAL},
    SubOfCodePage{LANG_CROATIAN, kCentralEuropeanCodePage, SUBLANG_CROATIAN_CROATIA},
    SubOfCodePage{LANG_SERBIAN, kCyrillicCodePage, SUBLANG_SERBIAN_CYRILLIC},
};

// Croatian and Serbian share a primary identifier, so for them the code page also decides the
// language. Without a matching row the sub-language stays 0.
int GuessSub(int primary, int codePage) {
    for (const SubOfCodePage& row : kSubsOfCodePages) {
        if (row.primary == primary && row.codePage == codePage) {
            return row.sub;
        }
    }
    return 0;
}

void MakeNative(TQoLanguage& language) {
    language.Primary = 0;
    language.DefaultSub = 0;
    language.Subs.Clear();
    language.Options = {qoloPureASCII};
    language.EnglishName = language.NativeName = "Native";
}

void CompleteFromSystem(TQoLanguage& language) {
    // Has to come before `GetLocale`, which uses the default sub-language when none are listed.
    if (language.DefaultSub < 1) {
        language.DefaultSub = language.GetSubCount() > 0 ? language.GetSub() : SUBLANG_DEFAULT;
    }
    const int id = language.GetLocale();

    // The code page comes first, because it tells the two ways of writing Chinese apart in the name.
    if (language.CodePage == 0) {
        language.CodePage = QoLangIdToCodePage(id);
    }
    if (language.EnglishName.empty()) {
        language.EnglishName =
            LanguageDisplayName(GetLocaleText(id, LOCALE_SENGLANGUAGE), language.Primary, language.CodePage);
    }
    FillFromSystem(language.NativeName, id, LOCALE_SNATIVELANGNAME);
    FillFromSystem(language.ISOLanguage, id, LOCALE_SISO639LANGNAME);
    FillFromSystem(language.ISODefaultCountry, id, LOCALE_SISO3166CTRYNAME);
}

}  // namespace

TQoCodeList& TQoCodeList::operator=(const TQoCodeList& source) {
    // Taken as a copy before `Clear`, so that assigning a list to itself keeps its entries.
    // Sorting and the handling of duplicates are not copied: the entries are added under the
    // target's own settings.
    const std::vector<std::string> codes = source.Lines();
    Clear();
    for (const std::string& code : codes) {
        Add(code);
    }
    return *this;
}

std::string TQoCodeList::CommaText() const {
    std::string text;
    for (int index = 0; index < Count(); ++index) {
        text += (index > 0 ? "," : "") + Get(index);
    }
    return text;
}

TQoLanguage TQoLanguage::CreateData(int primary, int defaultSub, int codePage, std::string_view allSubs,
                                    std::string_view englishName, std::string_view nativeName,
                                    std::string_view fontName, int fontSize, TQoLanguageOptions options) {
    TQoLanguage language;
    language.Primary = primary;
    language.DefaultSub = defaultSub;
    // Goes through the setter, so that the character set, still 0 here, is derived at once.
    language.SetCodePage(codePage);
    language.SetAllSubs(allSubs);
    language.EnglishName = englishName;
    language.NativeName = nativeName;
    language.FontName = fontName;
    language.FontSize = fontSize;
    language.Options = options;
    return language;
}

void TQoLanguage::Init() {
    // A negative identifier counts as the native language too, and becomes 0.
    if (Primary <= 0) {
        MakeNative(*this);
    } else {
        CompleteFromSystem(*this);
    }
    // Needs the default sub-language completed above. For the native language both are 0 unless
    // one was selected before.
    if (SelectedSub == 0) {
        SelectedSub = DefaultSub;
    }
    SetCodePage(CodePage);  // for the character set that follows it
}

void TQoLanguage::SetCodePage(int codePage) {
    CodePage = codePage;
    // Once set, the character set stays even when the code page changes later. It follows again
    // only after it has been put back to 0.
    if (Charset == 0) {
        Charset = QoCodePageToCharset(codePage);
    }
}

// The order matters in a list that is not sorted, because `GetSub` takes the first entry: "0,3,2"
// is stored as "3,2", and 3 is the one that the system is asked about.
void TQoLanguage::SetAllSubs(std::string_view text) {
    // Read into a list that keeps the same order first, so that a field that is no number, or a duplicate that the
    // list refuses, leaves it as it was.
    TQoCodeList subs;
    subs.SetSorted(Subs.Sorted());
    subs.Duplicates = Subs.Duplicates;
    for (TQoStringParser fields(text, ','); !fields.Eof();) {
        if (const int sub = fields.ReadInteger(); sub >= 1) {
            subs.Add(std::to_string(sub));
        }
    }
    Subs = subs;
}

void TQoLanguage::SetISOAllCountries(std::string_view text) {
    // The fields go straight into the member, so the old countries have to be gone first.
    ISOCountries.Clear();
    for (TQoStringParser fields(text, ','); !fields.Eof();) {
        ISOCountries.Add(fields.ReadString());
    }
}

int TQoLanguage::GetSubId(int index) const {
    return StrToInt(Subs.Get(index));
}

bool TQoLanguage::ListsSub(int sub) const {
    // Compares numbers, not texts.
    return std::ranges::any_of(Subs.Lines(), [&](const std::string& listed) { return TryStrToInt(listed) == sub; });
}

int TQoLanguage::GetSub() const {
    return GetSubCount() > 0 ? GetSubId(0) : 0;
}

void TQoLanguage::SelectSub(int sub) {
    if (sub != SelectedSub) {
        // With "1,2" listed and 1 as the default, 2 is taken, while 5, 0 and -1 all select 1.
        // Without a list any number from 0 up is taken.
        SelectedSub = sub >= 0 && (GetSubCount() == 0 || ListsSub(sub)) ? sub : DefaultSub;
    }
}

int TQoLanguage::GetLocale() const {
    if (Primary == 0) {
        return 0;
    }
    // The selected sub-language plays no part here. A listed one goes before the default, and the
    // guess is reached only when the result is 0: Chinese with the traditional code page and
    // neither of them set gives `SUBLANG_CHINESE_TRADITIONAL`.
    const int sub = GetSubCount() > 0 ? GetSub() : DefaultSub;
    return QoMakeLangID(Primary, sub != 0 ? sub : GuessSub(Primary, CodePage));
}

std::string TQoLanguage::GetBundleExtension() const {
    // Only the first country counts: "de" with "AT,CH" gives "_de_AT".
    return "_" + ISOLanguage + (ISOCountries.Count() > 0 ? "_" + ISOCountries.Get(0) : "");
}

}  // namespace lingotrove
