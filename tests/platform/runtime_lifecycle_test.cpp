// Lifecycle order: wakes deferred inside builders, Start before the first step, OnEnable
// and OnDisable on every transition, disabled components keeping their timed calls.
#include <gmock/gmock.h>

#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"
#include "probe.h"

using platform::Object;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Only;
using testing_support::Probe;

namespace {

class LifecycleTest : public testing_support::JournalTest {
 protected:
  Probe* AddProbe(Object* object, const std::string& name) {
    Probe* probe = object->Add<Probe>(name, &journal);
    // Step callbacks are left out of the journal. Tests that need to see them add their Probe
    // directly instead of using this helper.
    probe->noteSteps = false;
    return probe;
  }
};

// Adds a second probe to its own object from inside Wake.
class AddsInWake : public Probe {
 public:
  using Probe::Probe;
  void Wake() override {
    // The base call writes the Wake entry, so it must come first for "adder.Wake" to appear ahead
    // of anything the new probe notes.
    Probe::Wake();
    // The owner's component list grows while the runtime is in the middle of waking that same
    // owner.
    Owner().Add<Probe>("added", journalOut)->noteSteps = false;
  }
  // Must be set before Wake runs, so the test keeps the object inactive until it has filled this
  // in.
  Journal* journalOut = nullptr;
};

TEST_F(LifecycleTest, BuilderDefersWakesUntilItReturns) {
  Probe* seenDuringBuild = nullptr;
  rt().RunBuilder([&] {
    Object* root = rt().CreateObject("root");
    AddProbe(root, "a");
    Object* child = rt().CreateObject("child", root);
    AddProbe(child, "b");
    // Components can be found while the builder is still running, although none of them has been
    // woken yet.
    seenDuringBuild = rt().FindFirst<Probe>();
    EXPECT_TRUE(journal.empty());
  });
  ASSERT_NE(seenDuringBuild, nullptr);
  EXPECT_EQ(seenDuringBuild->Name(), "a");
  // Once the builder returns, each component gets Wake and OnEnable as a pair, in creation order.
  // It is not all Wakes first, so a's OnEnable runs before b has been woken.
  EXPECT_THAT(journal, ElementsAre("a.Wake", "a.OnEnable", "b.Wake", "b.OnEnable"));
}

TEST_F(LifecycleTest, AddOutsideBuilderWakesAtOnceAndInactiveWaits) {
  Object* active = rt().CreateObject("active");
  AddProbe(active, "a");
  EXPECT_THAT(journal, ElementsAre("a.Wake", "a.OnEnable"));

  Object* sleeping = rt().CreateObject("sleeping");
  sleeping->SetActive(false);
  AddProbe(sleeping, "s");
  // The two entries are those of "a". The inactive object adds none until it is activated.
  EXPECT_EQ(journal.size(), 2u);
  sleeping->SetActive(true);
  EXPECT_THAT(Only(journal, "s."), ElementsAre("s.Wake", "s.OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstStep) {
  Object* o = rt().CreateObject("o");
  Probe* probe = o->Add<Probe>("p", &journal);
  // After frame 2 the accumulated time is 0.0333 s: one step runs and 0.0133 s is left. Frame 3
  // brings that to 0.03 s, giving the second step. Start comes before both, and within a frame
  // FixedUpdate precedes Update.
  Step(3);
  // 3 frames of 1/60 s hold two fixed steps of 0.02 s (at frames 2 and 3).
  EXPECT_THAT(journal, ElementsAre("p.Wake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.FixedUpdate",
                                   "p.Update", "p.LateUpdate", "p.FixedUpdate", "p.Update", "p.LateUpdate"));
  EXPECT_TRUE(probe->HasStarted());
}

// Creates a probe during its own Update, once.
class Spawner : public platform::Component {
 public:
  explicit Spawner(Journal* journal) : journal_(journal) {}
  void Update() override {
    // Without this guard every later frame would create another probe, and the second step would
    // add more than the one Start entry.
    if (done_) return;
    done_ = true;
    journal_->push_back("spawn");
    GetRuntime().CreateObject("late")->Add<Probe>("late", journal_)->noteSteps = false;
  }

 private:
  Journal* journal_;
  bool done_ = false;
};

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsAtTheTopOfTheNextFrame) {
  rt().CreateObject("spawner")->Add<Spawner>(&journal);
  Step(1);
  // The new probe is woken on the spot, inside the spawner's Update, but its Start waits although
  // the frame is still running.
  EXPECT_THAT(journal, ElementsAre("spawn", "late.Wake", "late.OnEnable"));
  Step(1);
  EXPECT_THAT(journal, ElementsAre("spawn", "late.Wake", "late.OnEnable", "late.Start"));
}

TEST_F(LifecycleTest, DisabledComponentStartsInTheFrameAfterItIsEnabled) {
  Object* o = rt().CreateObject("o");
  Probe* probe = AddProbe(o, "p");
  // The probe was already woken and enabled by Add, but no frame has run, so its Start is still
  // pending when it is switched off.
  probe->SetEnabled(false);
  Step(3);
  EXPECT_FALSE(probe->HasStarted());
  probe->SetEnabled(true);
  // Enabling sends OnEnable immediately but does not call Start; that is left to the next frame.
  EXPECT_FALSE(probe->HasStarted());
  Step(1);
  EXPECT_TRUE(probe->HasStarted());
  EXPECT_THAT(journal, ElementsAre("p.Wake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start"));
}

struct TransitionCase {
  const char* name;
  // Performs the change under test. The probe sits on the child, so a case can switch the
  // component, its object or the object above it.
  std::function<void(Object* parent, Object* child, Probe* probe)> act;
  std::vector<std::string> expected;  // after Wake and OnEnable
  friend void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }
};

class TransitionTest : public LifecycleTest, public testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, EnableAndDisableFollowEveryTransition) {
  Object* parent = rt().CreateObject("parent");
  Object* child = rt().CreateObject("child", parent);
  Probe* probe = AddProbe(child, "p");
  // Removes Wake and the first OnEnable, leaving only what the action causes.
  journal.clear();
  GetParam().act(parent, child, probe);
  EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionTest,
    testing::Values(
        TransitionCase{"ComponentOffOn", [](Object*, Object*, Probe* p) { p->SetEnabled(false), p->SetEnabled(true); },
                       {"p.OnDisable", "p.OnEnable"}},
        TransitionCase{"ObjectOffOn", [](Object*, Object* c, Probe*) { c->SetActive(false), c->SetActive(true); },
                       {"p.OnDisable", "p.OnEnable"}},
        TransitionCase{"ParentOffOn", [](Object* pa, Object*, Probe*) { pa->SetActive(false), pa->SetActive(true); },
                       {"p.OnDisable", "p.OnEnable"}},
        // A disabled component hears nothing of its object going down and up.
        TransitionCase{"DisabledComponentIgnoresObject",
                       [](Object*, Object* c, Probe* p) {
                         // This call produces the single OnDisable. The probe's own flag then
                         // stays off, so the object coming back does not enable it.
                         p->SetEnabled(false);
                         c->SetActive(false);
                         c->SetActive(true);
                       },
                       {"p.OnDisable"}},
        // Under an inactive parent, toggling the child changes nothing that runs.
        TransitionCase{"ChildUnderInactiveParent",
                       [](Object* pa, Object* c, Probe*) {
                         // Gives the OnDisable for the whole branch. The two child writes that
                         // follow are silent because the probe is already not running.
                         pa->SetActive(false);
                         c->SetActive(false);
                         c->SetActive(true);
                         // The OnEnable comes from here, and only because the child was set active
                         // again beforehand: a component runs when its own flag, its object and
                         // the parent are all on.
                         pa->SetActive(true);
                       },
                       {"p.OnDisable", "p.OnEnable"}},
        TransitionCase{"RepeatedWritesAreNoTransition",
                       [](Object*, Object* c, Probe* p) {
                         // Both flags are already true, so writing them again must not call
                         // OnEnable a second time.
                         p->SetEnabled(true);
                         c->SetActive(true);
                       },
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ComponentAddedDuringLateWakeGetsOneOnEnable) {
  Object* o = rt().CreateObject("o");
  // Holds back the adder's Wake, which needs journalOut.
  o->SetActive(false);
  auto* adder = o->Add<AddsInWake>("adder", &journal);
  adder->noteSteps = false;
  adder->journalOut = &journal;
  o->SetActive(true);
  // The added probe goes through Wake and OnEnable inside the adder's Wake, before the adder's own
  // OnEnable. The activation still in progress must not enable it again when it reaches the end of
  // the list.
  EXPECT_THAT(journal, ElementsAre("adder.Wake", "added.Wake", "added.OnEnable", "adder.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentStopsStepsButKeepsTimedCalls) {
  Object* o = rt().CreateObject("o");
  // Step notes stay on here, so an Update reaching the disabled probe would appear in the journal.
  Probe* probe = o->Add<Probe>("p", &journal);
  Step(1);
  probe->SetEnabled(false);
  journal.clear();
  probe->Invoke(&Probe::Call, 0.05f);
  // Six frames make 0.1 s, twice the delay of 0.05 s. That is long enough for the call to come,
  // and to show that it comes only once.
  Step(6);
  EXPECT_THAT(journal, ElementsAre("p.Call"));
}

TEST_F(LifecycleTest, AppPauseReachesEnabledWokenComponents) {
  struct Pausable : platform::Component {
    int pauses = 0;
    // Counts only the pause itself; a resume, with paused false, adds nothing.
    void OnAppPause(bool paused) override { pauses += paused ? 1 : 0; }
  };
  Object* o = rt().CreateObject("o");
  auto* on = o->Add<Pausable>();
  auto* off = o->Add<Pausable>();
  // Add had already woken this one, so being disabled is the only difference between the two
  // components.
  off->SetEnabled(false);
  rt().BroadcastAppPause(true);
  EXPECT_EQ(on->pauses, 1);
  EXPECT_EQ(off->pauses, 0);
}

}  // namespace
