/*
 * Turns the separated fields of a server reply into language and locale records. The parser hands
 * out fields strictly in sequence, so the order of the reads is the wire format: moving, adding or
 * dropping one shifts every later field.
 */
#include "backends/server/lxtp_records.h"

#include "backends/server/lxtp.h"
#include "engine/locale/locale_fields.h"
#include "engine/text/parser.h"

namespace lingotrove {

void ReadLxtpLanguage(std::string_view payload, TQoLanguage& language) {
    TQoAnsiParser parser(payload, kLxtpSeparator);
    parser.Read(language.Primary);
    language.SetAllSubs(parser.ReadString());
    parser.Read(language.DefaultSub, language.ISOLanguage);
    language.SetISOAllCountries(parser.ReadString());
    parser.Read(language.ISODefaultCountry);
    language.SetCodePage(parser.ReadInteger());
    parser.Read(language.EnglishName, language.NativeName, language.FontName, language.FontSize);
    language.SetOptions(parser.ReadInteger());
    parser.Read(language.Charset);
    language.Init();
}

void ReadLxtpLocale(std::string_view payload, TQoLocale& locale) {
    TQoAnsiParser parser(payload, kLxtpSeparator);
    const auto read = [&](auto& field) { parser.Read(field); };
    parser.Read(locale.Primary, locale.Sub, locale.ISOLanguage, locale.ISOCountry, locale.CodePage);
    // The same reader serves as both visitors, so each field visited here takes the next one of
    // the payload.
    VisitLocaleFields(locale, read, read);
    locale.Charset = static_cast<std::uint8_t>(parser.ReadIntegerDef(0));
    locale.Init();
}

}  // namespace lingotrove
