#include "engine/files/text_lines.h"

#include "engine/locale/locale_fields.h"

namespace lingotrove {
namespace {

/// A field that stands before the one that names its code page.
template <typename Char>
class DeferredField {
public:
    explicit DeferredField(FieldParser<Char>& parser) : m_parser(parser) { parser.SkipField(); }

    std::string Read(int codePage) {
        m_parser.CodePage = codePage;
        return m_parser.ReadString();
    }

private:
    FieldParser<Char> m_parser;
};

/// A field that the line ends before gets the value of an empty record.
template <typename Char, typename Field>
void ReadOptional(FieldParser<Char>& parser, Field& field) {
    if (parser.Eof()) {
        field = {};
    } else {
        parser.Read(field);
    }
}

}  // namespace

template <typename Char>
void QoParseLanguageLine(FieldParser<Char>& parser, TQoLanguage& language) {
    parser.Read(language.EnglishName);
    DeferredField nativeName(parser);
    parser.Read(language.Primary);
    language.SetAllSubs(parser.ReadString());
    parser.Read(language.DefaultSub, language.FontName);
    language.FontSize = parser.ReadIntegerDef(0);
    language.SetOptions(parser.ReadIntegerDef(0));
    language.Charset = static_cast<std::uint8_t>(parser.ReadIntegerDef(0));
    language.SetCodePage(parser.ReadIntegerDef(0));
    language.NativeName = nativeName.Read(language.CodePage);

    if (!parser.Eof()) {
        parser.Read(language.ISOLanguage);
    }
    if (!parser.Eof()) {
        language.SetISOAllCountries(parser.ReadString());
    }
    if (!parser.Eof()) {
        parser.Read(language.ISODefaultCountry);
    }
    language.Init();
}

template <typename Char>
void QoParseLocaleLine(FieldParser<Char>& parser, TQoLocale& locale) {
    int unused = 0;
    parser.Read(locale.Primary, locale.Sub, unused, locale.EnglishLanguageName);
    DeferredField languageName(parser);
    parser.Read(locale.EnglishCountryName);
    DeferredField countryName(parser);
    parser.Read(locale.CodePage);
    parser.CodePage = locale.CodePage;
    locale.NativeLanguageName = languageName.Read(locale.CodePage);
    locale.NativeCountryName = countryName.Read(locale.CodePage);

    VisitLocaleColumns(locale, [&](auto& field) { parser.Read(field); });

    const auto optional = [&](auto&... fields) { (ReadOptional(parser, fields), ...); };
    optional(locale.Win16LanguageName, locale.Win16CountryName, locale.TimeMarkPosition, locale.ISOLanguage,
             locale.ISOCountry, locale.IsCustom, locale.Charset);
    locale.Init();
}

template void QoParseLanguageLine(TQoAnsiParser&, TQoLanguage&);
template void QoParseLanguageLine(TQoWideParser&, TQoLanguage&);
template void QoParseLocaleLine(TQoAnsiParser&, TQoLocale&);
template void QoParseLocaleLine(TQoWideParser&, TQoLocale&);

}  // namespace lingotrove
