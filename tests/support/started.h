#pragma once

#include <memory>

#include <gtest/gtest.h>

namespace lingotrove::test {

/// Has `State` started before the tests of a program and stopped after them.
template <typename State>
bool KeepStarted() {
    class Environment final : public testing::Environment {
        void SetUp() override { m_state = std::make_unique<State>(); }
        void TearDown() override { m_state.reset(); }

        std::unique_ptr<State> m_state;
    };
    return testing::AddGlobalTestEnvironment(new Environment) != nullptr;
}

}  // namespace lingotrove::test
