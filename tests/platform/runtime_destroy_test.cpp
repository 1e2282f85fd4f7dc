// Destroy: at the end of the frame (or when its delay runs out, earliest request first),
// children with their parent, OnDisable then OnDestroy, idempotent; Refs read empty after.
#include <gmock/gmock.h>

#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"
#include "probe.h"

using platform::Object;
using platform::Ref;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Only;
using testing_support::Probe;

namespace {

class DestroyTest : public testing_support::JournalTest {
 protected:
  Probe* AddProbe(Object* object, const std::string& name) {
    Probe* probe = object->Add<Probe>(name, &journal);
    // Keeps FixedUpdate, Update and LateUpdate out of the journal, so the expected lists hold only
    // the lifecycle callbacks.
    probe->noteSteps = false;
    return probe;
  }
};

// Destroys its own object from Update, then notes its LateUpdate.
class SelfDestroyer : public Probe {
 public:
  using Probe::Probe;
  // The request is only recorded here. The component stays alive for the rest of the frame, which
  // is why its LateUpdate still runs.
  void Update() override { platform::Destroy(&Owner()); }
  void LateUpdate() override { Note("LateUpdate"); }
};

TEST_F(DestroyTest, TakesEffectAtTheEndOfTheFrame) {
  Object* o = rt().CreateObject("o");
  o->Add<SelfDestroyer>("s", &journal);
  Ref<Object> ref(o);
  Step(1);
  // No FixedUpdate appears because one frame of 1/60 s is shorter than the 0.02 s step.
  EXPECT_THAT(journal, ElementsAre("s.Wake", "s.OnEnable", "s.Start", "s.LateUpdate", "s.OnDisable", "s.OnDestroy"));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(rt().ObjectCount(), 0u);
}

TEST_F(DestroyTest, RefStaysUntilTheFrameEndsThenReadsEmpty) {
  Object* o = rt().CreateObject("o");
  Probe* probe = AddProbe(o, "p");
  Ref<Object> objectRef(o);
  Ref<Probe> probeRef(probe);
  rt().Destroy(o);
  // A requested object can still be reached and used until the frame ends; code that must know
  // asks IsDestroyRequested.
  EXPECT_EQ(objectRef.Get(), o);
  EXPECT_TRUE(o->IsDestroyRequested());
  Step(1);
  EXPECT_EQ(objectRef.Get(), nullptr);
  // Only the object was named in the request, yet the Ref to its component empties too, since
  // components go with their object.
  EXPECT_EQ(probeRef.Get(), nullptr);
  EXPECT_TRUE(objectRef == Ref<Object>());
}

TEST_F(DestroyTest, ChildrenGoFirstAndEachObjectDisablesBeforeItsDestroys) {
  Object* parent = rt().CreateObject("parent");
  AddProbe(parent, "p1");
  AddProbe(parent, "p2");
  Object* child = rt().CreateObject("child", parent);
  AddProbe(child, "c");
  Object* grandchild = rt().CreateObject("grandchild", child);
  AddProbe(grandchild, "g");
  // The OnEnable entries from the setup would also match the ".On" filter below, so they have to
  // go first.
  journal.clear();
  rt().Destroy(parent);
  Step(1);
  // The deepest object goes first. Within one object all OnDisable calls come before the first
  // OnDestroy, so p1 can still rely on p2 existing while both are being disabled.
  EXPECT_THAT(Only(journal, ".On"), ElementsAre("g.OnDisable", "g.OnDestroy", "c.OnDisable", "c.OnDestroy",
                                                "p1.OnDisable", "p2.OnDisable", "p1.OnDestroy", "p2.OnDestroy"));
  EXPECT_EQ(rt().ObjectCount(), 0u);
}

TEST_F(DestroyTest, IsIdempotent) {
  Object* o = rt().CreateObject("o");
  Probe* probe = AddProbe(o, "p");
  // Component and object requests overlap in both orders, so the probe is reached by two routes
  // and still must hear OnDestroy once.
  rt().Destroy(probe);
  rt().Destroy(o);
  rt().Destroy(o);
  rt().Destroy(probe);
  Step(1);
  EXPECT_EQ(Only(journal, "OnDestroy").size(), 1u);
}

TEST_F(DestroyTest, InactiveOrDisabledComponentGetsOnlyOnDestroy) {
  Object* o = rt().CreateObject("o");
  Probe* probe = AddProbe(o, "p");
  probe->SetEnabled(false);
  // Drops the OnDisable caused by SetEnabled. Destroying an already disabled component must not
  // send a second one.
  journal.clear();
  rt().Destroy(o);
  Step(1);
  EXPECT_THAT(journal, ElementsAre("p.OnDestroy"));
}

TEST_F(DestroyTest, ComponentNeverWokenGetsNoCallback) {
  Object* o = rt().CreateObject("o");
  // Has to come before the probe is added: on an active object Add would wake it at once. A
  // component that never had Wake gets no OnDestroy to match.
  o->SetActive(false);
  AddProbe(o, "p");
  rt().Destroy(o);
  Step(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  Object* o = rt().CreateObject("o");
  Probe* doomed = AddProbe(o, "doomed");
  AddProbe(o, "kept");
  rt().Destroy(doomed);
  Step(1);
  // The destroyed component is gone from the list, so Get finds the next one of the same type.
  ASSERT_EQ(o->Components().size(), 1u);
  EXPECT_EQ(o->Get<Probe>()->Name(), "kept");
  EXPECT_THAT(Only(journal, "doomed.On"), ElementsAre("doomed.OnEnable", "doomed.OnDisable", "doomed.OnDestroy"));
}

struct DelayCase {
  const char* name;
  float first;
  float second;
  // The object must be gone one frame later. A delay of 0.1 s is 6 frames of 1/60 s, so it lives
  // through 5; 0.5 s is 30 frames, so it lives through 29.
  int framesAlive;  // frames of 1/60 s after which the object is still there
  friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class DelayedDestroyTest : public DestroyTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroyTest, EarliestRequestWins) {
  Object* o = rt().CreateObject("o");
  Ref<Object> ref(o);
  rt().Destroy(o, GetParam().first);
  rt().Destroy(o, GetParam().second);
  // For DelayedThenNow this is Step(0): no frame runs, and the single step after it must remove
  // the object despite the earlier 1 s request.
  Step(GetParam().framesAlive);
  EXPECT_TRUE(ref) << "gone too early";
  Step(1);
  EXPECT_FALSE(ref) << "still there";
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayedDestroyTest,
                         testing::Values(DelayCase{"LaterThenSooner", 1.0f, 0.1f, 5},
                                         DelayCase{"SoonerThenLater", 0.1f, 1.0f, 5},
                                         DelayCase{"DelayedThenNow", 1.0f, 0.0f, 0},
                                         DelayCase{"Same", 0.5f, 0.5f, 29}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hangs a new child on its dying object from OnDestroy.
class AddsChildOnDestroy : public platform::Component {
 public:
  // By the time this runs the owner's existing children have already been destroyed, so the new
  // child is not among them.
  void OnDestroy() override { GetRuntime().CreateObject("late child", &Owner()); }
};

TEST_F(DestroyTest, ChildMadeUnderADyingObjectBecomesARoot) {
  Object* o = rt().CreateObject("o");
  o->Add<AddsChildOnDestroy>();
  rt().Destroy(o);
  Step(1);
  ASSERT_EQ(rt().ObjectCount(), 1u);
  EXPECT_EQ(rt().Objects()[0]->Name(), "late child");
  // The late child survives with its parent link cleared; otherwise it would point at an object
  // that no longer exists.
  EXPECT_EQ(rt().Objects()[0]->Parent(), nullptr);
}

// Destroys another object from its OnDestroy.
class TakesAlong : public platform::Component {
 public:
  // A Ref and not a raw pointer, so that Get returns null if the other object has gone first.
  Ref<Object> other;
  void OnDestroy() override { platform::Destroy(other.Get()); }
};

TEST_F(DestroyTest, DestroyRequestedInOnDestroyRunsInTheSameFrame) {
  Object* first = rt().CreateObject("first");
  Object* second = rt().CreateObject("second");
  first->Add<TakesAlong>()->other = second;
  Ref<Object> secondRef(second);
  rt().Destroy(first);
  // One step is the point of the test: the end-of-frame work must also pick up requests that
  // arrive while it is running, and not leave them for the next frame.
  Step(1);
  EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, DestroyedChildLeavesItsParentsList) {
  Object* parent = rt().CreateObject("parent");
  Object* a = rt().CreateObject("a", parent);
  rt().CreateObject("b", parent);
  rt().Destroy(a);
  Step(1);
  ASSERT_EQ(parent->ChildCount(), 1u);
  // The list closes up, so "b" moves from index 1 to index 0. Asking for an index past the end
  // gives null.
  EXPECT_EQ(parent->Child(0)->Name(), "b");
  EXPECT_EQ(parent->Child(1), nullptr);
}

}  // namespace
