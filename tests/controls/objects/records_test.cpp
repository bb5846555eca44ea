/*
 * Drives the automation wrappers of language and locale records by name and compares what they
 * answer with the records beneath them. Each Wrap shares ownership of a record with its wrapper,
 * so a test can look at both sides. HostObject plays the part of a foreign object handed in as an
 * argument, either to lead to a dictionary or to claim the identity of another object.
 */
#include <gtest/gtest.h>

#include "activex/automation/members.h"
#include "controls/objects/by_name.h"
#include "controls/objects/language_dispatch.h"
#include "controls/objects/locale_dispatch.h"
#include "support/engine/memory_dictionary.h"
#include "support/fixed_formats.h"

namespace lingotrove::test {
namespace {

/// A host's object, which claims whatever identity it is told to and can stand for a dictionary control.
class HostObject final : public TInPlaceDispatch {
public:
    explicit HostObject(int identity, TQoDictionary* dictionary = nullptr)
        : TInPlaceDispatch("Host", {}, IID_NULL), m_identity(identity), m_dictionary(dictionary) {}

    // The downcast is unchecked, so only a HostObject or null may arrive here. Null gives no
    // dictionary.
    static TQoDictionary* FindDictionary(IDispatch* object) {
        return object ? static_cast<HostObject*>(object)->m_dictionary : nullptr;
    }

    // Every name leads to member 1, the claimed identity, whichever name the caller looks up. Only
    // the first number is filled in, so this serves callers that ask for one name at a time.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID* ids) override {
        *ids = 1;
        return S_OK;
    }

    const MemberTable& Members() const override {
        static const MemberTable table = MemberTable().With<HostObject>({ReadOnly(1, &HostObject::m_identity)});
        return table;
    }

private:
    int m_identity;
    TQoDictionary* m_dictionary;
};

ByName Wrap(std::shared_ptr<TQoLanguage> language) {
    return ByName(MakeCom<TQoLanguageDispatch>(std::move(language), &HostObject::FindDictionary));
}

ByName Wrap(std::shared_ptr<TQoLocale> locale) {
    return ByName(MakeCom<TQoLocaleDispatch>(std::move(locale), &HostObject::FindDictionary));
}

std::shared_ptr<TQoLocale> SystemLocale(int id) {
    auto locale = std::make_shared<TQoLocale>();
    EXPECT_TRUE(TQoDictionary::GetSystemLocaleData(id, *locale));
    return locale;
}

TEST(LanguageObject, EditsItsRecord) {
    const auto record = std::make_shared<TQoLanguage>();
    const ByName language = Wrap(record);

    language.Put("Primary", {LANG_GERMAN});
    language.Put("AllSubs", {"3,1"});
    language.Put("CodePage", {1251});
    language.Put("Options", {6});
    language.Call("Init");
    language.Child("Subs").Call("Add", {"4"});
    language.Child("ISOCountries").Call("Add", {"AT"});

    // The list put as "3,1" was then extended through the child object, which therefore edits the
    // record itself and not a copy.
    EXPECT_EQ(record->GetAllSubs(), "3,1,4");
    EXPECT_EQ(record->Charset, RUSSIAN_CHARSET);
    // Of the 6 that was put, which is 4 + 2, only the 2 is read back.
    EXPECT_EQ(language.Text("Options"), "2");
    // 3079 is 0x0C07: the first sublanguage, 3, shifted left by ten bits (3072) plus the primary
    // language 7.
    EXPECT_EQ(language.Text("Locale"), "3079");
    EXPECT_EQ(language.Text("GetBundleExtension"), "_de_AT");

    // The three sublanguages have the indexes 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(language.Text("GetSubId", {3}), "1000 TQoLanguage: List index out of bounds (3): 101");
    // The 5 is valid and precedes the failure, yet the list read next is the old one: a put that
    // fails changes nothing.
    EXPECT_EQ(language.Put("AllSubs", {"5,x"}).Exception, "1000 TQoLanguage: 'x' is not a valid integer value: 66");
    EXPECT_EQ(language.Text("AllSubs"), "3,1,4");
    EXPECT_EQ(language.Put("Sub", {1}).Code, kSetNotPermitted);
    // The name is found in the type library, or IdOf would have failed first; it is the object
    // that has no such member.
    EXPECT_EQ(language.Call("SubStrToSubId", {"1"}).Code, DISP_E_MEMBERNOTFOUND);
}

// The wrappers must keep their records alive by themselves once the dictionary is gone. For the
// list, the language wrapper that it came from is a temporary and is gone as well.
TEST(LanguageObject, OutlivesTheDictionaryAsDoItsListsAndCopies) {
    auto dictionary = std::make_unique<MemoryDictionary>();
    dictionary->Languages[2].SetAllSubs("2");
    dictionary->OpenIn(1);
    const ByName active = Wrap(dictionary->ActiveLanguageData());
    const ByName native = Wrap(dictionary->GetLanguage(0));
    const ByName subs = Wrap(dictionary->GetLanguage(2)).Child("Subs");
    const ByName copy = active.Child("Copy");
    dictionary.reset();

    // Writing to the copy must not reach the active language, whose native name is still "English"
    // below.
    copy.Put("NativeName", {"Changed"});
    EXPECT_EQ(copy.Text("EnglishName"), "English");
    EXPECT_EQ(active.Text("NativeName"), "English");
    EXPECT_EQ(native.Text("EnglishName"), "Native");
    EXPECT_EQ(subs.Text("Strings", {0}), "2");
}

// Both dictionaries translate "German" differently, so the answer tells which one was asked.
TEST(RecordObjects, TranslateTheirNamesThroughTheDictionaryThatTheyAreGiven) {
    MemoryDictionary first({LANG_FRENCH}, {{"German", "Allemand"}});
    MemoryDictionary second({LANG_SPANISH}, {{"German", "Aleman"}, {"Austria", "Austria!"}});
    first.OpenIn(1);
    second.OpenIn(1);
    const Variant control = MakeCom<HostObject>(0, &second);
    const Variant nothing = Variant::Object(nullptr);

    // Going through Copy shows that a copy still finds dictionaries by the function that its
    // original was given.
    const ByName language = Wrap(std::make_shared<TQoLanguage>(MakeLanguage(LANG_GERMAN))).Child("Copy");
    EXPECT_EQ(language.Text("GetDisplayName", {qodnTranslated, control}), "Aleman");
    // Without an object there is no dictionary to find, and the text comes from the one opened
    // first.
    EXPECT_EQ(language.Text("GetDisplayName", {qodnTranslated, nothing}), "Allemand");

    const ByName locale = Wrap(SystemLocale(0x0C07));
    // Language and country are looked up separately, both in the given dictionary, and then
    // joined.
    EXPECT_EQ(locale.Text("GetDisplayName", {qodnTranslated, control}), "Aleman (Austria!)");
    // The call succeeds with an empty text; it does not report an error.
    EXPECT_EQ(locale.Call("GetDisplayName", {qodnEnglish, nothing}).Code, S_OK);
    EXPECT_EQ(locale.Text("GetDisplayName", {qodnEnglish, nothing}), "");
}

using LocaleObject = FixedFormats;

TEST_F(LocaleObject, EditsItsRecordAndTheSharedTimeFormats) {
    const auto record = SystemLocale(0x0407);
    const ByName locale = Wrap(record);

    EXPECT_EQ(locale.Text("LongDayNames", {1}), "Montag");
    EXPECT_EQ(locale.Text("LongMonthNames", {12}), "Dezember");
    // Days count from 1 for Monday, so 7 is element 6 of the record's array.
    locale.Put("ShortDayNames", {7, "Last"});
    // An empty text becomes the null character, and of a longer one, such as the "-+" below, only
    // the first character is kept.
    locale.Put("ThousandSeparator", {""});
    locale.Put("DateSeparator", {"-+"});
    locale.Put("LongTimeFormat", {"hh.nn"});
    EXPECT_EQ(record->ShortDayNames[6], "Last");
    EXPECT_EQ(record->ThousandSeparator, '\0');
    EXPECT_EQ(locale.Text("DateSeparator"), "-");
    // The time format lands in the shared settings and not in the record.
    EXPECT_EQ(settings.LongTimeFormat, "hh.nn");
    EXPECT_EQ(locale.Text("ShortTimeFormat"), "h:mm AMPM");

    // Valid indexes start at 1, so 0 is refused for months, as is 8 for the seven days.
    EXPECT_EQ(locale.Call("ShortMonthNames", {0}).Code, DISP_E_BADINDEX);
    EXPECT_EQ(locale.Put("LongDayNames", {8, ""}).Code, DISP_E_BADINDEX);
    EXPECT_EQ(locale.Put("LangID", {9}).Code, kSetNotPermitted);
}

// Assign finds its source by the identity that the argument claims, not by the argument's own
// type. An unusable source is ignored without an error, hence the S_OK throughout.
TEST_F(LocaleObject, IsAssignedOnlyFromALiveLocaleObject) {
    const auto record = SystemLocale(0x0407);
    const TQoLocale before = *record;
    const ByName locale = Wrap(record);
    const ByName french = Wrap(SystemLocale(0x040C));
    const ByName language = Wrap(std::make_shared<TQoLanguage>());
    const auto identityOf = [](const ByName& object) { return OleVarToInt(object.Call("ObjectCookieID").Result); };

    const auto claimant = [](int identity) { return Variant(MakeCom<HostObject>(identity)); };
    // The wrapper is a temporary, so this identity belongs to no living object once the statement
    // ends.
    const int released = identityOf(Wrap(SystemLocale(0x0409)));
    // In turn: a released locale, a living object of the wrong kind, an arbitrary number, a null
    // object and a value that is no object.
    for (const Variant& source :
         {claimant(released), claimant(identityOf(language)), claimant(4), Variant::Object(nullptr), Variant("x")}) {
        EXPECT_EQ(locale.Call("Assign", {source}).Code, S_OK);
        EXPECT_EQ(*record, before);
    }

    // The host object holds no locale data; claiming the identity of the French wrapper is enough
    // to have that record copied.
    locale.Call("Assign", {claimant(identityOf(french))});
    EXPECT_EQ(record->EnglishCountryName, "France");
}

}  // namespace
}  // namespace lingotrove::test
