#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale/display_names.h"
#include "engine/text/identifiers.h"
#include "platform/base/set.h"
#include "platform/base/string_list.h"

namespace lingotrove {

class TQoDictionary;

enum TQoLanguageOption : std::uint8_t {
    qoloTest,
    qoloPureASCII,  ///< passes every support check
};
using TQoLanguageOptions = Set<TQoLanguageOption>;

constexpr auto MemberNames(TQoLanguageOption) {
    return std::array{"qoloTest", "qoloPureASCII"};
}

/// A string list that is copied, by content, with the record that it is part of.
class TQoCodeList final : public TStringList {
public:
    TQoCodeList() = default;
    TQoCodeList(const TQoCodeList& source) : TStringList() { *this = source; }
    TQoCodeList& operator=(const TQoCodeList& source);

    /// The entries joined with commas.
    std::string CommaText() const;
};

/// One language of a dictionary, as a plain value.
struct TQoLanguage {
    /// A record as a dictionary describes it, not yet completed by `Init`.
    static TQoLanguage CreateData(int primary, int defaultSub, int codePage, std::string_view allSubs,
                                  std::string_view englishName, std::string_view nativeName, std::string_view fontName,
                                  int fontSize, TQoLanguageOptions options);

    void Assign(const TQoLanguage& source) { *this = source; }
    TQoLanguage Copy() const { return *this; }

    /// Fills what is still empty from the system. The native language gets its fixed names and options.
    void Init();

    /// A character set that is not set yet follows the code page.
    void SetCodePage(int codePage);
    void SetOptions(int bits) { Options = TQoLanguageOptions::FromBits(bits); }

    /// The lists as comma texts. A sub-language below 1 is dropped, and one that is no number raises `EConvertError`
    /// and leaves the list as it was.
    std::string GetAllSubs() const { return Subs.CommaText(); }
    void SetAllSubs(std::string_view text);
    std::string GetISOAllCountries() const { return ISOCountries.CommaText(); }
    void SetISOAllCountries(std::string_view text);

    int GetSubCount() const { return Subs.Count(); }
    int GetSubId(int index) const;
    bool ListsSub(int sub) const;

    /// The first listed sub-language, or 0.
    int GetSub() const;

    /// Selects a sub-language that the language is offered for, and for any other the default one.
    void SelectSub(int sub);

    /// With the selected sub-language, with the default one, and as the system is asked about the language.
    int GetLCID() const { return QoMakeLangID(Primary, SelectedSub); }
    int GetDefaultLCID() const { return Primary == 0 ? DefaultSub : QoMakeLangID(Primary, DefaultSub); }
    int GetLocale() const;

    TQoCharacterSetType GetCharsetType() const { return QoGetCharsetType(GetLocale()); }

    /// "_de", or with a country "_de_AT".
    std::string GetBundleExtension() const;

    bool IsSame(const TQoLanguage& other) const { return Primary == other.Primary && CodePage == other.CodePage; }

    /// `qodnTranslated` goes through `dictionary`, or else the default one. An unknown kind gives an empty name.
    std::string GetDisplayName(TQoDisplayName kind, TQoDictionary* dictionary) const;

    int CodePage = 0;
    int Primary = 0;  ///< 0 for the native language, that of the dictionary's native strings
    std::string Variant;
    int SelectedSub = 0;
    int DefaultSub = 0;
    TQoCodeList Subs;
    std::string ISOLanguage;
    std::string ISODefaultCountry;
    TQoCodeList ISOCountries;
    std::string EnglishName;
    std::string NativeName;
    std::string FontName;  ///< empty for the native font
    int FontSize = 0;      ///< 0 for the native size
    TQoLanguageOptions Options;
    std::uint8_t Charset = 0;
};

}  // namespace lingotrove
