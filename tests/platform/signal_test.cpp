// Signal: duplicates allowed, fire over a snapshot, dead handlers skipped.
#include <gmock/gmock.h>

#include "platform/scene/runtime.h"
#include "platform/scene/signal.h"
#include "support/runtime_fixture.h"

using platform::Signal;
using testing::ElementsAre;

namespace {

class Listener : public platform::Component {
 public:
  void Heard() { ++heard; }
  int heard = 0;
};

class SignalTest : public testing_support::RuntimeTest {
 protected:
  Listener* MakeListener() { return rt().CreateObject("listener")->Add<Listener>(); }
  Signal signal;
  std::vector<std::string> journal;
};

TEST_F(SignalTest, DuplicatesEachRunInOrderAdded) {
  signal.Add([&] { journal.push_back("a"); });
  signal.Add([&] { journal.push_back("b"); });
  signal.Add([&] { journal.push_back("a"); });
  Listener* listener = MakeListener();
  signal.Add(listener, &Listener::Heard);
  signal.Add(listener, &Listener::Heard);
  signal.Fire();
  EXPECT_THAT(journal, ElementsAre("a", "b", "a"));
  EXPECT_EQ(listener->heard, 2);
  EXPECT_EQ(signal.Count(), 5u);
}

TEST_F(SignalTest, ClearingMidFireDoesNotStopThatFire) {
  signal.Add([&] {
    journal.push_back("clears");
    signal.Clear();
  });
  signal.Add([&] { journal.push_back("still runs"); });
  signal.Fire();
  signal.Fire();
  EXPECT_THAT(journal, ElementsAre("clears", "still runs"));
}

TEST_F(SignalTest, HandlerAddedMidFireRunsFromTheNextFire) {
  signal.Add([&] {
    journal.push_back("adds");
    signal.Add([&] { journal.push_back("added"); });
  });
  signal.Fire();
  EXPECT_THAT(journal, ElementsAre("adds"));
  signal.Fire();
  EXPECT_THAT(journal, ElementsAre("adds", "adds", "added"));
}

TEST_F(SignalTest, HandlerOfADestroyedComponentIsSkipped) {
  Listener* gone = MakeListener();
  Listener* kept = MakeListener();
  signal.Add(gone, &Listener::Heard);
  signal.Add(kept, &Listener::Heard);
  platform::Destroy(&gone->Owner());
  Step(1);
  signal.Fire();  // would touch freed memory if the dead handler ran (asan)
  EXPECT_EQ(kept->heard, 1);
  EXPECT_EQ(signal.Count(), 1u);
}

TEST_F(SignalTest, RemoveDropsTheLatestMatchingHandler) {
  Listener* listener = MakeListener();
  signal.Add(listener, &Listener::Heard);
  signal.Add(listener, &Listener::Heard);
  signal.Remove(listener, &Listener::Heard);
  signal.Fire();
  EXPECT_EQ(listener->heard, 1);
}

TEST_F(SignalTest, FiringAnEmptySignalDoesNothing) {
  signal.Fire();
  EXPECT_EQ(signal.Count(), 0u);
}

}  // namespace
