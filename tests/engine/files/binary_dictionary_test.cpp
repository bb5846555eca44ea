/*
 * Checks the reader of LXD files and the dictionary built on it. Most tests build a file in memory
 * from one sample, vary or damage it, and read it back. The dictionary tests write such a file to
 * a temporary folder and compare reading it directly with reading the blocks that the dictionary
 * embeds when it is saved in design mode. They also check where data comes from while a program
 * runs, and what is reported when nothing can be embedded.
 */
#include "engine/files/binary_dictionary.h"

#include <gmock/gmock.h>

#include "engine/files/fixtures.h"
#include "engine/files/lxd_file.h"
#include "support/engine/lxd_builder.h"
#include "support/raises.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first language is the native one and is left blank. A row's texts begin with the second
// language, so the first text belongs to language 1 (Russian) and the second to language 2
// (German).
LxdDictionary Sample() {
    return {
        .UnknownFields = "more",
        .Languages = {{},
                      {25, 1, 1251, L"Russian", L"Ру", L"1,2", L"xx", L"YY", L"RU,MD", L"Tahoma", 9, 1, 77},
                      {7, 1, 1252, L"German", L"Deutsch"}},
        .Locales = {{7, 9}, {25, 9, 1251, L"яз", L"р."}},
        .Rows = {{L"Yes", {L"Да", L"Ja"}, L"F", L"C"}, {L"No#C", {L"Нет", L"Nein"}, L"G", L"D"}},
    };
}

TQoLXDFile Read(std::string bytes) {
    return TQoLXDFile(std::make_unique<TMemoryStream>(std::move(bytes)));
}

// Goes through the languages, locales and translations, so that damage in any of these sections is
// met.
void ReadEverything(std::string bytes) {
    TQoLXDFile file = Read(std::move(bytes));
    file.GetLanguages();
    file.GetLocales();
    file.GetTranslations(1, 1251);
}

TEST(LxdFile, ReadsTheRecordsOfEveryVersionByteOrderAndStringKind) {
    // Counts through all combinations: the two low bits choose the byte order and string kind, and
    // the rest the version from 1 to 4. Variant 6, for example, is version 2, not little-endian,
    // with ANSI strings.
    for (int variant = 0; variant < 16; ++variant) {
        LxdDictionary data = Sample();
        data.Version = 1 + variant / 4;
        data.LittleEndian = variant & 1;
        data.Ansi = variant & 2;
        SCOPED_TRACE(variant);
        TQoLXDFile file = Read(LxdBuilder::Build(data));

        const TQoLanguage russian = file.GetLanguage(1);
        // Versions before 3 give no charset of their own. The reader then takes 204, the Russian
        // charset that belongs to code page 1251, instead of the sample's 77.
        EXPECT_EQ(Describe(russian),
                  std::string("Russian \xD0\xF3 1,2 Tahoma 25 1 9 1 ") + (data.Version < 3 ? "204" : "77") + " 1251");
        // Version 1 gives no ISO codes either, so they come from the system as "ru" and "RU", and
        // the list of all countries stays empty.
        EXPECT_EQ(russian.ISOLanguage + russian.ISODefaultCountry + russian.GetISOAllCountries(),
                  data.Version < 2 ? "ruRU" : "xxYYRU,MD");

        TQoLocale locale = data.Version < 2 ? EmbeddedSampleLocale() : SampleLocale();
        locale.Charset = data.Version < 3 ? 0 : 77;
        EXPECT_EQ(file.GetLocale(1), locale);
        // Whether the file holds ANSI or UTF-16, the text arrives as bytes in the code page that
        // was asked for.
        EXPECT_EQ(file.GetTranslations(1, 1251).Rows.at(1).Translation, "\xCD\xE5\xF2");
    }
}

TEST(LxdFile, ReadsUtf16StringsThatAreBlankOrLongerThanItsBuffer) {
    LxdDictionary data = Sample();
    data.Ansi = false;
    // As UTF-16 each of these texts takes 131070 bytes. The short row after them must still be
    // read correctly, which shows that the reader ends at the right position.
    data.Rows[0].Texts = {std::wstring(65535, L'a'), std::wstring(65535, L'b')};
    // Two null characters count as a blank code, so the system's "de" is used and not a string of
    // nulls.
    data.Languages[2].IsoLanguage.assign(2, L'\0');
    TQoLXDFile file = Read(LxdBuilder::Build(data));
    EXPECT_EQ(file.GetLanguage(2).ISOLanguage, "de");

    const auto rows = file.GetTranslations(2, 1252).Rows;
    EXPECT_EQ(rows.at(0).Translation, std::string(65535, 'b'));
    EXPECT_EQ(rows.at(1).Translation, "Nein");
}

TEST(LxdFile, NamesWhatIsWrongWithAHeader) {
    using namespace std::string_view_literals;
    const std::string bytes = LxdBuilder::Build(Sample());
    // Overwrites bytes without changing the length, so the other offsets stay valid. Patches of
    // null bytes need the sv suffix, because a plain literal would end at its first null.
    const auto patched = [&](std::size_t at, std::string_view patch) {
        return std::string(bytes).replace(at, patch.size(), patch);
    };
    EXPECT_RAISES(Read(patched(0, "lxd")), Exception, "The stream is not a valid LXD stream");
    EXPECT_THROW(Read(patched(6, "\4")), EQoLingo);
    EXPECT_RAISES(ReadEverything(patched(14, "\0\0\0\0"sv)), Exception, "Invalid language offset");
    EXPECT_RAISES(ReadEverything(patched(20, "\0\0\0\0"sv)), Exception, "Invalid translation offset");
    EXPECT_RAISES(ReadEverything(patched(26, "\0\0\0\0"sv)), Exception, "Invalid locale offset");
    EXPECT_RAISES(Read(patched(24, "\0\0"sv)).GetLocale(0), Exception, "No custom locales");
    // The sample has three languages, so 3 is the first index out of range.
    EXPECT_THROW(Read(bytes).GetLanguage(3), ERangeError);
    EXPECT_THROW(Read(bytes).GetLocale(-1), ERangeError);
}

TEST(LxdFile, RefusesEveryTruncationAndSurvivesEveryDamagedByte) {
    LxdDictionary data = Sample();
    data.Locales.pop_back();
    const std::string bytes = LxdBuilder::Build(data);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Starts with an empty stream and ends one byte short of the whole, so even the last byte
        // has to be missed.
        EXPECT_THROW(ReadEverything(bytes.substr(0, at)), EReadError) << at;
        try {
            // The length stays the same here, so a damaged count or offset can point anywhere.
            // Reading may succeed or raise an Exception; another type of exception would escape
            // and fail the test.
            ReadEverything(std::string(bytes).replace(at, 1, "\xFF"));
        } catch (const Exception&) {
            // Any of the library's own errors will do; a crash or a failed allocation will not.
        }
    }
}

class BinaryDictionary : public testing::Test {
protected:
    // Uses the same file name each time, so a later call replaces the file under a dictionary that
    // already names it.
    void Write(const LxdDictionary& data) { dictionary.FileName = folder.Write("a.lxd", LxdBuilder::Build(data)); }

    // Declared before the dictionary so that it outlives it: the dictionary reads files from this
    // folder.
    TemporaryFolder folder;
    TQoBinaryDictionary dictionary;
};

TEST_F(BinaryDictionary, GivesTheSameRowsFromTheFileAndEmbeddedUnderEveryContextCode) {
    // What is left of the contexts of the "No#C" and "Yes" rows under each context code. The order
    // has to follow the values of the code, since the loop below raises it by one each round.
    const std::pair<std::string, std::string> contexts[] = {
        {"||", "||"}, {"|G|D", "|F|C"}, {"||D", "||C"}, {"|G|", "|F|"}};
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    TQoBinaryDictionary loaded;
    LxdDictionary data = Sample();
    for (const auto& [no, yes] : contexts) {
        Write(data);
        // Saving in design mode embeds the file's data, so the second dictionary gets the same
        // rows without reading the file.
        Load(loaded, Save(dictionary));
        for (TQoBinaryDictionary* reader : {&dictionary, &loaded}) {
            OpenIn(*reader, 1);
            // The sample lists "Yes" first, but the rows come out sorted by their native text.
            EXPECT_THAT(RowsOf(*reader), ElementsAre("No#C" + no + "|\xCD\xE5\xF2", "Yes" + yes + "|\xC4\xE0"));
            reader->SetLanguage(2);
            EXPECT_EQ(reader->TranslateContext("Yes", "F", "C"), "Ja");
            EXPECT_EQ(reader->GetContextCode(), data.ContextCode);
            // Both are closed so that the next round starts from the new file and the new blocks.
            reader->Close();
        }
        ++data.ContextCode;
    }

    EXPECT_EQ(*dictionary.GetLocale(1), SampleLocale().Copy());
    // An embedded block does not carry the ISO codes of a locale, so those two fields come back
    // empty.
    EXPECT_EQ(*loaded.GetLocale(1), EmbeddedSampleLocale());
    EXPECT_EQ(Describe(loaded.GetLanguages().at(1)), Describe(dictionary.GetLanguages().at(1)));
    TQoLocale locale;
    EXPECT_RAISES(loaded.LocaleData(2, locale), EQoLingo, "No dictionary data! Set the FileName property.");
}

TEST_F(BinaryDictionary, AnswersATextOutOfItsOwnPlaceWithItsRowForEverywhere) {
    LxdDictionary data = Sample();
    data.ContextCode = qoccForm;
    data.Rows.clear();
    // The row without a form stands in the middle of the file, so taking simply the first or the
    // last "Yes" would not give "Ja". A form without a row, such as F9, gets this row as well.
    for (const wchar_t* form : {L"F1", L"F2", L"", L"F3", L"F4"}) {
        data.Rows.push_back({L"Yes", {L"", std::wstring(L"Ja") + form}, form});
    }
    Write(data);
    OpenIn(dictionary, 2);
    EXPECT_EQ(dictionary.Translate("Yes"), "Ja");
    EXPECT_EQ(dictionary.TranslateContext("Yes", "F9", ""), "Ja");
    EXPECT_EQ(dictionary.TranslateContext("Yes", "F2", ""), "JaF2");
}

TEST_F(BinaryDictionary, ComparesOnlyThePartOfAContextThatItHasAColumnFor) {
    struct Place {
        std::wstring form;
        std::wstring component;
    };
    // In each case the file has one context column, and the lookups name both a form and a
    // component. The name that has no column must be ignored, or no row would match.
    const struct {
        TQoContextCode code;
        Place own;
        Place other;
    } cases[] = {
        {qoccComponent, {L"", L"cmdSave"}, {L"", L"cmdOpen"}},
        {qoccForm, {L"frmMain", L""}, {L"frmOther", L""}},
    };
    for (const auto& [code, own, other] : cases) {
        LxdDictionary data = Sample();
        data.ContextCode = code;
        data.Rows = {{L"&Save", {L"", L"&Ablegen"}, other.form, other.component},
                     {L"&Save", {L"", L"&Speichern"}, own.form, own.component},
                     {L"&Save", {L"", L"&Sichern"}}};
        Write(data);
        dictionary.Storage = qosEmbedded;
        dictionary.SetDesigning(true);
        TQoBinaryDictionary loaded;
        Load(loaded, Save(dictionary));
        OpenIn(loaded, 2);
        // The blocks were saved in design mode. Now the first dictionary goes back to the file
        // itself, so the checks below compare both sources.
        dictionary.Storage = qosFile;
        dictionary.SetDesigning(false);
        OpenIn(dictionary, 2);
        for (TQoBinaryDictionary* reader : {&dictionary, &loaded}) {
            SCOPED_TRACE(code);
            ExpectTheRowOfTheButton(*reader);
            EXPECT_EQ(reader->TranslateContext("&Save", "frmOther", "cmdOpen"), "&Ablegen");
            // Neither name occurs in the file, so the row without a context answers.
            EXPECT_EQ(reader->TranslateContext("&Save", "frmNew", "cmdNew"), "&Sichern");
        }
        dictionary.Close();
    }
}

TEST_F(BinaryDictionary, ReadsTheHandWrittenResource) {
    dictionary.Storage = qosResource;
    // The name is required for a resource too, and even counting the languages fails without it.
    EXPECT_RAISES(dictionary.LanguageCount(), Exception, "No FileName property set");

    dictionary.FileName = "any";
    OpenIn(dictionary, 1);
    EXPECT_EQ(Describe(*dictionary.ActiveLanguageData()), "German Deutsch 1,3 Tahoma 7 3 9 1 77 1252");
    EXPECT_EQ(dictionary.ActiveLanguageData()->GetBundleExtension(), "_de_DE");
    EXPECT_THAT(RowsOf(dictionary), ElementsAre("Open||B1|Auf"));
    EXPECT_THAT(dictionary.GetLocales(), IsEmpty());
}

TEST_F(BinaryDictionary, OpensOnceADamagedFileIsRight) {
    LxdDictionary data = Sample();
    data.Ansi = false;
    const std::string bytes = LxdBuilder::Build(data);
    // One byte short is enough to make the opening fail. The language chosen here is kept, so the
    // plain Open below uses it once the file is whole.
    dictionary.FileName = folder.Write("a.lxd", bytes.substr(0, bytes.size() - 1));
    EXPECT_THROW(OpenIn(dictionary, 1), EReadError);
    EXPECT_FALSE(dictionary.IsOpen());

    Write(data);
    dictionary.Open();
    EXPECT_EQ(dictionary.Translate("Yes"), "\xC4\xE0");
}

TEST_F(BinaryDictionary, TellsWhyItEmbedsNothingWhileDesigned) {
    dictionary.Storage = qosEmbedded;
    LxdDictionary data = Sample();
    data.Ansi = false;
    Write(data);
    const auto save = [&] { EXPECT_EQ(Save(dictionary).find("Languages"), std::string::npos); };
    // Saves twice, first as a running program, which must stay silent, then in design mode, where
    // the reason is shown. Both times the saved bytes must hold no languages.
    const auto boxesOnSave = [&] {
        dictionary.SetDesigning(false);
        EXPECT_THAT(MessageBoxesOf(save), IsEmpty()) << "it has no blocks to store, and no files to read";
        dictionary.SetDesigning(true);
        return MessageBoxesOf(save);
    };
    EXPECT_THAT(boxesOnSave(), ElementsAre("Unicode not supported: Can not use a Unicode LXD file " +
                                           dictionary.FileName + ". No dictionary data was stored!"));
    dictionary.FileName = "gone.lxd";
    EXPECT_THAT(boxesOnSave(),
                ElementsAre("File not found: Can not find the file name gone.lxd. No dictionary data was stored!"));
    dictionary.FileName = "";
    // With no file name there is nothing to report, so design mode is silent as well.
    EXPECT_THAT(boxesOnSave(), IsEmpty());
}

TEST_F(BinaryDictionary, SavesTheBlocksThatItHoldsWhileRunningAndNotTheFile) {
    dictionary.Storage = qosEmbedded;
    dictionary.SetDesigning(true);
    // This level and the language have to be in the saved record already. OpenIn sets both later,
    // and the record saved after that is compared byte for byte with this one.
    dictionary.CheckLevel = qoclNone;
    dictionary.SetLanguage(2);
    Write(Sample());
    const std::string designed = Save(dictionary);
    TQoBinaryDictionary running;
    Load(running, designed);

    // A program that runs reads its embedded data alone, so a file that has changed since is not what it saves.
    LxdDictionary changed = Sample();
    changed.Rows[0].Texts = {L"Ага", L"Jawohl"};
    // Replaces the file that the running dictionary also names. If it read the file again, the
    // lookup below would give "Jawohl" and not "Ja".
    Write(changed);
    const std::string saved = SaveClosedAndOpenWhileRunning(running, designed, 2);

    TQoBinaryDictionary reloaded;
    Load(reloaded, saved);
    OpenIn(reloaded, 2);
    EXPECT_EQ(reloaded.TranslateContext("Yes", "F", "C"), "Ja");
    EXPECT_EQ(*reloaded.GetLocale(1), EmbeddedSampleLocale());
}

}  // namespace
}  // namespace lingotrove::test
