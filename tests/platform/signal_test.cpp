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
  // Gives every listener an object of its own, so one can be destroyed without touching another.
  Listener* MakeListener() { return rt().CreateObject("listener")->Add<Listener>(); }
  Signal signal;
  std::vector<std::string> journal;
};

// The same component and method may be registered twice, and both registrations run and count:
// three lambdas and two listener entries make five.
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

// The first fire runs both handlers although the first of them empties the list, because it walks
// a copy. The second fire finds nothing, so the journal stays at two entries.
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

// Every fire adds one more handler. The first fire journals only "adds"; the second runs "adds"
// and the one handler added before it, while the handler added during that fire waits for a third.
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
  // Destroys the whole object, and the frame that follows lets that finish before the signal
  // fires. The signal is not told: no Remove is called for the dead listener.
  platform::Destroy(&gone->Owner());
  Step(1);
  signal.Fire();  // would touch freed memory if the dead handler ran (asan)
  EXPECT_EQ(kept->heard, 1);
  // After the fire the dead handler is no longer counted, so only the kept listener remains.
  EXPECT_EQ(signal.Count(), 1u);
}

// One Remove takes away one registration, not every match: the listener is heard once, rather than
// twice or not at all.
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

// ---- Event: the same rules, with arguments.

class PointListener : public platform::Component {
 public:
  // Adds both arguments into one number, so a single value shows that both arrived: 2.0 and 0.5
  // give 2.5.
  void Heard(platform::Vec2 at, float size) { heard.emplace_back(at.x + size); }
  void Other(platform::Vec2 at, float size) { other.emplace_back(at.x + size); }
  std::vector<float> heard, other;
};

// Handlers are matched by component and method together: removing Heard leaves Other in place. In
// the second raise only Other is left and gets 1.0 + 0.0, so heard still holds just its first
// value.
TEST_F(SignalTest, EventAddedTwiceRemovedOnceIsCalledOnceWithItsArguments) {
  platform::Event<platform::Vec2, float> event;
  auto* listener = rt().CreateObject("listener")->Add<PointListener>();
  event.Add(listener, &PointListener::Heard);
  event.Add(listener, &PointListener::Other);
  event.Add(listener, &PointListener::Heard);
  event.Remove(listener, &PointListener::Heard);
  event.Raise({2.0f, 0.0f}, 0.5f);
  EXPECT_THAT(listener->heard, ElementsAre(2.5f));
  EXPECT_THAT(listener->other, ElementsAre(2.5f));
  event.Remove(listener, &PointListener::Heard);
  event.Remove(listener, &PointListener::Heard);  // no longer there: nothing
  event.Raise({1.0f, 0.0f}, 0.0f);
  EXPECT_THAT(listener->heard, ElementsAre(2.5f));
  EXPECT_THAT(listener->other, ElementsAre(2.5f, 1.0f));
}

// The dead subscriber sits between live ones, so skipping it must not end the raise or disturb the
// rest. The kept listener gets 3.0 + 1.0 = 4.0, and three of the four handlers remain counted.
TEST_F(SignalTest, EventSkipsADestroyedSubscriberAndKeepsTheOrder) {
  platform::Event<platform::Vec2, float> event;
  auto* gone = rt().CreateObject("gone")->Add<PointListener>();
  auto* kept = rt().CreateObject("kept")->Add<PointListener>();
  event.Add([&](platform::Vec2, float) { journal.push_back("first"); });
  event.Add(gone, &PointListener::Heard);
  event.Add(kept, &PointListener::Heard);
  event.Add([&](platform::Vec2, float) { journal.push_back("last"); });
  platform::Destroy(&gone->Owner());
  Step(1);
  event.Raise({3.0f, 0.0f}, 1.0f);  // would touch freed memory if the dead handler ran (asan)
  EXPECT_THAT(kept->heard, ElementsAre(4.0f));
  EXPECT_THAT(journal, ElementsAre("first", "last"));
  EXPECT_EQ(event.Count(), 3u);
}

}  // namespace
