// Step routines: Wait and NextFrame, stopping one or all (also from inside), resuming a
// stopped routine where it stood, double start, and the end on deactivation or destroy.
#include <gmock/gmock.h>

#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using platform::NextFrame;
using platform::Object;
using platform::Routine;
using platform::Wait;
using testing::ElementsAre;

namespace {

class Walker : public platform::Component {
 public:
  // Counts one step a frame, for ever.
  Routine EveryFrame() {
    for (;;) {
      ++frameSteps;
      co_await NextFrame();
    }
  }
  // Notes each numbered step, then waits `seconds`.
  Routine Numbered(float seconds) {
    for (int i = 0;; ++i) {
      stepsTaken.push_back(i);
      co_await Wait(seconds);
    }
  }
  // Steps once, then stops itself and every other routine of this component.
  Routine StopsAll() {
    ++frameSteps;
    co_await NextFrame();
    stopsAllReached = true;
    StopAllRoutines();
    co_await NextFrame();
    ++frameSteps;  // never reached
  }
  // Three steps a frame apart, then done.
  Routine ThreeSteps() {
    for (int i = 0; i < 3; ++i) {
      ++frameSteps;
      co_await NextFrame();
    }
  }

  int frameSteps = 0;
  std::vector<int> stepsTaken;
  bool stopsAllReached = false;
};

class RoutineTest : public testing_support::RuntimeTest {
 protected:
  RoutineTest() { walker = rt().CreateObject("walker")->Add<Walker>(); }
  Walker* walker = nullptr;
};

TEST_F(RoutineTest, StartStepsAtOnceThenOnceAFrame) {
  walker->StartRoutine(walker->EveryFrame());
  EXPECT_EQ(walker->frameSteps, 1);
  Step(5);
  EXPECT_EQ(walker->frameSteps, 6);
}

TEST_F(RoutineTest, WaitResumesOnceItsGameSecondsHavePassed) {
  walker->StartRoutine(walker->Numbered(0.5f));
  Step(29);  // 0.483 s
  EXPECT_THAT(walker->stepsTaken, ElementsAre(0));
  Step(1);  // 0.5 s
  EXPECT_THAT(walker->stepsTaken, ElementsAre(0, 1));
}

TEST_F(RoutineTest, WaitCountsScaledTime) {
  rt().GetClock().timeScale = 0.5f;
  walker->StartRoutine(walker->Numbered(0.5f));
  StepSeconds(0.9f);
  EXPECT_THAT(walker->stepsTaken, ElementsAre(0));
  StepSeconds(0.2f);
  EXPECT_THAT(walker->stepsTaken, ElementsAre(0, 1));
}

TEST_F(RoutineTest, StopHaltsOnlyThatRoutine) {
  Routine counted = walker->StartRoutine(walker->EveryFrame());
  walker->StartRoutine(walker->Numbered(0.0f));
  Step(2);
  walker->StopRoutine(counted);
  Step(3);
  EXPECT_EQ(walker->frameSteps, 3);
  EXPECT_EQ(walker->stepsTaken.size(), 6u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndAllOthersFromInside) {
  walker->StartRoutine(walker->Numbered(0.0f));
  walker->StartRoutine(walker->StopsAll());
  Step(5);
  EXPECT_TRUE(walker->stopsAllReached);
  EXPECT_EQ(walker->frameSteps, 1);
  // Numbered stepped at start and in frame 1; StopsAll runs after it and stops it there.
  EXPECT_EQ(walker->stepsTaken.size(), 2u);
}

TEST_F(RoutineTest, RestartResumesWhereItStoodAndStepsAtOnce) {
  Routine numbered = walker->StartRoutine(walker->Numbered(10.0f));
  walker->StopRoutine(numbered);
  Step(3);
  walker->StartRoutine(numbered);  // skips the rest of the 10 s wait
  EXPECT_THAT(walker->stepsTaken, ElementsAre(0, 1));
  walker->StopRoutine(numbered);
  walker->StartRoutine(numbered);
  EXPECT_THAT(walker->stepsTaken, ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, StartingARunningRoutineStepsItTwiceAsOften) {
  Routine doubled = walker->StartRoutine(walker->EveryFrame());
  walker->StartRoutine(doubled);
  EXPECT_EQ(walker->frameSteps, 2);
  Step(4);
  EXPECT_EQ(walker->frameSteps, 10);
  walker->StopRoutine(doubled);  // stops both drivers
  Step(2);
  EXPECT_EQ(walker->frameSteps, 10);
}

TEST_F(RoutineTest, FinishedRoutineEndsAndCannotRestart) {
  Routine three = walker->StartRoutine(walker->ThreeSteps());
  Step(5);
  EXPECT_EQ(walker->frameSteps, 3);
  EXPECT_TRUE(three.Done());
  walker->StartRoutine(three);
  Step(1);
  EXPECT_EQ(walker->frameSteps, 3);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesForGood) {
  walker->StartRoutine(walker->EveryFrame());
  Step(1);
  walker->Owner().SetActive(false);
  Step(2);
  walker->Owner().SetActive(true);
  Step(2);
  EXPECT_EQ(walker->frameSteps, 2);
}

TEST_F(RoutineTest, DeactivatingAParentStopsAChildsRoutines) {
  Object* parent = rt().CreateObject("parent");
  walker->Owner().SetParent(parent);
  walker->StartRoutine(walker->EveryFrame());
  parent->SetActive(false);
  Step(2);
  EXPECT_EQ(walker->frameSteps, 1);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
  walker->StartRoutine(walker->EveryFrame());
  walker->SetEnabled(false);
  Step(2);
  EXPECT_EQ(walker->frameSteps, 3);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectDoesNothing) {
  walker->Owner().SetActive(false);
  walker->StartRoutine(walker->EveryFrame());
  walker->Owner().SetActive(true);
  Step(2);
  EXPECT_EQ(walker->frameSteps, 0);
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponent) {
  walker->StartRoutine(walker->EveryFrame());
  platform::Destroy(walker);
  Step(3);
  EXPECT_EQ(rt().GetClock().frameCount, 3);  // no crash stepping a freed frame
}

}  // namespace
