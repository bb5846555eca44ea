/*
 * Runs a file dictionary over small language, text and locale tables in a temporary folder and
 * compares what it gives back with fixed rows. The fixture writes the tables and hands their paths
 * to the dictionary; a test then rewrites some of them, sets storage and design mode, and opens a
 * language by its index in the language table. Tests of embedding go one step further: Save turns
 * the dictionary into a string, and Load fills a second dictionary from it, which must then answer
 * from what was stored.
 */
#include "engine/files/text_dictionary.h"

#include <gmock/gmock.h>

#include "engine/files/fixtures.h"
#include "engine/locale/formatting.h"
#include "platform/base/date_format.h"
#include "platform/base/date_parsing.h"
#include "platform/base/format_settings.h"
#include "platform/base/number_format.h"
#include "platform/base/text.h"
#include "support/engine/utf16.h"
#include "support/raises.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The Russian line has gaps: its empty seventh column and the x in the eighth read as 0, and the
// empty ninth comes out as 204 for code page 1251. The German line ends in \r\n, the others in \n
// alone.
constexpr std::string_view kLanguages =
    "Native\tNative\t0\t\t0\t\t\t\t\t1252\n"
    "German\tDeutsch\t7\t1,3\t3\tTahoma\t9\t1\t77\t1252\txx\tDE,AT\tYY\r\n"
    "Russian\t\xD0\xF3\t25\t\t1\t\t\tx\t\t1251\n";

// The columns are the text, German and Russian, for languages 1 and 2. Language 0 has no column,
// as its translations are the texts themselves. The second line ends before the Russian column,
// which then reads as an empty translation.
constexpr std::string_view kTranslations =
    "Yes\tJa\t\xC4\xE0\n"
    "Two#Clines\tZwei#CZeilen\n"
    "No\tNein\t\xCD\xE5\xF2\n";

// The 38 month and day names close the fixed part of the line, so the optional fields have to
// bring their own leading tab to start a new column after Day7.
std::string LocaleLine(std::string_view optionalFields) {
    std::string line =
        "25\t9\t0\tLanguage\t\xFF\xE7\tCountry\tLand\t1251\t1\t\xF0.\t3\t8\t'\t;\t4\t!\td!M!yyyy\td MMMM yyyy\t"
        "_\tam\tpm\tYes\t0\t2\t3\t6\t2";
    for (const auto& [prefix, count] : {std::pair{"\tm", 12}, {"\tMonth", 12}, {"\td", 7}, {"\tDay", 7}}) {
        for (int number = 1; number <= count; ++number) {
            line += prefix + std::to_string(number);
        }
    }
    return line.append(optionalFields) + "\n";
}

class TextDictionary : public testing::Test {
protected:
    TextDictionary() {
        WriteTables([](std::string_view table) { return std::string(table); });
    }

    // Writes under the same names each time, so a dictionary that already has the paths meets the
    // new content at its next read. The function gets a whole table and returns the bytes to
    // store, which lets a test change the encoding or damage the file.
    void WriteTables(const std::function<std::string(std::string_view)>& encode) {
        dictionary.LanguageFileName = folder.Write("languages.txt", encode(kLanguages));
        dictionary.FileName = folder.Write("texts.txt", encode(kTranslations));
        dictionary.LocaleFileName =
            folder.Write("locales.txt", encode(LocaleLine("\tLNG\tCTY\t1\tll\tCC\ttrue\t77") + LocaleLine("\t")));
    }

    // Leaves the dictionary closed and Convert on again, so it can run several times on one
    // dictionary. The language stays at 0 until the next OpenIn.
    static void ExpectSampleTexts(TQoTextDictionary& dictionary) {
        OpenIn(dictionary, 1);
        EXPECT_EQ(Describe(*dictionary.ActiveLanguageData()), "German Deutsch 1,3 Tahoma 7 3 9 1 77 1252");
        EXPECT_EQ(Describe(dictionary.GetLanguages().at(2)), "Russian \xD0\xF3   25 1 0 0 204 1251");
        EXPECT_THAT(RowsOf(dictionary), ElementsAre("No|||Nein", "Two\nlines|||Zwei\nZeilen", "Yes|||Ja"));

        // Switched off before the language changes, so that the rows read for Russian keep #C as
        // two characters instead of a line break.
        dictionary.Convert = false;
        dictionary.SetLanguage(2);
        EXPECT_THAT(RowsOf(dictionary), ElementsAre("No|||\xCD\xE5\xF2", "Two#Clines|||", "Yes|||\xC4\xE0"));
        dictionary.SetLanguage(0);
        EXPECT_THAT(RowsOf(dictionary), ElementsAre("No|||No", "Two#Clines|||Two#Clines", "Yes|||Yes"));
        dictionary.Convert = true;
        dictionary.Close();
    }

    TemporaryFolder folder;
    TQoFileDictionary dictionary;
};
using TextDictionaryAnyCodePage = TextDictionary;

TEST_F(TextDictionaryAnyCodePage, ReadsEveryFieldAlikeFromEightBitAndUtf16Tables) {
    const auto expectSample = [&] {
        ExpectSampleTexts(dictionary);
        const auto languages = dictionary.GetLanguages();
        EXPECT_EQ(languages[1].ISOLanguage + languages[1].GetISOAllCountries() + languages[1].ISODefaultCountry,
                  "xxDE,ATYY");
        // The Russian line has no ISO column, so this code is worked out rather than read.
        EXPECT_EQ(languages[2].ISOLanguage, "ru");

        EXPECT_EQ(dictionary.GetLocales().at(0), SampleLocale());
        // The second line stops soon after the names. Day7 at index 6 shows that the names before
        // it were counted right, and the absent columns give an empty name and false.
        const auto shortLine = dictionary.GetLocale(1);
        EXPECT_EQ(std::tie(shortLine->LongDayNames[6], shortLine->Win16LanguageName, shortLine->IsCustom),
                  std::tuple("Day7", "", false));
    };
    expectSample();
    for (const auto order : {std::endian::little, std::endian::big}) {
        // The Cyrillic bytes in the tables belong to code page 1251, so decoding them with it lets
        // the same byte expectations hold for UTF-16 in either byte order.
        WriteTables([&](std::string_view table) { return Utf16File(ToWide(table, 1251), order); });
        expectSample();
    }
}

/// A locale line in UTF-16 with the given separators, short date pattern and thousand separator.
std::wstring WideLocaleLine(std::wstring_view date, std::wstring_view shortDate, std::wstring_view time,
                            std::wstring_view thousand) {
    // The code page column names the process's own code page, the one in which EightBit encodes
    // the line.
    std::wstring line = L"25\t1\t0\tRussian\tRussian\tRussia\tRussia\t" + std::to_wstring(::GetACP()) +
                        L"\t0\tR\t3\t8\t" + std::wstring(thousand) + L"\t,\t2\t" + std::wstring(date) + L"\t" +
                        std::wstring(shortDate) + L"\td MMMM yyyy\t" + std::wstring(time) + L"\t\t\tYes\t1\t1\t0\t0\t0";
    for (const auto& [prefix, count] : {std::pair{L"\tm", 12}, {L"\tMonth", 12}, {L"\td", 7}, {L"\tDay", 7}}) {
        for (int number = 1; number <= count; ++number) {
            line += prefix + std::to_wstring(number);
        }
    }
    return line + L"\n";
}

/// The bytes of a text in the process's code page, when it holds every character as it is.
std::optional<std::string> EightBit(std::wstring_view text) {
    BOOL lacking = FALSE;
    // Two bytes a character are enough for the double-byte code pages; the resize below cuts the
    // rest off.
    std::string bytes(text.size() * 2, '\0');
    // Without the flag, Windows would quietly put a similar character where the code page lacks
    // the right one, and lacking would stay false.
    bytes.resize(::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                       bytes.data(), static_cast<int>(bytes.size()), nullptr, &lacking));
    return lacking ? std::nullopt : std::optional(bytes);
}

void ExpectOneCharacterSettingsThatShowAndDatesThatReadBack(TQoTextDictionary& dictionary,
                                                            const TemporaryFolder& folder) {
    struct Case {
        const wchar_t* date;
        const wchar_t* shortDate;
        const wchar_t* time;
        const wchar_t* thousand;
        // The single byte expected from the wide separator: a mark of direction before it is
        // dropped, and a character that does not fit one byte, or no separator at all, becomes a
        // space.
        char dateSeparator;
        char timeSeparator;
    };
    // Marks of direction as an Arabic locale has them, the separators of a Japanese one, and an empty one.
    const Case cases[] = {
        {L"\u200F/", L"d\u200F/M\u200F/yyyy", L":", L".", '/', ':'},
        {L"\u5E74", L"yyyy/M/d", L"\u6642", L"\u00A0", ' ', ' '},
        {L"", L"dd/MM/yyyy", L"\u200E:", L"\u202F", ' ', ':'},
    };
    // A 25th cannot be taken for a month, so a format that mixes up day and month would not read
    // back as the same day.
    const TDateTime day{static_cast<double>(DayNumber({2024, 3, 25}))};
    int checked = 0;
    for (const Case& test : cases) {
        const std::wstring line = WideLocaleLine(test.date, test.shortDate, test.time, test.thousand);
        std::vector<std::string> files = {Utf16File(line)};
        // How many files a case has depends on the process: code page 1252 lacks U+200F, for
        // example, so there the first case is tried in UTF-16 alone.
        if (const std::optional<std::string> bytes = EightBit(line)) {
            files.push_back(*bytes);
        }
        for (const std::string& file : files) {
            ++checked;
            dictionary.LocaleFileName = folder.Write("locales.txt", file);
            const TQoLocale locale = dictionary.GetLocales().at(0);
            EXPECT_EQ(std::pair(locale.DateSeparator, locale.TimeSeparator),
                      std::pair(test.dateSeparator, test.timeSeparator))
                << file;
            // The settings are global to the process, and the conversions below work with them, so
            // this has to come first.
            ApplyToFormatSettings(locale, false);
            EXPECT_EQ(StrToDate(DateToStr(day)).Days, day.Days) << DateToStr(day);
            // What stands between 1 and 234 is left open, since the wide thousand separator may
            // have no equal in the code page. A ? there would be the mark of a failed conversion.
            EXPECT_THAT(CurrencyToStr(-1234.5), testing::AllOf(testing::StartsWith("-1"), testing::EndsWith("234,50 R"),
                                                               testing::Not(testing::HasSubstr("?"))));
        }
    }
    // Each of the three cases brings at least its UTF-16 file.
    EXPECT_GE(checked, 3);
}

TEST_F(TextDictionaryAnyCodePage, GivesOneCharacterSettingsThatShowAndDatesThatReadBack) {
    ExpectOneCharacterSettingsThatShowAndDatesThatReadBack(dictionary, folder);
}

// Here the marks of direction can stand in an 8-bit table too.
using TextDictionaryCp1255 = TextDictionary;
TEST_F(TextDictionaryCp1255, GivesOneCharacterSettingsThatShowAndDatesThatReadBack) {
    ExpectOneCharacterSettingsThatShowAndDatesThatReadBack(dictionary, folder);
}

// With three languages, two of them have a column, so the first line tells the context by its
// width: 3 columns mean none, 4 a component, 5 a form and a component. Later lines are cut or
// filled to that width: in the first table the g and h of the last line are dropped, and in the
// second the line with e and f gets an empty translation. An empty line counts as a row too.
TEST_F(TextDictionary, TakesItsContextColumnsFromTheFirstLine) {
    const struct {
        const char* table;
        TQoContextCode code;
        std::vector<std::string> rows;
    } cases[] = {
        {"a#T\tb\tc\n\nd\te\tf\tg\th", qoccFlat, {"|||", "a\t|||b", "d|||e"}},
        {"a\tb\tc\td\ne\tf", qoccComponent, {"a||b|c", "e||f|"}},
        {"a\tF2\tc\td\te\na\tF1\tc\tf", qoccFull, {"a|F1|c|f", "a|F2|c|d"}},
    };
    dictionary.Storage = qosEmbedded;
    // While designing, the dictionary reads its table files although the storage is embedded; the
    // loaded one has no such files to go by and uses its stored tables.
    dictionary.SetDesigning(true);
    for (const auto& [table, code, rows] : cases) {
        folder.Write("texts.txt", table);
        OpenIn(dictionary, 1);
        EXPECT_EQ(RowsOf(dictionary), rows);

        TQoFileDictionary loaded;
        Load(loaded, Save(dictionary));
        loaded.Open();
        EXPECT_EQ(RowsOf(loaded), rows);
        EXPECT_EQ(loaded.GetContextCode(), code);
    }
}

TEST_F(TextDictionary, FindsRowsByTheirExactTextAndContext) {
    // The tab at the end of the first line makes a fifth, empty column. Without it the line would
    // have four, and the form names would be read as components.
    folder.Write("texts.txt", "Open\tF3\tB\t3\t\nOpen\tF1\tB\t1\nOpen\tF2\tB\t2\nOPEN\tF\tB\tloud\nOp\tF\tB\tshort");
    OpenIn(dictionary, 1);

    // A failed lookup returns false and must leave the caller's text as it was.
    std::string text = "untouched";
    EXPECT_FALSE(dictionary.GetTranslation("open", text));
    EXPECT_FALSE(dictionary.GetContextTranslation("Open", "F4", "B", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(dictionary.TranslateContext("Open", "F3", "B"), "3");
    // No row for this text has an empty context, so there is none to prefer, and the answer is the
    // one that halving meets.
    EXPECT_EQ(dictionary.Translate("Open"), "2") << "the middle one of all five rows";
    EXPECT_EQ(dictionary.Translate("OPEN"), "loud");
    // Five rows have the indexes 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(dictionary.GetTranslationItem(5), EListError);
}

// A context that has no row of its own falls back to the row whose whole context is empty, and so
// does a lookup without context. In the first table halving meets index 2 of the sorted rows, the
// frmOrder one, which would wrongly give C-Lieferung. The lblD row has an empty form but a
// component, so it does not count as the row for everywhere.
TEST_F(TextDictionary, AnswersATextOutOfItsOwnPlaceWithItsRowForEverywhere) {
    // Sorted, the row without context comes first, and halving meets another one.
    const std::pair<const char*, const char*> tables[] = {
        {"Delivery\tfrmOther\tlblA\tA-Lieferung\t\n"
         "Delivery\tfrmOther\tlblB\tB-Lieferung\n"
         "Delivery\t\t\tLieferung\n"
         "Delivery\t\tlblD\tD-Lieferung\n"
         "Delivery\tfrmOrder\tlblC\tC-Lieferung\n",
         "frmOther"},
        {"Delivery\tlblA\tA-Lieferung\t\nDelivery\tlblB\tB-Lieferung\nDelivery\t\tLieferung\n"
         "Delivery\tlblC\tC-Lieferung\nDelivery\tlblD\tD-Lieferung\n",
         "frmAny"},
    };
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    for (const auto& [table, form] : tables) {
        folder.Write("texts.txt", table);
        OpenIn(dictionary, 1);
        TQoFileDictionary loaded;
        Load(loaded, Save(dictionary));
        loaded.Open();
        // The rows read from the file and those loaded from the stored tables have to give the
        // same answers.
        for (TQoFileDictionary* reader : {&dictionary, &loaded}) {
            EXPECT_EQ(reader->Translate("Delivery"), "Lieferung") << table;
            EXPECT_EQ(reader->TranslateContext("Delivery", "frmOrder", "fraDelivery"), "Lieferung") << table;
            EXPECT_EQ(reader->TranslateContext("Delivery", form, "lblB"), "B-Lieferung") << table;
            EXPECT_EQ(reader->TranslateContext("Delivery", "", ""), "Lieferung") << table;
        }
        dictionary.Close();
    }
}

TEST_F(TextDictionary, FindsTheRowOfAComponentOnAnyFormWhenThatIsItsOnlyContextColumn) {
    folder.Write("texts.txt", "&Save\tcmdSave\t&Speichern\t\n&Save\t\t&Sichern\n&Save\tcmdOpen\t&Ablegen\n");
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    OpenIn(dictionary, 1);
    TQoFileDictionary loaded;
    Load(loaded, Save(dictionary));
    loaded.Open();
    dictionary.Close();
    // From here on the first dictionary reads the same table as plain files outside design mode,
    // still in language 1, to be compared with the embedded copy.
    dictionary.Storage = qosFile;
    dictionary.SetDesigning(false);
    dictionary.Open();
    for (TQoFileDictionary* reader : {&dictionary, &loaded}) {
        EXPECT_EQ(reader->GetContextCode(), qoccComponent);
        ExpectTheRowOfTheButton(*reader);
        // No row names cmdClose, so the one with the empty component answers.
        EXPECT_EQ(reader->TranslateContext("&Save", "frmMain", "cmdClose"), "&Sichern");
    }
}

TEST_F(TextDictionary, ReportsMissingAndMalformedTablesAndRecovers) {
    const std::string missing = folder.PathOf("missing");
    // Empties the name and keeps the path, which is put back once both messages have been seen.
    const std::string texts = std::exchange(dictionary.FileName, "");
    EXPECT_RAISES(OpenIn(dictionary, 1), EQoLingo, "No translation file given");
    dictionary.FileName = missing;
    EXPECT_RAISES(dictionary.Open(), EQoLingo, "Translation file \"" + missing + "\" not found");
    dictionary.FileName = texts;

    // Unlike the x in a later column of the sample table, a word in the third column is an error
    // and stops the opening.
    folder.Write("languages.txt", "Native\tNative\t0\t\t0\nGerman\tDeutsch\tseven");
    EXPECT_RAISES(dictionary.Open(), EConvertError, "'seven' is not a valid integer value");
    EXPECT_FALSE(dictionary.IsOpen());
    folder.Write("languages.txt", kLanguages);
    ExpectSampleTexts(dictionary);

    TQoLanguage language;
    // Three languages allow 0 to 2, so these are the nearest indexes outside on both sides.
    EXPECT_THROW(dictionary.LanguageData(-1, language), EConvertError);
    EXPECT_THROW(dictionary.LanguageData(3, language), EConvertError);

    dictionary.LocaleFileName = missing;
    EXPECT_RAISES(dictionary.GetLocales(), EQoLingo, "Locale file \"" + missing + "\" not found");
    // The same missing file raises another exception here than in GetLocales, so a caller that
    // handles both calls has to expect both types.
    EXPECT_RAISES(dictionary.LocaleCount(), EInOutError, "Could not open the file " + missing);
    // The locale table is optional: without a name it counts as empty. The language table below is
    // not, and its empty name raises an error.
    dictionary.LocaleFileName = "";
    EXPECT_EQ(dictionary.LocaleCount(), 0);

    dictionary.LanguageFileName = missing;
    EXPECT_FALSE(dictionary.CanBeOpened());
    EXPECT_RAISES(dictionary.GetLanguages(), EQoLingo, "Language file \"" + missing + "\" not found");
    dictionary.LanguageFileName = "";
    EXPECT_RAISES(dictionary.GetLanguages(), EQoLingo, "No language file given");
}

TEST_F(TextDictionary, AChangeThatCannotReadItsTablesAgainChangesNothingAndIsTriedAgain) {
    // German is open, and Russian is the locale, so that each way of changing the language reads the rows again.
    OpenIn(dictionary, 1);
    // Keeps language and locale apart, so that setting the Russian locale leaves German open.
    dictionary.Binding = qobiNone;
    dictionary.SetLocale(0x0419);
    std::string log;
    dictionary.OnLanguageChange = [&](TComponent&) { log += "language "; };
    dictionary.OnLocaleChange = [&](TComponent&) { log += "locale "; };
    // Gathers what a half-done change could leave behind: the wanted and the active language and
    // locale, the rows, the thread's locale and the global settings. Index 8 is the translation of
    // Yes.
    const auto state = [&] {
        return std::tuple(dictionary.Language(), dictionary.Locale(), dictionary.ActiveLanguage(),
                          dictionary.ActiveLanguageData()->EnglishName, dictionary.LanguageLocale(),
                          dictionary.ActiveLocale(), dictionary.ActiveLocaleData()->Primary,
                          dictionary.GetContextCode(), dictionary.Translate("Yes"), ::GetThreadLocale(),
                          FormatSettings().CurrencyString, FormatSettings().LongMonthNames[3]);
    };
    const auto before = state();
    ASSERT_EQ(std::get<8>(before), "Ja");

    const auto expectRefused = [&](const std::function<void()>& change, const std::string& message) {
        // The second attempt matters: had the first one stored the new language before failing,
        // the same call would find nothing to change and raise no error.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            EXPECT_RAISES(change(), Exception, message);
            EXPECT_EQ(state(), before) << message << ", attempt " << attempt;
        }
    };
    const std::string texts = dictionary.FileName;
    const std::string away = folder.PathOf("away.txt");
    ASSERT_TRUE(::MoveFileA(texts.c_str(), away.c_str()));
    const std::string missing = "Translation file \"" + texts + "\" not found";
    expectRefused([&] { dictionary.SetLanguage(2); }, missing);
    // The user's language is the German in effect, which is not read again.
    dictionary.SetLanguage(kUserDefaultLanguage);
    EXPECT_EQ(std::tuple(dictionary.Language(), dictionary.ActiveLanguage()), std::tuple(kUserDefaultLanguage, 1));
    // Puts the wanted language back to 1, as it is part of the state that the next refusals are
    // compared with.
    dictionary.SetLanguage(1);
    expectRefused([&] { dictionary.SynchronizeLanguage(); }, missing);
    // Closing does not clear what the dictionary answers: the refused openings are still compared
    // with the full state, including the translation Ja.
    dictionary.Close();
    expectRefused([&] { dictionary.Open(); }, missing);
    EXPECT_FALSE(dictionary.IsOpen());
    ASSERT_TRUE(::MoveFileA(away.c_str(), texts.c_str()));
    // Neither the refused changes nor the ones that read nothing may have called a handler.
    EXPECT_EQ(log, "");
    dictionary.Open();
    EXPECT_EQ(state(), before);
    // Opening tells of the language first and then of the locale. The exchange empties the log for
    // the next part.
    EXPECT_EQ(std::exchange(log, {}), "language locale ");

    // The dictionary is open with a good language list when the file goes bad, so the error shows
    // that a change of language reads this table again too. Its first three lines are intact; the
    // fourth alone causes the refusal.
    folder.Write("languages.txt", std::string(kLanguages) + "Klingon\tthlIngan\tseven\n");
    const std::string damaged = "'seven' is not a valid integer value";
    expectRefused([&] { dictionary.SetLanguage(3); }, damaged);
    expectRefused([&] { dictionary.SynchronizeLanguage(); }, damaged);
    folder.Write("languages.txt", kLanguages);
    EXPECT_EQ(log, "");

    dictionary.SetLanguage(2);
    EXPECT_EQ(std::tuple(dictionary.ActiveLanguage(), dictionary.Translate("Yes")), std::tuple(2, "\xC4\xE0"));
    // The locale is bound to nothing, so it stays and its handler is not called.
    EXPECT_EQ(log, "language ");
}

TEST_F(TextDictionary, ReadsResourcesExceptWhileDesigning) {
    dictionary.Storage = qosResource;
    OpenIn(dictionary, 1);
    // The literal is split after \xD6 because the f that follows is a hexadecimal digit too and
    // would be taken into the escape.
    EXPECT_THAT(RowsOf(dictionary), ElementsAre("Close|||Zu",
                                                "Open|||\xD6"
                                                "ffnen"));
    // No locales come from resources, although the fixture has given the name of a locale file.
    EXPECT_EQ(dictionary.LocaleCount(), 0);
    EXPECT_THAT(dictionary.GetLocales(), IsEmpty());

    dictionary.Close();
    dictionary.SetDesigning(true);
    ExpectSampleTexts(dictionary);
}

TEST_F(TextDictionary, EmbedsItsTablesAndReplacesThemOnEachLoad) {
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    const std::string withLocales = Save(dictionary);
    EXPECT_FALSE(dictionary.IsOpen());
    dictionary.LocaleFileName = "";
    const std::string withoutLocales = Save(dictionary);
    // From here on the files are useless, so whatever the loaded dictionary shows must come from
    // the saved data.
    WriteTables([](std::string_view) { return "damaged"; });

    TQoFileDictionary loaded;
    Load(loaded, withLocales);
    ExpectSampleTexts(loaded);
    EXPECT_EQ(loaded.GetLocales().at(0), EmbeddedSampleLocale());

    // The same object is loaded again, and the two locales of the first load must be gone rather
    // than kept beside the new tables.
    Load(loaded, withoutLocales);
    EXPECT_EQ(std::pair(loaded.LanguageCount(), loaded.LocaleCount()), std::pair(3, 0));
    ExpectSampleTexts(loaded);

    dictionary.FileName = "";
    EXPECT_RAISES(Save(dictionary), Exception, "No translation file assigned");
    // Now the text table has a name and the language table has none, which is the opposite
    // half-filled state.
    std::swap(dictionary.FileName, dictionary.LanguageFileName);
    EXPECT_RAISES(Save(dictionary), Exception, "No language file assigned");

    // What a failed load has read shows neither at once nor after a load without blocks.
    EXPECT_THROW(Load(loaded, withLocales.substr(0, withLocales.size() - 1)), EReadError);
    EXPECT_EQ(std::pair(loaded.LanguageCount(), loaded.LocaleCount()), std::pair(3, 0));
    // After the swap the language name is empty already, so now all three are. That is no error:
    // nothing is stored, and loading it empties the dictionary.
    dictionary.FileName = dictionary.LocaleFileName = "";
    Load(loaded, Save(dictionary));
    EXPECT_EQ(std::pair(loaded.LanguageCount(), loaded.LocaleCount()), std::pair(0, 0));
}

TEST_F(TextDictionary, TellsWhatItCannotEmbedAndStaysLoadable) {
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    TQoFileDictionary loaded;
    // Returns the text of the first message box that appears while saving and loading, or an empty
    // text if there is none.
    const auto saveAndLoad = [&] {
        const auto boxes = MessageBoxesOf([&] { Load(loaded, Save(dictionary)); });
        return boxes.empty() ? "" : boxes.front();
    };

    folder.Write("texts.txt", Utf16File(L"Yes\tJa"));
    EXPECT_EQ(saveAndLoad(), "Unicode not supported: Can not use a Unicode file " + dictionary.FileName +
                                 ". No table data was stored!");
    // The language table was stored all the same; what is absent is the text table, so listing
    // languages works while opening fails.
    EXPECT_EQ(loaded.GetLanguages().at(0).EnglishName, "Native");
    EXPECT_THROW(OpenIn(loaded, 1), EReadError);

    folder.Write("texts.txt", kTranslations);
    dictionary.LanguageFileName = folder.PathOf("missing");
    EXPECT_EQ(saveAndLoad(), "File not found: Can not find the file name " + dictionary.LanguageFileName +
                                 ". No table data was stored!");
    // Here the language table is the one left out, and the dictionary loads without languages
    // instead of failing.
    EXPECT_EQ(loaded.LanguageCount(), 0);
}

TEST_F(TextDictionary, SavesTheBlocksThatItHoldsWhileRunningWithoutItsFiles) {
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    dictionary.CheckLevel = qoclNone;
    dictionary.SetLanguage(2);
    const std::string designed = Save(dictionary);
    TQoFileDictionary running;
    Load(running, designed);
    // With the files gone, the next save has nothing but the loaded tables to take its data from.
    for (const std::string& file : {dictionary.LanguageFileName, dictionary.FileName, dictionary.LocaleFileName}) {
        ASSERT_TRUE(::DeleteFileA(file.c_str()));
    }

    const std::string saved = SaveClosedAndOpenWhileRunning(running, designed, 2);

    TQoFileDictionary reloaded;
    Load(reloaded, saved);
    ExpectSampleTexts(reloaded);
    EXPECT_EQ(reloaded.GetLocales().at(0), EmbeddedSampleLocale());

    // One that was never loaded with blocks stores none, and so loads as empty as it was.
    TQoFileDictionary empty;
    // The file names are set here, yet they do not count while running: loading the result clears
    // the sample tables that the dictionary held until now.
    empty.Storage = qosEmbedded;
    empty.LanguageFileName = dictionary.LanguageFileName;
    empty.FileName = dictionary.FileName;
    Load(reloaded, SaveWhileRunning(empty));
    EXPECT_EQ(std::pair(reloaded.LanguageCount(), reloaded.LocaleCount()), std::pair(0, 0));
}

}  // namespace
}  // namespace lingotrove::test
