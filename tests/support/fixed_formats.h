#pragma once

#include <gtest/gtest.h>

#include "platform/base/format_settings.h"
#include "platform/base/scope.h"

namespace lingotrove::test {

/// Runs a test under U.S. formatting settings that are the same on every system, and which it may change.
class FixedFormats : public testing::Test {
protected:
    TFormatSettings& settings = FormatSettings();

private:
    static TFormatSettings UnitedStates() {
        TFormatSettings us = TFormatSettings::OfLocale(0x0409);
        us.NegCurrFormat = 0;
        us.ShortDateFormat = "M/d/yyyy";
        us.LongDateFormat = "dddd, MMMM d, yyyy";
        us.ShortTimeFormat = "h:mm AMPM";
        us.LongTimeFormat = "h:mm:ss AMPM";
        return us;
    }

    ScopedValue<TFormatSettings> m_fixed{settings, UnitedStates()};
};

}  // namespace lingotrove::test
