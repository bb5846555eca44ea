/*
 * Checks Scriptable objects, whose members are lambdas called by name through COM dispatch, and
 * the Value type that carries arguments and results. Errors thrown in a member have to come out at
 * the caller as ComError.
 */
#include "container/scriptable.h"

#include <gtest/gtest.h>

#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace container;

TEST(Scriptable, PassesArgumentsInOrderAndAnswersThroughReferences) {
    const auto object = Make<Scriptable>();
    // COM passes arguments last first, so a slip in the order would change both the joined text
    // and the references written.
    object->Method("Join", [](const Arguments& arguments) {
        arguments.Set(2, arguments[2].Text() + "!");
        arguments.Set(3, arguments[3].Int() + 1);
        arguments.Set(4, true);
        return arguments[0].Text() + arguments[1].Text();
    });
    Value text = "Привет";
    Value count = 1;
    // Starts empty and is passed as a whole variant, so the method can give it another type.
    Value any;

    EXPECT_EQ(object->Call("JOIN", "日本", 7, text.ByReference(), count.ByReference(), any.ByVariantReference()),
              "日本7");
    EXPECT_EQ(text, "Привет!");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(any, true);
}

TEST(Scriptable, FailuresReachTheCallerAsExceptions) {
    const auto object = Make<Scriptable>();
    object->Method("Fail", [] { throw std::runtime_error("No paper"); });
    // Reading arguments[0] without any argument gives the COM error for a wrong argument count.
    object->Property("First", [](const Arguments& arguments) { return arguments[0]; });

    EXPECT_RAISES(object->Call("Fail"), ComError, "No paper");
    EXPECT_RAISES(object->Get("First"), ComError, "Error 0x8002000E");
    // The property has a getter only, so putting it fails.
    EXPECT_RAISES(object->Put("First", 1), ComError, "Error 0x800A017F");
    EXPECT_RAISES(object->Get("Second"), ComError, testing::EndsWith(": Second"));
    EXPECT_RAISES(object->Get("First", 1).Get("Name"), ComError, "Object required");
}

TEST(Value, EqualsOnlyItsOwnKind) {
    // Numbers compare by value across their types, so a short 2 equals 2.0.
    EXPECT_EQ(Value(short{2}), 2.0);
    EXPECT_NE(Value(2), 3);
    EXPECT_NE(Value(2), "2");
    EXPECT_NE(Value("a"), "A");
    // COM stores true as -1, yet the two differ here because their kinds do.
    EXPECT_NE(Value(true), -1);
    EXPECT_NE(Value(), Value::Null());
    EXPECT_NE(Value(Make<Scriptable>()), Value::Nothing());
}

}  // namespace
}  // namespace lingotrove::test
