#pragma once
// ASSERT_TRUE(done(ui.click("btn_x"))): a refused action fails the test with its reason.

#include <gtest/gtest.h>

#include "ui/bindings.h"

namespace ravi {

inline ::testing::AssertionResult done(const outcome& o) {
    if (o) return ::testing::AssertionSuccess() << "done";
    return ::testing::AssertionFailure() << "refused: " << o.why();
}

}  // namespace ravi
