/*
 * Three frames of an empty runtime must advance the frame count to three.
 */
#include "support/runtime_fixture.h"

using testing_support::RuntimeTest;

TEST_F(RuntimeTest, EmptyFramesRun) {
  Step(3);
  EXPECT_EQ(rt().GetClock().frameCount, 3);
}
