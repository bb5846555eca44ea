#pragma once

#include <gmock/gmock.h>

/// Expects a statement to raise an exception of a class, with a message that is a text or satisfies a matcher.
#define EXPECT_RAISES(statement, Class, message) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Class>(testing::Matcher<std::string>(message)))
