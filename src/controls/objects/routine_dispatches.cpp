/*
 * Publishes two sets of free functions as automation objects: one for locale identifiers, code
 * pages and keyboard layouts, the other for weeks and units of measure. The rows keep no state of
 * their own and call the functions directly, through a small lambda, or through Routine, which
 * takes enumerations as plain numbers and checks their range before the call.
 */
#include "controls/objects/routine_dispatches.h"

#include <cstdint>
#include <type_traits>
#include <utility>

#include "activex/automation/members.h"
#include "controls/type_library/identifiers.h"
#include "dialogs/units/measures.h"
#include "dialogs/units/weeks.h"
#include "engine/text/code_pages.h"
#include "engine/text/identifiers.h"
#include "engine/text/keyboard.h"

namespace lingotrove {
namespace {

// An enumeration is received as an int, so that a number too large for it arrives whole and
// FromHost can still tell; other types pass as they are.
template <typename T>
using HostType = std::conditional_t<std::is_enum_v<T>, int, T>;

template <typename T>
T FromHost(HostType<T> value) {
    // The choice is made at compile time because std::in_range accepts only integer types, and
    // would not compile for a double or a text.
    if constexpr (std::is_enum_v<T>) {
        // Numbers from 0 to 255 are kept, and others become 255, which is left to the routine's
        // own rule. So 3 stays 3, while 256 and -1 both become 255; a bare cast to a byte would
        // have turned 256 into 0, a valid choice.
        return static_cast<T>(std::in_range<std::uint8_t>(value) ? value : UINT8_MAX);
    } else {
        return value;
    }
}

/// A row for a routine that has a rule for numbers outside its enumerations, so that 256 must not pass for 0.
template <typename Result, typename... Parameters>
auto Routine(DISPID id, Result (*routine)(Parameters...)) {
    // Parameters is expanded twice in step, so the lambda has a fixed signature of host types and
    // each value is converted for its own parameter.
    return Method(id, [routine](HostType<Parameters>... values) { return routine(FromHost<Parameters>(values)...); });
}

}  // namespace

TQoDictioUnitDispatch::TQoDictioUnitDispatch() : SharedDispatch("QoDictio", kDictioIid) {}

const MemberTable& TQoDictioUnitDispatch::Members() const {
    // A keyboard layout handle is returned as a 32-bit number, as a host has no type for the
    // handle itself.
    static const MemberTable table = SharedDispatch::Members().With<TQoDictioUnitDispatch>({
        Method(0, &QoMakeLangID),
        Method(1, &QoMakeLCID),
        Method(2, &QoGetPrimaryFromLocale),
        Method(3, &QoGetSubFromLocale),
        Method(73, &QoLangIdToCodePage),
        Method(74, &QoIsCodePageSupportedBySystem),
        Method(75, &QoIsLocaleSupportedByCodePage),
        Method(78, &QoIsLocaleSingleByte),
        Method(79, &QoIsLocaleMultiByte),
        Method(80, &QoIsLocaleBidirectional),
        Method(81, [](int langId) { return HandleToLong(QoSetKeyboardLayout(langId)); }),
        Method(82, [] { return HandleToLong(QoResetKeyboardLayout()); }),
    });
    return table;
}

TQoLXUtilUnitDispatch::TQoLXUtilUnitDispatch() : SharedDispatch("QoLXUtil", kLXUtilIid) {}

const MemberTable& TQoLXUtilUnitDispatch::Members() const {
    // Only the rows made with Routine turn numbers outside 0 to 255 into 255; those made with
    // Method do not pass through FromHost.
    static const MemberTable table = SharedDispatch::Members().With<TQoLXUtilUnitDispatch>({
        Routine(9, &QoWeek),
        Method(10, &QoDayOfWeek),
        Method(11, &QoDayOfWeekNumber),
        Method(12, &QoFirstDayOfWeek),
        Method(13, &QoFirstDayOfMonth),
        Method(14, &QoFirstDayOfYear),
        Routine(15, &QoFirstWeekOfMonth),
        Routine(16, &QoFormatLength),
        Routine(17, &QoFormatArea),
        Routine(18, &QoFormatLiquidCapacity),
        Routine(19, &QoFormatDryCapacity),
        Routine(20, &QoFormatWeight),
        Routine(21, &QoFormatTemperature),
        Method(68, &QoWeekEx),
    });
    return table;
}

}  // namespace lingotrove
