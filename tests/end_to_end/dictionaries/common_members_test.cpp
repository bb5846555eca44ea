#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "end_to_end/dictionaries/fixtures.h"
#include "end_to_end/scripts.h"
#include "support/gui.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

constexpr auto kSetNotPermitted = static_cast<HRESULT>(0x800A0183);

/// What a host learns of a value that a property cannot take: what containers say, error 380.
const auto kRefusal =
    std::tuple(DISP_E_EXCEPTION, static_cast<HRESULT>(0x800A017C), 0, std::string("Invalid property value"));

auto RefusalOf(const std::function<void()>& put) {
    const ComError error = FailureOf(put);
    return std::tuple(error.Result, error.ExceptionResult, error.Code, std::string(error.what()));
}

/// The strings of a list, each with its integer.
std::vector<std::string> EntriesOf(const Value& list) {
    std::vector<std::string> entries;
    for (int index = 0; index < list.Get("Count").Int(); ++index) {
        entries.push_back(list.Get("Strings", index).Text() + '=' + list.Get("Objects", index).Text());
    }
    return entries;
}

class DictionaryControl : public testing::Test {
protected:
    DictionaryControl() {
        dictionary.Put("FileName", WriteSampleLxd(folder));
        dictionary.Put("Language", 2);
        dictionary.Call("Open");
    }

    TemporaryFolder folder;
    Form form{"frmShop"};
    ActiveXControl& dictionary = form.Embed("QoBinaryDictionary.Ctrl", "Dictionary");
};

TEST_F(DictionaryControl, LooksTextsUpAndComparesThem) {
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Öffnen");
    EXPECT_EQ(dictionary.Call("TranslateContext", "Open", "frmShop", "lblState"), "Offen");
    EXPECT_EQ(dictionary.Call("TranslateContext", "Open", "lblState", "frmShop"), "Öffnen");
    EXPECT_EQ(dictionary.Call("DoesContextTranslationExist", "Open", "frmShop", "lblState"), true);
    EXPECT_EQ(dictionary.Call("DoesTranslationExist", "Shut"), false);
    EXPECT_EQ(dictionary.Call("ContextType"), 3);
    EXPECT_EQ(dictionary.Call("ContextCode"), 1);

    dictionary.Put("MissingTranslation", 2);
    EXPECT_EQ(dictionary.Call("Translate", "Shut"), "@Shut@");

    EXPECT_EQ(dictionary.Call("CompareStr", "a", "A"), -1);
    EXPECT_EQ(dictionary.Call("CompareText", "a", "A"), 0);

    Extender& button = form.Add("CommandButton", "cmdOpen", "Open", {.Width = 10});
    dictionary.Call("TranslateWindow", HandleToLong(button.Window()), "", true);
    EXPECT_EQ(TextOf(button.Window()), "\326ffnen");
    EXPECT_GT(BoundsOf(button.Window()).right, 10);
}

TEST_F(DictionaryControl, ChangesLanguageAndLocaleAndTellsTheHost) {
    std::string events;
    dictionary.On("OnLanguageChange", [&] { events += "language "; }).On("OnLocaleChange", [&] {
        events += "locale ";
    });
    const auto state = [&] {
        return std::tuple(dictionary.Call("ActiveLanguage").Int(), dictionary.Get("Locale").Int(),
                          std::exchange(events, {}));
    };

    dictionary.Put("Language", 1);
    EXPECT_EQ(state(), std::tuple(1, kFinnish, "language locale "));
    dictionary.Put("Locale", kAustrian);
    EXPECT_EQ(state(), std::tuple(1, kAustrian, "locale "));
    EXPECT_EQ(dictionary.Call("LanguageLocale"), kFinnish);
    EXPECT_EQ(dictionary.Get("PrimaryLanguage"), LANG_GERMAN);
    EXPECT_EQ(dictionary.Get("SubLanguage"), SUBLANG_GERMAN_AUSTRIAN);
    dictionary.Call("SynchronizeLanguage");
    EXPECT_EQ(state(), std::tuple(2, kAustrian, "language "));
    dictionary.Call("SynchronizeLocale");
    EXPECT_EQ(state(), std::tuple(2, kGerman, "locale "));

    EXPECT_EQ(dictionary.Call("LocaleToLanguage", 0x0807), 3);
    EXPECT_EQ(dictionary.Call("DefaultLanguage"), 1);
    EXPECT_EQ(dictionary.Call("NativeLocale"), LANG_ENGLISH);
    EXPECT_EQ(dictionary.Call("IsEMUMember", kFinnish), true);
    EXPECT_EQ(dictionary.Call("IsEMUMember", 0x0807), false);
}

TEST_F(DictionaryControl, ListsLanguagesAndLocales) {
    EXPECT_THAT(EntriesOf(dictionary.Call("GetPrimaryLanguages", true)),
                ElementsAre("Native=0", "suomi=11", "Deutsch=7"));
    EXPECT_THAT(EntriesOf(dictionary.Call("GetSubLanguages", dictionary.Call("LanguageData"), false)),
                ElementsAre("Germany=1031", "Austria=3079"));

    EXPECT_EQ(dictionary.Call("LocaleCount"), 1);
    EXPECT_EQ(dictionary.Call("IsLocaleSupported", kCustomLocale), true);
    EXPECT_EQ(dictionary.Call("GetLocaleDataById", kCustomLocale).Get("CurrencyString"), "Taler");
    EXPECT_EQ(dictionary.Call("GetLocaleDataById", 0x7BFE).Type(), VT_EMPTY);

    const Value ids = dictionary.Call("GetLocaleIds");
    const Value locales = dictionary.Call("GetLocales");
    const int last = ids.Get("Count").Int() - 1;
    EXPECT_EQ(ids.Get("Items", last), kCustomLocale);
    const Value custom = locales.Get("Items", last);

    const Value names = dictionary.Call("GetPrimaryLanguages", false);
    for (const Value& argument : {ids, locales, names, Value(form), Value::Nothing(), Value(5)}) {
        dictionary.Call("FreeList", argument);
    }
    EXPECT_EQ(ids.Get("Count"), 0);
    EXPECT_EQ(locales.Get("Count"), 0);
    EXPECT_EQ(names.Get("Count"), 3);
    EXPECT_EQ(custom.Get("CurrencyString"), "Taler");
}

TEST_F(DictionaryControl, HandsOutObjectsThatOutliveEachOtherAndTheControl) {
    const Value finnish = dictionary.Call("Languages", 1);
    const Value swiss = dictionary.Call("Languages", 3);
    const Value subs = dictionary.Call("LanguageData").Get("Subs");
    const Value active = dictionary.Call("LocaleData");
    const Value custom = dictionary.Call("Locales", 0);
    const Value names = dictionary.Call("GetPrimaryLanguages", false);
    const Value extender = dictionary;

    dictionary.Put("Language", 1);
    form.Unload(dictionary);

    EXPECT_EQ(finnish.Get("NativeName"), "suomi");
    EXPECT_EQ(swiss.Get("NativeName"), "Schwyz");
    EXPECT_EQ(subs.Get("Strings", 1), "3");
    EXPECT_EQ(active.Get("EnglishCountryName"), "Germany");
    EXPECT_EQ(custom.Get("CurrencyString"), "Taler");
    EXPECT_EQ(names.Get("Strings", 2), "German");
    EXPECT_EQ(finnish.Call("GetDisplayName", 2, extender), "Finnish");
}

TEST_F(DictionaryControl, ShowsItsTranslatorsAsTheHostKnowsThem) {
    ActiveXControl& translator = form.Embed("QoTranslator.Ctrl", "Translator");
    translator.Call("Translate");

    EXPECT_EQ(dictionary.Call("TranslatorCount"), 1);
    EXPECT_EQ(dictionary.Call("Translators", 0), translator);
    EXPECT_THAT(MessageOf([&] { dictionary.Call("Translators", 1); }), testing::EndsWith("(1): 36"));

    dictionary.Call("Close");
    EXPECT_EQ(dictionary.Call("IsOpen"), false);
    EXPECT_EQ(dictionary.Call("TranslatorCount"), 0);
}

TEST_F(DictionaryControl, RefusesWrongCalls) {
    const ComError error = FailureOf([&] { dictionary.Call("Languages", 99); });
    EXPECT_EQ(std::tuple(std::string(error.what()), error.Code, error.Source),
              std::tuple("Out of language range: 34", 1000, "Lingotrove QoBinaryDictionary"));
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Locales", -1); }), "Out of locale range: 38");
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Format"); }), "Obsolete operation: 199");

    EXPECT_EQ(FailureOf([&] { dictionary.Put("LanguageData", 1); }).Result, kSetNotPermitted);
    EXPECT_EQ(FailureOf([&] { dictionary.Call("TranslateContext", "Open"); }).Result, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(FailureOf([&] { dictionary.Get(53); }).Result, DISP_E_MEMBERNOTFOUND);

    const auto impostor = Make<Scriptable>();
    impostor->Field("ObjectCookieID", 0x1234);
    for (const Value& noLanguage :
         {Value(impostor), dictionary.Call("LocaleData"), Value::Nothing(), Value("German")}) {
        EXPECT_EQ(FailureOf([&] { dictionary.Call("GetSubLanguages", noLanguage, false); }).Result,
                  DISP_E_TYPEMISMATCH);
    }
}

TEST(EnumerationProperties, RefuseAValueOutsideTheEnumerationOnEveryControlAndKeepTheirOwn) {
    const std::vector<std::pair<std::string, int>> common{
        {"Binding", 2}, {"CheckLevel", 2}, {"MissingTranslation", 3}, {"Euro", 2}};
    const std::map<std::string, std::vector<std::pair<std::string, int>>> controls{
        {"QoFileDictionary.Ctrl", {{"Storage", 2}}},
        {"QoBinaryDictionary.Ctrl", {{"Storage", 2}}},
        {"QoUserDictionary.Ctrl", {}},
        {"QoDBDictionary.Ctrl", {}},
        {"QoServerDictionary.Ctrl", {}},
        {"QoODBCDictionary.Ctrl", {}},
        {"QoTestDictionary.Ctrl", {{"TestType", 2}}},
        {"QoTranslator.Ctrl", {{"NativeLayout", 1}}},
    };
    for (const auto& [progId, own] : controls) {
        Form form("frmShop");
        ActiveXControl& control = form.Embed(progId, "Control");
        auto properties = own;
        if (progId != "QoTranslator.Ctrl") {
            properties.insert(properties.end(), common.begin(), common.end());
        }
        for (const auto& [name, last] : properties) {
            const Value kept = control.Get(name);
            for (const int wrong : {last + 1, 256, 256 + last, -1}) {
                EXPECT_EQ(RefusalOf([&] { control.Put(name, wrong); }), kRefusal)
                    << progId << " " << name << " " << wrong;
                EXPECT_EQ(control.Get(name), kept) << progId << " " << name << " " << wrong;
            }
            control.Put(name, last);
            EXPECT_EQ(control.Get(name), last) << progId << " " << name;
        }
    }

    // A locale record may hold any calendar of the system, but no more than a byte.
    Form form("frmShop");
    const Value locale = form.Embed("QoUserDictionary.Ctrl", "Dictionary").Call("GetLocaleDataById", 0x0409);
    for (const auto& [name, last] : std::vector<std::pair<std::string, int>>{{"CurrencyFormat", 3},
                                                                             {"NegCurrFormat", 15},
                                                                             {"TimeFormat", 1},
                                                                             {"TimeMarkPosition", 1},
                                                                             {"MeasurementSystem", 1},
                                                                             {"CalendarType", 255},
                                                                             {"FirstDayOfWeek", 6},
                                                                             {"FirstWeekOfYear", 2}}) {
        const Value kept = locale.Get(name);
        EXPECT_EQ(RefusalOf([&] { locale.Put(name, last + 1); }), kRefusal) << name;
        EXPECT_EQ(locale.Get(name), kept) << name;
        locale.Put(name, last);
        EXPECT_EQ(locale.Get(name), last) << name;
    }
}

/// Every one-character property refuses a character that the code page writes in two bytes or lacks, and keeps its
/// value; `own` is a character of one byte in the code page, which every one of them takes.
void ExpectOneCharacterPropertiesToTakeOneByte(const char* own) {
    Form form("frmShop");
    ActiveXControl& dictionary = form.Embed("QoTestDictionary.Ctrl", "Dictionary");
    const Value format = dictionary.Call("QoFormat");
    const Value locale = dictionary.Call("GetLocaleDataById", 0x0409);
    const std::vector<const char*> separators{"ThousandSeparator", "DecimalSeparator", "DateSeparator",
                                              "TimeSeparator"};
    const std::vector<std::pair<const LateBound*, std::vector<const char*>>> properties{
        {&format, separators}, {&locale, separators}, {&dictionary, {"ReplaceChar", "ExpandChar", "LastChar"}}};
    const auto written = [&] {
        return format.Call("FormatFloat", "#,##0.00", 1234.5).Text() + " " +
               format.Call("DateTimeToStr", Value::Date(45000.5)).Text();
    };
    const std::string before = written();
    const std::string why = " does not fit in one byte of code page " + std::to_string(::GetACP());

    for (const auto& [object, names] : properties) {
        for (const char* name : names) {
            const Value kept = object->Get(name);
            // An ideographic comma, a Cyrillic letter and a face beyond the 16-bit range.
            for (const auto& [wrong, code] :
                 {std::pair{"\xE3\x80\x81", "U+3001"}, {"\xD0\x96,", "U+0416"}, {"\xF0\x9F\x98\x80", "U+1F600"}}) {
                EXPECT_EQ(RefusalOf([&] { object->Put(name, wrong); }),
                          std::tuple(DISP_E_EXCEPTION, static_cast<HRESULT>(0x800A017C), 0,
                                     "The character " + std::string(code) + why))
                    << name << " " << code;
                EXPECT_EQ(object->Get(name), kept) << name << " " << code;
            }
        }
    }
    EXPECT_EQ(written(), before);
    EXPECT_THAT(before, testing::StartsWith("1,234.50 "));

    const std::vector<std::pair<const LateBound*, std::vector<const char*>>> required{
        {&format, {"DecimalSeparator", "DateSeparator", "TimeSeparator"}},
        {&locale, {"DecimalSeparator", "DateSeparator", "TimeSeparator"}},
        {&dictionary, {"ExpandChar", "LastChar"}}};
    for (const auto& [object, names] : required) {
        for (const char* name : names) {
            const Value kept = object->Get(name);
            EXPECT_EQ(RefusalOf([&] { object->Put(name, ""); }),
                      std::tuple(DISP_E_EXCEPTION, static_cast<HRESULT>(0x800A017C), 0,
                                 std::string(name) + " cannot be empty"))
                << name;
            EXPECT_EQ(object->Get(name), kept) << name;
        }
    }
    EXPECT_EQ(written(), before);
    format.Put("ThousandSeparator", "");
    EXPECT_EQ(format.Call("FormatFloat", "#,##0.00", 1234.5).Text(), "1234.50");

    for (const auto& [object, names] : properties) {
        for (const char* name : names) {
            object->Put(name, std::string(own) + "x");
            EXPECT_EQ(object->Get(name).Text(), own) << name;
        }
    }
}

TEST(OneCharacterProperties, TakeOnlyACharacterOfOneByte) {
    ExpectOneCharacterPropertiesToTakeOneByte("\xC3\xA9");
}

TEST(OneCharacterPropertiesCp932, TakeOnlyACharacterOfOneByte) {
    ExpectOneCharacterPropertiesToTakeOneByte("\xEF\xBD\xA1");
}

class FileDictionaryControl : public testing::Test {
protected:
    FileDictionaryControl() {
        dictionary.Put("LanguageFileName", folder.Write("languages.txt",
                                                        "Native\tNative\t0\t\t0\t\t\t\t\t1252\n"
                                                        "French\tFran\xE7\x61is\t12\t\t1\t\t\t\t\t1252\n"
                                                        "German\tDeutsch\t7\t\t1\t\t\t\t\t1252\n"
                                                        "Russian\tRusskij\t25\t\t1\t\t\t\t\t1251\n"));
        dictionary.Put("FileName", texts);
        dictionary.Put("Language", 1);
        dictionary.Call("Open");
        dictionary.On("OnLanguageChange", [&] { events += "language "; }).On("OnLocaleChange", [&] {
            events += "locale ";
        });
    }

    /// What the host sees of the language and locale in effect.
    auto State() {
        return std::tuple(dictionary.Get("Language").Int(), dictionary.Call("ActiveLanguage").Int(),
                          dictionary.Call("LanguageData").Get("EnglishName").Text(),
                          dictionary.Call("LanguageLocale").Int(), dictionary.Get("Locale").Int(),
                          dictionary.Call("LocaleData").Get("CurrencyString").Text(),
                          dictionary.Call("Translate", "Open").Text(), ::GetThreadLocale());
    }

    TemporaryFolder folder;
    const std::string texts = folder.Write("texts.txt", "Open\tOuvrir\tOeffnen\tOtkryt\n");
    Form form{"frmShop"};
    ActiveXControl& dictionary = form.Embed("QoFileDictionary.Ctrl", "Dictionary");
    std::string events;
};

TEST_F(FileDictionaryControl, ALanguageWhoseTextsAreAwayForAMomentChangesNothingAndIsTriedAgain) {
    const auto before = State();
    ASSERT_EQ(std::get<6>(before), "Ouvrir");
    const std::string away = folder.PathOf("away.txt");
    ASSERT_TRUE(::MoveFileA(texts.c_str(), away.c_str()));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(MessageOf([&] { dictionary.Put("Language", 2); }),
                  "Translation file \"" + texts + "\" not found: 25");
        EXPECT_EQ(State(), before) << "attempt " << attempt;
    }
    ASSERT_TRUE(::MoveFileA(away.c_str(), texts.c_str()));
    EXPECT_EQ(events, "");
    dictionary.Put("Language", 2);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Oeffnen");
    EXPECT_EQ(events, "language locale ");
}

TEST_F(FileDictionaryControl, ARefusedOpenLeavesWhatTheLastOpenLeft) {
    dictionary.Call("Close");
    const auto before = State();
    dictionary.Put("Language", 3);
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Open"); }), "Russian is not supported by the code page: 46");
    EXPECT_EQ(dictionary.Call("IsOpen"), false);
    EXPECT_EQ(State(),
              std::tuple_cat(std::tuple(3), std::apply([](int, auto... rest) { return std::tuple(rest...); }, before)));
    dictionary.Put("Euro", 2);
    EXPECT_EQ(dictionary.Call("QoFormat").Get("CurrencyString"), std::get<5>(before));
    EXPECT_EQ(events, "");
}

TEST_F(FileDictionaryControl, APutTakesEffectWheneverSomethingElseIsInEffect) {
    constexpr int kFrench = 0x040C;
    constexpr int kItalian = 0x0410;
    const auto inEffect = [&] {
        return std::tuple(dictionary.Call("ActiveLanguage").Int(), dictionary.Call("LocaleData").Get("locale").Int(),
                          dictionary.Get("locale").Int(), dictionary.Call("Translate", "Open").Text(),
                          static_cast<int>(::GetThreadLocale()));
    };
    const auto heard = [&] { return std::exchange(events, {}); };

    // The locale follows the language, which has moved it since the locale was set.
    dictionary.Put("locale", kItalian);
    dictionary.Put("Language", 2);
    ASSERT_EQ(inEffect(), std::tuple(2, kGerman, kGerman, "Oeffnen", kGerman));
    heard();
    dictionary.Put("locale", kItalian);
    EXPECT_EQ(inEffect(), std::tuple(2, kItalian, kItalian, "Oeffnen", kItalian));
    EXPECT_EQ(heard(), "locale ");

    // The language follows the locale, which has moved it since the language was set.
    dictionary.Put("Binding", 2);
    dictionary.Put("locale", kFrench);
    EXPECT_EQ(inEffect(), std::tuple(1, kFrench, kFrench, "Ouvrir", kFrench));
    EXPECT_EQ(heard(), "language locale ");
    dictionary.Put("Language", 2);
    EXPECT_EQ(inEffect(), std::tuple(2, kFrench, kFrench, "Oeffnen", kFrench));
    EXPECT_EQ(heard(), "language ");
    dictionary.Call("SynchronizeLanguage");
    EXPECT_EQ(heard(), "language ");
    dictionary.Put("Language", 2);
    EXPECT_EQ(inEffect(), std::tuple(2, kFrench, kFrench, "Oeffnen", kFrench));
    EXPECT_EQ(heard(), "language ");

    dictionary.Put("Binding", 0);
    for (const auto& [name, value] : {std::pair{"Language", 2}, {"locale", kFrench}, {"SubLanguage", 1}}) {
        dictionary.Put(name, value);
        EXPECT_EQ(heard(), "") << name << " in effect already";
    }
}

TEST_F(FileDictionaryControl, RefusesALocaleThatNobodyKnowsOrWithoutAnAnsiCodePageAndPartsOutsideTheirBits) {
    const auto before = State();
    const Value format = dictionary.Call("QoFormat");
    const auto amounts = [&] {
        return std::tuple(format.Call("FormatFloat", "#,##0.00", 1234.5).Text(),
                          format.Call("CurrencyToStr", 1234.5).Text());
    };
    const auto amountsBefore = amounts();
    for (const int level : {0, 1, 2}) {
        dictionary.Put("CheckLevel", level);
        EXPECT_EQ(MessageOf([&] { dictionary.Put("Locale", 0x12345); }),
                  "The locale 74565 (0x12345) is known neither to the dictionary nor to the system: 26");
        EXPECT_EQ(MessageOf([&] { dictionary.Put("Locale", -1); }),
                  "The locale -1 (0xFFFFFFFF) is known neither to the dictionary nor to the system: 26");
        for (const auto& [id, hex] :
             {std::pair{0x0439, "1081 (0x0439)"}, {0x0437, "1079 (0x0437)"}, {0x042B, "1067 (0x042B)"}}) {
            EXPECT_EQ(MessageOf([&] { dictionary.Put("Locale", id); }),
                      std::string("The locale ") + hex + " has no ANSI code page: 26");
        }
        EXPECT_EQ(MessageOf([&] { dictionary.Put("PrimaryLanguage", LANG_HINDI); }),
                  "The locale 1081 (0x0439) has no ANSI code page: 32");
        EXPECT_EQ(MessageOf([&] { dictionary.Put("SubLanguage", 64); }), "Sub-language 64 is out of range: 33");
        EXPECT_EQ(MessageOf([&] { dictionary.Put("PrimaryLanguage", 1024); }),
                  "Primary language 1024 is out of range: 32");
        EXPECT_EQ(State(), before) << level;
        EXPECT_EQ(amounts(), amountsBefore) << level;
    }
    EXPECT_EQ(events, "");
}

TEST_F(DictionaryControl, ServesAScript) {
    const std::string output = RunScript(R"(
        Set dictionary = CreateObject("QoBinaryDictionary.Ctrl")
        WScript.Echo CStr(dictionary.CanBeOpened), dictionary.Options
        dictionary.FileName = WScript.Arguments(0)
        dictionary.Language = 1
        dictionary.Open
        WScript.Echo dictionary.Translate("Open"), dictionary.LanguageCount

        Set german = dictionary.Languages(2)
        Set countries = dictionary.GetSubLanguages(german, False)
        dictionary.SetTimeFormats 0, 1, False, shortTime, longTime
        WScript.Echo shortTime & "|" & longTime

        On Error Resume Next
        dictionary.Language = 9
        WScript.Echo Err.Description
        Err.Clear
        dictionary.CheckLevel = 256
        WScript.Echo Err.Number, Err.Description, dictionary.CheckLevel

        Set dictionary = Nothing
        WScript.Echo german.NativeName, countries.Strings(1)
    )",
                                         '"' + folder.PathOf("sample.lxd") + '"');
    EXPECT_EQ(output,
              "False 15\nAvaa 4\nAMPM h:mm|AMPM h:mm:ss\nLanguage index 9 is out of range: 25\n"
              "380 Invalid property value 2\nDeutsch Austria\n");
}

/// 14 March 2025 as the system writes it by a pattern.
std::string SystemDate(LCID id, const wchar_t* pattern) {
    const SYSTEMTIME time{2025, 3, 0, 14, 0, 0, 0, 0};
    wchar_t text[64] = {};
    ::GetDateFormatW(id, 0, &time, pattern, text, 64);
    char bytes[128] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof(bytes), nullptr, nullptr);
    return bytes;
}

TEST(DictionaryDatesCp1251, NameTheMonthBesideADayAsTheSystemDoesWhereTheLocaleIsTheSystems) {
    constexpr DATE kFourteenthOfMarch = 45730;
    constexpr int kRussian = 0x0419;
    constexpr int kUkrainian = 0x0422;
    const TemporaryFolder folder;
    Form form{"frmShop"};
    ActiveXControl& dictionary = form.Embed("QoBinaryDictionary.Ctrl", "Dictionary");
    dictionary.Put("FileName",
                   folder.Write("russian.lxd", LxdBuilder::Build({
                                                   .Languages = {{0, 0, 1251, L"Native"}, {25, 1, 1251, L"Russian"}},
                                                   .Locales = {{25, 1, 1251}},
                                               })));
    dictionary.Put("Language", 1);
    dictionary.Call("Open");
    const Value format = dictionary.Call("QoFormat");
    const auto write = [&](const char* pattern) {
        return format.Call("FormatDateTime", pattern, Value::Date(kFourteenthOfMarch)).Text();
    };

    // The dictionary's own Russian locale has one set of names.
    EXPECT_EQ(dictionary.Get("Locale"), kRussian);
    EXPECT_EQ(write("d MMMM yyyy"), "14 Month3 2025");

    dictionary.Put("Locale", kUkrainian);
    EXPECT_EQ(write("d MMMM yyyy"), SystemDate(kUkrainian, L"d MMMM yyyy"));
    EXPECT_EQ(write("yyyy, d. MMMM"), SystemDate(kUkrainian, L"yyyy, d. MMMM"));
    EXPECT_NE(write("d MMMM yyyy"), "14 " + write("MMMM yyyy"));
    EXPECT_EQ(write("MMMM yyyy"), SystemDate(kUkrainian, L"MMMM") + " 2025");
    EXPECT_EQ(format.Get("LongMonthNames", 3).Text(), SystemDate(kUkrainian, L"MMMM"));
    EXPECT_EQ(dictionary.Call("LocaleData").Get("LongMonthNames", 3).Text(), SystemDate(kUkrainian, L"MMMM"));

    // A name that the host gives is written as it is.
    format.Put("LongMonthNames", 3, "Berezen");
    EXPECT_EQ(write("d MMMM yyyy"), "14 Berezen 2025");
}

}  // namespace
}  // namespace lingotrove::test
