/*
 * Calls the members of a small object through IDispatch and checks how arguments, results and
 * errors are carried across. ParrotDispatch binds dispids to fields, lambdas, functions and
 * methods of the Parrot that it contains, and the tests reach them through the late-binding
 * helpers or through Invoke, which keeps the exception text as well. Where a refused call must
 * change nothing, the test reads the Parrot directly through Subject.
 */
#include "activex/automation/members.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "activex/automation/in_place_dispatch.h"
#include "activex/automation/invoke.h"
#include "activex/automation/late_binding.h"

namespace lingotrove::test {
namespace {

enum TMood : std::uint8_t { mdCalm, mdCross, mdSleepy };

// Position is value here: the three names cover 0 to 2, which is the range that a put to members 8
// and 9 is held to.
constexpr auto MemberNames(TMood) {
    return std::array{"mdCalm", "mdCross", "mdSleepy"};
}

struct Parrot {
    void SetMood(TMood mood) { Mood = mood; }

    std::string Say(std::string_view word, int times, std::optional<char> mark) const {
        return Name + ":" + std::string(word) + std::to_string(times) + mark.value_or('.');
    }

    std::string Name = "Polly";
    std::map<int, std::string> Words;
    TMood Mood = mdSleepy;
    std::uint8_t Age = 7;
    short Weight = 300;
};

int Twice(int number) {
    return 2 * number;
}

class ParrotDispatch final : public TInPlaceDispatch {
public:
    ParrotDispatch() : TInPlaceDispatch("Parrot", {}, IID_NULL) {}

    Parrot& Subject() { return m_parrot; }

    const MemberTable& Members() const override {
        // Built at the first call and shared by all ParrotDispatch objects, so an entry must reach
        // its parrot through its argument and not through a captured pointer.
        static const MemberTable table = TInPlaceDispatch::Members().With<ParrotDispatch>({
            Property(1, &Parrot::Name),
            Property(
                2, [](Parrot& parrot, int index) { return parrot.Words[index]; },
                [](Parrot& parrot, int index, const std::string& word) { parrot.Words[index] = word; }),
            ReadOnly(3, &TInPlaceDispatch::ObjectCookieID),
            Method(4, &Parrot::Say),
            Method(5, [] { throw Exception("No crackers"); }),
            Method(6, [](ByRef<int> number) { number.Set(Twice(number.Get())); }),
            Method(7, &Twice),
            Property(8, &Parrot::Mood),
            Property(9, &Parrot::Mood, &Parrot::SetMood),
            Property(10, &Parrot::Age),
            Property(11, &Parrot::Weight),
            Method(12, [](Parrot& parrot, TMood mood) { return static_cast<int>(mood) + parrot.Age; }),
            Method(-552,
                   [](ParrotDispatch& self) {
                       // Gives up the reference that the caller owns, possibly the last, and the
                       // next line still reads the parrot. That holds only while the code that
                       // runs the member keeps a reference of its own until the member returns.
                       self.Release();
                       return self.Subject().Name;
                   }),
        });
        return table;
    }

private:
    Parrot m_parrot;
};

TEST(Members, GetTextsOfAnyLengthAndTypeWhole) {
    const auto parrot = MakeCom<ParrotDispatch>();
    // 255, 256 and 257 lie on both sides of what a length of one byte can hold, and 0 and 5000 are
    // the empty and the long extreme.
    for (const std::size_t length : {0, 1, 255, 256, 257, 5000}) {
        const std::string word(length, 'a');
        EXPECT_EQ(DispGet<std::string>(parrot.Get(), 4, {word, 2}), "Polly:" + word + "2.");
    }
    EXPECT_EQ(DispGet<std::string>(parrot.Get(), 4, {8, 2}), "Polly:82.");
}

TEST(MembersCp1251, GetAHostsTextAsCloselyAsTheCodePageCanWriteIt) {
    // A narrow no-break space, as Russian typography writes before a unit, is the code page's no-break space.
    const std::wstring word = L"\u0418\u0442\u043E\u0433\u043E\u202F:";
    const std::string written = "\xC8\xF2\xEE\xE3\xEE\xA0:";
    // One word is 7 characters and 300 words are 2100, so both a short and a long text go through
    // the conversion.
    for (const std::size_t length : {1, 300}) {
        std::wstring words;
        std::string expected;
        for (std::size_t i = 0; i < length; ++i) {
            words += word;
            expected += written;
        }
        const auto parrot = MakeCom<ParrotDispatch>();
        EXPECT_EQ(DispGet<std::string>(parrot.Get(), 4, {std::wstring_view(words), 1}), "Polly:" + expected + "1.");
        EXPECT_EQ(DispInvokePut(parrot.Get(), 1, {std::wstring_view(words)}), S_OK);
        EXPECT_EQ(DispGet<std::string>(parrot.Get(), 1), expected);
    }
}

TEST(Members, ReadAndWritePropertiesAndRunMethods) {
    const auto parrot = MakeCom<ParrotDispatch>();

    EXPECT_EQ(DispInvokePut(parrot.Get(), 1, {"Flint"}), S_OK);
    EXPECT_EQ(DispInvokePut(parrot.Get(), 2, {7, "gold"}), S_OK);
    EXPECT_EQ(DispGet<std::string>(parrot.Get(), 2, {"7"}), "gold");
    EXPECT_EQ(DispGet<std::string>(parrot.Get(), 4, {"eight", 2}), "Flint:eight2.");
    EXPECT_EQ(DispGet<std::string>(parrot.Get(), 4, {"eight", 2, Variant::Missing()}), "Flint:eight2.");
    // Named arguments come last and their names run backwards: "!" belongs to parameter 2 and 3 to
    // parameter 1, which leaves "eight" as the positional first one.
    EXPECT_EQ(Invoke(*parrot.Get(), 4, DISPATCH_METHOD, {"eight", 3, "!"}, {2, 1}).Text(), "Flint:eight3!");
    EXPECT_EQ(DispGet<int>(parrot.Get(), 7, {21}), 42);
    EXPECT_EQ(DispGet<int>(parrot.Get(), 1), std::nullopt);

    // Member 6 reads 4 through the reference and writes 8 back into this variable.
    Variant number = 4;
    EXPECT_EQ(DispCall(parrot.Get(), 6, {number.Reference()}), S_OK);
    EXPECT_EQ(number.lVal, 8);
}

TEST(Members, RefuseCallsThatDoNotFit) {
    // Member 4 takes a word, a count and an optional mark. Naming only the mark leaves the count
    // open, which is not optional, and naming the second argument 0 fills the word twice. For
    // member 7, one name with no argument at all does not add up.
    const struct {
        DISPID id;
        WORD flags;
        std::vector<Variant> arguments;
        std::vector<DISPID> names;
        HRESULT expected;
    } cases[] = {
        {1, 0, {}, {}, E_FAIL},
        {99, DISPATCH_METHOD, {}, {}, DISP_E_MEMBERNOTFOUND},
        {1, DISPATCH_PROPERTYPUT, {}, {}, DISP_E_BADPARAMCOUNT},
        {1, DISPATCH_PROPERTYGET, {1}, {}, DISP_E_BADPARAMCOUNT},
        {2, DISPATCH_PROPERTYPUT, {"x"}, {DISPID_PROPERTYPUT}, DISP_E_BADPARAMCOUNT},
        {3, DISPATCH_PROPERTYPUT, {1}, {DISPID_PROPERTYPUT}, kSetNotPermitted},
        {7, DISPATCH_PROPERTYPUTREF, {1}, {DISPID_PROPERTYPUT}, kSetNotPermitted},
        {4, DISPATCH_METHOD, {"x"}, {}, DISP_E_BADPARAMCOUNT},
        {4, DISPATCH_METHOD, {"x", "!"}, {2}, DISP_E_PARAMNOTOPTIONAL},
        {4, DISPATCH_METHOD, {"x", 1}, {0}, DISP_E_PARAMNOTFOUND},
        {7, DISPATCH_METHOD, {}, {0}, E_INVALIDARG},
    };
    const auto parrot = MakeCom<ParrotDispatch>();
    for (const auto& [id, flags, arguments, names, expected] : cases) {
        EXPECT_EQ(Invoke(*parrot.Get(), id, flags, arguments, names).Code, expected) << id << " " << flags;
    }
    EXPECT_EQ(parrot->Invoke(1, IID_IUnknown, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(DispCall(nullptr, 1), E_FAIL);
}

TEST(Members, RefuseAPutOutsideItsEnumerationOrItsTypeAndKeepTheValue) {
    const auto parrot = MakeCom<ParrotDispatch>();
    // Reads the fields themselves, so a value that was stored wrongly cannot be hidden by the way
    // back through the object.
    const auto values = [&] {
        const Parrot& subject = parrot->Subject();
        return std::tuple(int{subject.Mood}, int{subject.Age}, int{subject.Weight});
    };
    // Cut down to a byte, 258 would be 2 and 257 would be 1, both valid moods, so the range has to
    // be checked on the whole number before it is narrowed. 32768 and -32769 lie one step outside
    // a short.
    for (const auto& [id, value] : {std::pair{8, 3},
                                    {8, 256},
                                    {8, 258},
                                    {8, -1},
                                    {9, 3},
                                    {9, 257},
                                    {10, 256},
                                    {10, -1},
                                    {11, 32768},
                                    {11, -32769}}) {
        const auto before = values();
        const Answer answer = Invoke(*parrot.Get(), id, DISPATCH_PROPERTYPUT, {value}, {DISPID_PROPERTYPUT});
        EXPECT_EQ(std::tuple(answer.Code, answer.ExceptionResult, answer.Exception),
                  std::tuple(DISP_E_EXCEPTION, kInvalidPropertyValue, "0 Parrot: Invalid property value"))
            << id << " " << value;
        EXPECT_EQ(values(), before) << id << " " << value;
    }
    // With no EXCEPINFO to hold the scode, that code itself becomes the result in place of
    // DISP_E_EXCEPTION.
    Variant wrong = 5;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put{&wrong, &named, 1, 1};
    EXPECT_EQ(parrot->Invoke(8, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr),
              kInvalidPropertyValue)
        << "without room for exception information";
    // The edges of the ranges are accepted, and the text "2" counts as a number. Member 9 then
    // overwrites the mood that member 8 stored, which is why the mood ends as 0.
    EXPECT_EQ(DispInvokePut(parrot.Get(), 8, {"2"}), S_OK);
    EXPECT_EQ(DispInvokePut(parrot.Get(), 9, {0}), S_OK);
    EXPECT_EQ(DispInvokePut(parrot.Get(), 10, {255}), S_OK);
    EXPECT_EQ(DispInvokePut(parrot.Get(), 11, {-32768}), S_OK);
    EXPECT_EQ(values(), std::tuple(0, 255, -32768));
    EXPECT_EQ(DispGet<int>(parrot.Get(), 8), 0);
    EXPECT_EQ(DispGet<int>(parrot.Get(), 12, {2}), 257) << "the arguments of a method are not a put's value";
}

TEST(Members, ReportAnExceptionWithTheObjectsNameAndTheDispid) {
    const auto parrot = MakeCom<ParrotDispatch>();
    EXPECT_EQ(Invoke(*parrot.Get(), 5, DISPATCH_METHOD).Exception, "1000 Parrot: No crackers: 5");
    EXPECT_EQ(Invoke(*parrot.Get(), 7, DISPATCH_METHOD, {"x"}).Exception,
              "1000 Parrot: Invalid variant type conversion: 7");
    // Here a missing EXCEPINFO leaves plain E_FAIL, unlike the refused put, whose own code comes
    // through.
    EXPECT_EQ(parrot->Invoke(5, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr), E_FAIL);
}

TEST(Members, KeepTheirObjectAndTheLibraryAliveUntilTheyReturn) {
    // Detach leaves one reference that no ComPtr will release. Member -552 releases it from inside
    // the call, so the pointer must not be used after that Invoke.
    IDispatch* const parrot = MakeCom<ParrotDispatch>().Detach();
    EXPECT_TRUE(ModuleLock::AnyHeld());
    EXPECT_EQ(Invoke(*parrot, -552, DISPATCH_METHOD).Text(), "Polly");
    EXPECT_FALSE(ModuleLock::AnyHeld());
}

}  // namespace
}  // namespace lingotrove::test
