#include "controls/objects/routine_dispatches.h"

#include "activex/automation/members.h"
#include "controls/type_library/identifiers.h"
#include "dialogs/units/measures.h"
#include "dialogs/units/weeks.h"
#include "engine/text/code_pages.h"
#include "engine/text/identifiers.h"
#include "engine/text/keyboard.h"

namespace lingotrove {

TQoDictioUnitDispatch::TQoDictioUnitDispatch() : SharedDispatch("QoDictio", kDictioIid) {}

const MemberTable& TQoDictioUnitDispatch::Members() const {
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
    static const MemberTable table = SharedDispatch::Members().With<TQoLXUtilUnitDispatch>({
        Method(9, &QoWeek),
        Method(10, &QoDayOfWeek),
        Method(11, &QoDayOfWeekNumber),
        Method(12, &QoFirstDayOfWeek),
        Method(13, &QoFirstDayOfMonth),
        Method(14, &QoFirstDayOfYear),
        Method(15, &QoFirstWeekOfMonth),
        Method(16, &QoFormatLength),
        Method(17, &QoFormatArea),
        Method(18, &QoFormatLiquidCapacity),
        Method(19, &QoFormatDryCapacity),
        Method(20, &QoFormatWeight),
        Method(21, &QoFormatTemperature),
        Method(68, &QoWeekEx),
    });
    return table;
}

}  // namespace lingotrove
