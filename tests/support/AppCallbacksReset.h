#pragma once

#include "AppCallbacks.h"

#include <gtest/gtest.h>

// Every test starts with empty slots, as a fresh run does: a slot a test left set would reach into
// the next test's screens.
class AppCallbacksReset : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { AppCallbacks::instance().reset(); }
    void OnTestEnd(const testing::TestInfo&) override { AppCallbacks::instance().reset(); }
};
