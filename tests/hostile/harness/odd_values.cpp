/*
 * Makes the values that the tests pass to the library: odd ones, from a table that is built once,
 * and ordinary ones that fit a declared parameter. An OddValue is a recipe rather than a value,
 * because some need the objects of the scene at hand. AttemptMember makes the call and supplies
 * the variables that arguments by reference point to.
 */
#include "hostile/harness/odd_values.h"

#include <climits>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

namespace lingotrove::test {
namespace {

/// A VARIANT whose pointer or number is zero.
Value Zeroed(VARTYPE type) {
    Value value;
    value.Receive()->vt = type;
    return value;
}

Value Array() {
    Value value;
    VARIANT* const variant = value.Receive();
    variant->vt = VT_ARRAY | VT_VARIANT;
    variant->parray = ::SafeArrayCreateVector(VT_VARIANT, 0, 2);
    return value;
}

/// A reference to a VARIANT that refers to itself.
Value EndlessReference() {
    // Static, because the VARIANT holds its own address and has to stay there. A copy refers to
    // the static one, which refers to itself, so following the references never ends.
    static Value reference = reference.ByVariantReference();
    return reference;
}

/// An object that claims to be one of the library's.
Value Impostor() {
    const auto object = Make<Scriptable>("Impostor");
    object->Field("ObjectCookieID", 4096);
    return object;
}

// Without a name, the value's printed form serves, so the number 13 is called "13". Make then
// returns the same value whatever the scene.
OddValue Constant(const Value& value, std::string name = {}) {
    if (name.empty()) {
        name = (std::ostringstream() << value).str();
    }
    return {name, value.Type(), [value](const Scene&) { return value; }};
}

std::vector<OddValue> MakeOddValues() {
    using Real = std::numeric_limits<double>;
    // The table outlives the scenes, so it must not hold their objects; the entries that need one
    // fetch it from the scene given to Make.
    std::vector<OddValue> values{
        Constant({}),
        Constant(Value::Null()),
        Constant(Value::Missing()),
        Constant(Value::Nothing()),
        Constant(true),
        Constant(Real::quiet_NaN(), "NaN"),
        Constant(-Real::infinity(), "minus infinity"),
        Constant(Real::max(), "the largest double"),
        Constant(Real::denorm_min(), "the smallest double"),
        Constant(std::string(70'000, 'W'), "70,000 letters"),
        Constant(std::string(300, '9'), "300 digits"),
        Constant(std::string("a\0b", 3), "a text with a NUL"),
        Constant(Array(), "an array"),
        Constant(Zeroed(VT_UNKNOWN), "a null IUnknown"),
        {"a null BSTR", VT_BSTR, [](const Scene&) { return Zeroed(VT_BSTR); }},
        {"a null reference", VT_BYREF, [](const Scene&) { return Zeroed(VT_BYREF | VT_I4); }},
        {"a null reference to a VARIANT", VT_BYREF, [](const Scene&) { return Zeroed(VT_BYREF | VT_VARIANT); }},
        {"an endless reference", VT_BYREF, [](const Scene&) { return EndlessReference(); }},
        {"an impostor", VT_DISPATCH, [](const Scene&) { return Impostor(); }},
        {"the form", VT_DISPATCH, [](const Scene& scene) { return Value(scene.Host); }},
        {"the label", VT_DISPATCH, [](const Scene& scene) { return Value(scene.Label); }},
        {"the dictionary", VT_DISPATCH, [](const Scene& scene) { return scene.Dictionary->Control(); }},
        {"the translator", VT_DISPATCH, [](const Scene& scene) { return Value(scene.Translator); }},
        {"a language", VT_DISPATCH, [](const Scene& scene) { return scene.Dictionary->Call("LanguageData"); }},
        {"a locale", VT_DISPATCH, [](const Scene& scene) { return scene.Dictionary->Call("LocaleData"); }},
    };
    for (const int number : {INT_MIN, -3, -1, 0, 2, 13, 255, 256, 65'536, INT_MAX}) {
        values.push_back(Constant(number));
    }
    // The days -657,434 and 2,958,465 are the first and the last that an OLE date can hold; the
    // other two lie outside.
    for (const int day : {-700'000, -657'434, 2'958'465, INT_MAX}) {
        values.push_back(Constant(Value::Date(day + 0.999'999'999), "the end of day " + std::to_string(day)));
    }
    for (const char* text :
         {"", "%s%n%2147483647d%*.*f%-1:", "\"'#0.0E+;;,\\", "\x7F\t\r\n=,|", "\u3042\u05D0\U0001F600"}) {
        // Quoted and escaped, the control characters and the empty text can be read in the name.
        values.push_back(Constant(text, testing::PrintToString(text)));
    }
    return values;
}

Value OrdinaryValue(VARTYPE type, const Scene& scene) {
    switch (type) {
    case VT_BSTR:
        return "Caption";
    case VT_DISPATCH:
        return scene.Label;
    // VT_VARIANT is a type that a parameter declares, not one that a plain value can be converted
    // to, so it cannot go through As below.
    case VT_VARIANT:
        return 1;
    default:
        return Value(1).As(type);
    }
}

}  // namespace

const std::vector<OddValue>& OddValues() {
    static const std::vector<OddValue> values = MakeOddValues();
    return values;
}

std::vector<Value> OrdinaryArguments(const DescribedMember& member, const Scene& scene) {
    std::vector<Value> arguments;
    for (const DescribedParameter& parameter : member.Parameters) {
        arguments.push_back(OrdinaryValue(parameter.Type, scene));
    }
    return arguments;
}

bool AttemptMember(const LateBound& object, const DescribedMember& member, std::vector<Value> arguments) {
    // Has its full size before a reference is taken, because growing would move the elements. It
    // also has to live until Send has returned.
    std::vector<Value> variables(member.Parameters.size());
    for (std::size_t index = 0; index < std::min(variables.size(), arguments.size()); ++index) {
        // An argument that is already a reference goes through as it is, so odd references reach
        // the member unchanged.
        if (member.Parameters[index].ByReference && !(arguments[index].Type() & VT_BYREF)) {
            variables[index] = std::move(arguments[index]);
            arguments[index] = variables[index].ByReference();
        }
    }
    return Attempt([&] { object.Send(member.Id, member.Flags, arguments); });
}

}  // namespace lingotrove::test
