/*
 * Drives the QoDBDictionary control on a form with in-memory recordsets in place of a database.
 * OpenInGerman hands over the languages and opens the control, and a test then sets a recordset of
 * texts, calls the lookup methods and compares both the answers and what the recordset noted: its
 * search strings, how often its type was read, its reference count. Some recordsets remove
 * themselves from the control in the middle of a call. The last test does its work from a script
 * instead of the fixture.
 */
#include <olectl.h>

#include <memory>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "end_to_end/dictionaries/fixtures.h"
#include "end_to_end/dictionaries/recordset.h"
#include "end_to_end/scripts.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

// Column 0 is the native text, and the columns after it follow the order of the languages in
// OpenInGerman, so language 2 reads "Öffnen". The null gives "Shut" a row without a German text.
// The type decides whether the recordset has Seek or FindFirst.
ComPtr<Recordset> Translations(int type) {
    return Make<Recordset>(std::vector<Row>{{"Open", "Avaa", "Öffnen"}, {"Shut", "Sulje", Value::Null()}}, type);
}

class DBDictionaryControl : public testing::Test {
protected:
    void OpenInGerman() {
        // The rows mix what a database may hold: a primary language as a number or as the text
        // "7", and sub-languages as an empty text, a null or a list. They stop after five columns.
        dictionary.Set("LanguageRecordSet", Make<Recordset>(std::vector<Row>{{"English", "English", 9, "", 1},
                                                                             {"Finnish", "suomi", 11, Value::Null(), 1},
                                                                             {"German", "Deutsch", "7", "1,3", 1}}));
        // Languages count from 0 in the order of the rows, so 2 is German.
        dictionary.Put("Language", 2);
        dictionary.Call("Open");
    }

    Form form{"frmShop"};
    ActiveXControl& dictionary = form.Embed("QoDBDictionary.Ctrl", "Dictionary");
};

TEST_F(DBDictionaryControl, ReadsLanguagesAndLocalesFromShortRecords) {
    // A locale record of 65 columns with four filled: 7 and 1 for German in its first
    // sub-language, column 9 for the currency, and column 64, the last one, which comes back as
    // LongDayNames 7.
    Row locale(65, Value::Null());
    std::tie(locale[0], locale[1], locale[9], locale[64]) = std::tuple(7, 1, "Taler", "Ruhetag");
    dictionary.Set("LocaleRecordSet", Make<Recordset>(std::vector<Row>{locale}));
    OpenInGerman();

    EXPECT_EQ(dictionary.Call("LanguageCount"), 3);
    EXPECT_EQ(dictionary.Call("Languages", 1).Get("NativeName"), "suomi");
    EXPECT_EQ(dictionary.Call("LanguageData").Get("AllSubs"), "1,3");
    // The language rows have no column for a code page, so this value comes from the control.
    EXPECT_EQ(dictionary.Call("LanguageData").Get("CodePage"), 1252);
    EXPECT_EQ(dictionary.Call("LocaleData").Get("CurrencyString"), "Taler");
    EXPECT_EQ(dictionary.Call("LocaleData").Get("LongDayNames", 7), "Ruhetag");

    // An empty recordset still answers RecordCount with 1 here, while its MoveFirst and MoveLast
    // fail, so a count of 0 cannot rest on RecordCount alone.
    dictionary.Set("LanguageRecordSet", Make<Recordset>(std::vector<Row>{}));
    EXPECT_EQ(dictionary.Call("LanguageCount"), 0);
}

TEST_F(DBDictionaryControl, SearchesEachKindOfRecordsetInItsOwnWay) {
    OpenInGerman();
    // Without a recordset of texts the answer is a plain false, not an error.
    EXPECT_EQ(dictionary.Call("DoesTranslationExist", "Open"), false);

    // Makes three lookups, which are a hit, a row whose German is null and a text that no row has,
    // and returns the log of searches. One entry for each lookup shows that none searches twice.
    const auto searchesOf = [&](const ComPtr<Recordset>& recordset) {
        dictionary.Set("RecordSet", recordset);
        EXPECT_EQ(dictionary.Call("Translate", "Open"), "Öffnen");
        EXPECT_EQ(dictionary.Call("Translate", "Shut"), "Shut");
        EXPECT_EQ(dictionary.Call("DoesTranslationExist", "x' OR 'a"), false);
        return recordset->Searches;
    };
    // Seek takes the key as a value of its own, so the quotes in it stay as they are.
    EXPECT_THAT(searchesOf(Translations(1)), ElementsAre("=Open", "=Shut", "=x' OR 'a"));
    // FindFirst takes a criterion, in which a quote within the text must be doubled. Undoubled,
    // the first quote in x' OR 'a would end the literal and turn the rest into a condition.
    EXPECT_THAT(searchesOf(Translations(2)),
                ElementsAre("Column0 = 'Open'", "Column0 = 'Shut'", "Column0 = 'x'' OR ''a'"));

    // The constructor has already chosen Seek by the type, so removing the member hides the type
    // and leaves the way of searching intact.
    const ComPtr<Recordset> tableWithoutType = Translations(1);
    tableWithoutType->RemoveMember("Type");
    EXPECT_THAT(searchesOf(tableWithoutType), ElementsAre("=Open", "=Shut", "=x' OR 'a"));
}

TEST_F(DBDictionaryControl, AsksForTheTypeOnceAfterEachAccessToARecordset) {
    OpenInGerman();
    const ComPtr<Recordset> recordset = Translations(2);
    // Shared with the lambda, because the control still holds the recordset when this local is
    // gone.
    const auto asked = std::make_shared<int>();
    recordset->Property("Type", [asked] {
        ++*asked;
        return Value(2);
    });
    dictionary.Set("RecordSet", recordset);
    // Reading any of the three properties makes the control ask for the type again, since the host
    // may change a recordset it has got hold of. Two translations after that share one question.
    for (const char* property : {"RecordSet", "LanguageRecordSet", "LocaleRecordSet"}) {
        dictionary.Get(property);
        dictionary.Call("Translate", "Open");
        dictionary.Call("Translate", "Shut");
        EXPECT_EQ(std::exchange(*asked, 0), 1) << property;
    }
}

TEST_F(DBDictionaryControl, HoldsOnlyObjectsAndLetsThemGo) {
    EXPECT_EQ(dictionary.Get("RecordSet").Type(), VT_DISPATCH);
    const ComPtr<Recordset> recordset = Translations(2);
    for (const char* property : {"RecordSet", "LanguageRecordSet", "LocaleRecordSet"}) {
        dictionary.Put(property, recordset);
        // The refused number must leave the object that was there before, which the next line
        // checks.
        EXPECT_EQ(FailureOf([&] { dictionary.Put(property, 5); }).Result, CTL_E_INVALIDPROPERTYVALUE);
        EXPECT_EQ(dictionary.Get(property), recordset);
    }
    dictionary.Set("RecordSet", Value::Nothing());
    // Three are left of four: the local one and those of the language and locale properties.
    // Unloading the control drops the last two.
    EXPECT_EQ(recordset->References(), 3U);
    form.Unload(dictionary);
    EXPECT_EQ(recordset->References(), 1U);
}

TEST_F(DBDictionaryControl, SurvivesARecordsetThatTakesItselfAway) {
    // Sets a recordset that puts Nothing in its own place as soon as the given member is read. The
    // local reference ends with this call, so the control's own is what keeps the object alive
    // while it is still being used.
    const auto setFickle = [&](const char* property, const char* member, const Value& answer) {
        const ComPtr<Recordset> recordset = Translations(2);
        recordset->Property(member, [this, property, answer] {
            dictionary.Set(property, Value::Nothing());
            return answer;
        });
        dictionary.Set(property, recordset);
    };
    OpenInGerman();

    setFickle("RecordSet", "NoMatch", false);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Öffnen");
    setFickle("RecordSet", "Type", 2);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Öffnen");

    // Reading the count empties the property, so the record that should follow has no recordset to
    // come from, and the call ends with a message instead of a crash.
    setFickle("LanguageRecordSet", "RecordCount", 2);
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Languages", 0); }), "Undefined QoDBDictionary.LanguageRecordSet: 34");
    setFickle("LocaleRecordSet", "RecordCount", 2);
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Locales", 0); }), "Undefined QoDBDictionary.LocaleRecordSet: 38");
}

// The format object has no members of a recordset, yet the property takes it and Translate falls
// back to the native text.
TEST(DBDictionaryScript, SetsARecordsetFromAVariable) {
    EXPECT_EQ(RunScript(R"(
        Set dictionary = CreateObject("QoDBDictionary.Ctrl")
        Set anything = dictionary.QoFormat
        Set dictionary.RecordSet = anything
        WScript.Echo CStr(dictionary.RecordSet Is anything), dictionary.Translate("Open")
        Set dictionary.RecordSet = Nothing
        WScript.Echo CStr(dictionary.RecordSet Is Nothing)
    )"),
              "True Open\nTrue\n");
}

}  // namespace
}  // namespace lingotrove::test
