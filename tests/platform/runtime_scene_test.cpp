// Scenes, templates and queries: loads at the end of the frame, the first request of a
// frame wins, kept objects survive and keep their first instance, templates come back
// awake and placed, queries search in creation order.
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/log.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"
#include "probe.h"

using platform::Object;
using platform::Ref;
using platform::Vec3;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Only;
using testing_support::Probe;

namespace {

// A kept manager: the first instance that wakes marks its object persistent and
// registers; later copies destroy their own object (what the persistent managers do).
class KeptManager : public Probe {
 public:
  using Probe::Probe;
  // Static, so it outlives a single test: the fixture clears it before the scenes are registered,
  // or a manager from the preceding test could still count as the first one.
  static inline Ref<KeptManager> instance;
  // The base call comes first, so a copy that is about to go still leaves its "manager.Wake"
  // entry. After that, an empty reference means this instance takes the place; otherwise it
  // destroys its whole object, not just this component.
  void Wake() override {
    Probe::Wake();
    if (!instance) {
      Owner().MarkPersistent();
      instance = this;
    } else if (instance.Get() != this) {
      platform::Destroy(&Owner());
    }
  }
  // Only the registered instance may clear the reference. A copy is destroyed while the kept
  // manager lives on, and clearing there would let the next home load register a second manager.
  void OnDestroy() override {
    Probe::OnDestroy();
    if (instance.Get() == this) instance = nullptr;
  }
  // Plain state with no effect on behaviour. A test sets it to 7 to show that the same instance,
  // with its data, came through the loads.
  int uses = 0;
};

class SceneTest : public testing_support::JournalTest {
 protected:
  SceneTest() {
    KeptManager::instance = nullptr;
    rt().RegisterScene("home", [this](platform::Runtime& r) {
      Object* manager = r.CreateObject("manager");
      // Step notes are off here and in the other builders, so the exact journal comparisons below
      // see lifecycle entries such as Wake and Start without one entry a frame.
      manager->Add<KeptManager>("manager", &journal)->noteSteps = false;
      r.CreateObject("home panel")->Add<Probe>("home", &journal)->noteSteps = false;
    });
    rt().RegisterScene("play", [this](platform::Runtime& r) {
      r.CreateObject("arena")->Add<Probe>("play", &journal)->noteSteps = false;
    });
  }
};

// LoadSceneNow switches within the call, while LoadScene only leaves a request: the name stays
// "home" until the frame has run.
TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndLogsALine) {
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
  platform::Log().sinks().push_back(sink);
  rt().LoadSceneNow("home");
  rt().LoadScene("play");
  EXPECT_EQ(rt().SceneName(), "home");
  Step(1);
  EXPECT_EQ(rt().SceneName(), "play");
  // The logger is shared by the whole program, so the sink has to come off again. pop_back takes
  // the last one, which is right as long as nothing adds a sink in between. The local pointer
  // keeps the sink readable afterwards.
  platform::Log().sinks().pop_back();
  EXPECT_THAT(sink->last_formatted(), testing::Contains(testing::HasSubstr("scene loaded: play")));
}

TEST_F(SceneTest, FirstRequestOfAFrameWins) {
  rt().LoadScene("play");
  rt().LoadScene("home");
  rt().LoadScene("play");
  Step(1);
  EXPECT_EQ(rt().SceneName(), "play");
  // The manager marks itself persistent, so it would still be found here if home had been loaded
  // even briefly between the two play requests.
  EXPECT_EQ(rt().FindByName("manager"), nullptr);
}

// LoadSceneNow runs no frame, so "play.Start" comes only in the stepped frame, before the load at
// its end. Then play is disabled and destroyed, and home wakes in builder order, with Wake and
// OnEnable paired for one object before the next begins.
TEST_F(SceneTest, OldSceneIsDestroyedBeforeTheNewOneWakes) {
  rt().LoadSceneNow("play");
  journal.clear();
  rt().LoadScene("home");
  Step(1);
  EXPECT_THAT(Only(journal, "."), ElementsAre("play.Start", "play.OnDisable", "play.OnDestroy", "manager.Wake", "manager.OnEnable",
                                              "home.Wake", "home.OnEnable"));
}

TEST_F(SceneTest, KeptObjectSurvivesLoadsAndKeepsItsFirstInstance) {
  rt().LoadSceneNow("home");
  KeptManager* first = KeptManager::instance.Get();
  ASSERT_NE(first, nullptr);
  first->uses = 7;
  // Gives the first manager a frame to start in, which is the one "manager.Start" counted at the
  // end.
  Step(1);
  // Play brings no manager, so the kept one must survive alone. The two home loads then bring a
  // copy apiece, the second while home is already the current scene.
  for (const char* next : {"play", "home", "home"}) {
    rt().LoadScene(next);
    Step(1);
    EXPECT_EQ(KeptManager::instance.Get(), first) << next;
  }
  EXPECT_EQ(first->uses, 7);
  EXPECT_EQ(rt().FindAllWithTag("Untagged").size(), 2u);  // the manager and the home panel
  // The copies brought by the two later home loads went at once: they never started.
  EXPECT_EQ(Only(journal, "manager.Start").size(), 1u);
  // One for the copy of each later home load. A third would mean that the kept manager had been
  // destroyed too.
  EXPECT_EQ(Only(journal, "manager.OnDestroy").size(), 2u);
}

TEST_F(SceneTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
  rt().LoadSceneNow("home");
  rt().LoadScene("nowhere");
  Step(1);
  EXPECT_EQ(rt().SceneName(), "home");
  // Finding the panel shows that the old scene was not torn down before the name lookup failed.
  EXPECT_NE(rt().FindByName("home panel"), nullptr);
}

class TemplateTest : public testing_support::JournalTest {
 protected:
  // The builder only sets up the tree and returns its root; the position and rotation come from
  // the caller of Instantiate. The lid sits one unit above the root, off the origin, so its world
  // position shows whether the root's rotation was applied.
  TemplateTest() {
    rt().RegisterTemplate("crate", [this](platform::Runtime& r, const platform::Spawn&) {
      Object* root = r.CreateObject("crate");
      root->Add<Probe>("crate", &journal)->noteSteps = false;
      root->GetTransform().SetLocalScale(Vec3(-1, 1, 1));  // built mirrored
      Object* lid = r.CreateObject("lid", root);
      lid->GetTransform().SetLocalPosition(Vec3(0, 1, 0));
      lid->Add<Probe>("lid", &journal)->noteSteps = false;
      return root;
    });
  }
};

TEST_F(TemplateTest, InstantiateReturnsTheRootAwakeAndPlaced) {
  Object* crate = platform::Instantiate("crate", Vec3(3, 4, 0), platform::RotationZ(90.0f));
  ASSERT_NE(crate, nullptr);
  // Both objects are awake before Instantiate returns, without a frame, and the parent is woken
  // and enabled before its child.
  EXPECT_THAT(journal, ElementsAre("crate.Wake", "crate.OnEnable", "lid.Wake", "lid.OnEnable"));
  // Placement sets position and rotation but leaves the scale the builder chose.
  EXPECT_EQ(crate->GetTransform().LocalScale(), Vec3(-1, 1, 1));
  const Vec3 lid = crate->Child(0)->GetTransform().Position();
  EXPECT_NEAR(lid.x, 2.0f, 1e-5f);  // up (0, 1) turned 90 degrees points to -x
  EXPECT_NEAR(lid.y, 4.0f, 1e-5f);
}

// The position passed in is a world position even with a parent: 12 in the world under a shelf at
// 10 gives a local x of 2. Quat(1, 0, 0, 0) has w first and is the identity.
TEST_F(TemplateTest, InstantiateUnderAParentPlacesInTheWorld) {
  Object* shelf = rt().CreateObject("shelf");
  shelf->GetTransform().SetPosition(Vec3(10, 0, 0));
  Object* crate = rt().Instantiate("crate", Vec3(12, 1, 0), platform::Quat(1, 0, 0, 0), shelf);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Parent(), shelf);
  EXPECT_NEAR(crate->GetTransform().LocalPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(crate->GetTransform().Position().y, 1.0f, 1e-5f);
}

// The change to the first crate must not reach the second, which gets its scale from a new run of
// the builder.
TEST_F(TemplateTest, InstancesShareNothing) {
  Object* a = platform::Instantiate("crate", Vec3(0, 0, 0));
  a->GetTransform().SetLocalScale(Vec3(5, 5, 5));
  Object* b = platform::Instantiate("crate", Vec3(0, 0, 0));
  EXPECT_EQ(b->GetTransform().LocalScale(), Vec3(-1, 1, 1));
  EXPECT_NE(a, b);
}

TEST_F(TemplateTest, UnknownTemplateReturnsEmpty) {
  EXPECT_EQ(platform::Instantiate("no such thing", Vec3(0, 0, 0)), nullptr);
  EXPECT_EQ(rt().ObjectCount(), 0u);
}

// Waking waits for the outermost builder to finish, so the crate is complete but asleep inside the
// lambda. Afterwards the crate and the lid have one Wake and one OnEnable each, four entries in
// all.
TEST_F(TemplateTest, InstantiateInsideABuilderWakesWithTheOuterTree) {
  rt().RunBuilder([&] {
    Object* crate = platform::Instantiate("crate", Vec3(0, 0, 0));
    EXPECT_FALSE(crate->Get<Probe>()->HasWoken());
  });
  EXPECT_EQ(journal.size(), 4u);
}

class QueryTest : public testing_support::JournalTest {};

// The second object is inactive only through its parent, so leaving that parent brings it back
// into the search. It still comes before the third: the order follows creation, not the later
// change of parent.
TEST_F(QueryTest, TagSearchIsInCreationOrderAndSkipsInactiveAndDestroyed) {
  Object* first = rt().CreateObject("first");
  Object* hidden = rt().CreateObject("hidden");
  Object* second = rt().CreateObject("second", hidden);
  Object* third = rt().CreateObject("third");
  Object* gone = rt().CreateObject("gone");
  for (Object* o : {first, hidden, second, third, gone}) o->SetTag("Enemy");
  hidden->SetActive(false);
  second->SetParent(nullptr);  // active again as a root
  platform::Destroy(gone);
  Step(1);
  EXPECT_EQ(platform::FindWithTag("Enemy"), first);
  EXPECT_THAT(platform::FindAllWithTag("Enemy"), ElementsAre(first, second, third));
  EXPECT_EQ(platform::FindWithTag("Friend"), nullptr);
}

// The inactive object is made first, so it would be the answer if inactive ones counted. Asking
// for the base class gives the same result. Once the active object is gone the search returns
// null, although the inactive object was not destroyed.
TEST_F(QueryTest, FindFirstFindsTheFirstLiveComponentOfAType) {
  Object* off = rt().CreateObject("off");
  off->SetActive(false);
  off->Add<Probe>("off", &journal);
  Object* on = rt().CreateObject("on");
  Probe* wanted = on->Add<Probe>("on", &journal);
  EXPECT_EQ(rt().FindFirst<Probe>(), wanted);
  EXPECT_EQ(rt().FindFirst<platform::Component>(), wanted);
  platform::Destroy(on);
  Step(1);
  EXPECT_EQ(rt().FindFirst<Probe>(), nullptr);
}

// Get returns the first match in the order added, here the box. GetInParent looks at the object
// itself before going up, so the child finds its own ball but the root's box. GetAllInChildren
// includes the starting object and skips inactive children unless passed true.
TEST_F(QueryTest, ComponentLookupsByClassOrInterface) {
  struct Shape : platform::Component {};
  struct Box : Shape {};
  struct Ball : Shape {};
  Object* root = rt().CreateObject("root");
  Box* box = root->Add<Box>();
  Ball* ball = root->Add<Ball>();
  Object* child = rt().CreateObject("child", root);
  Ball* childBall = child->Add<Ball>();
  EXPECT_EQ(root->Get<Shape>(), box);
  EXPECT_THAT(root->GetAll<Shape>(), ElementsAre(box, ball));
  EXPECT_EQ(child->GetInParent<Box>(), box);
  EXPECT_EQ(child->GetInParent<Ball>(), childBall);
  EXPECT_THAT(root->GetAllInChildren<Ball>(), ElementsAre(ball, childBall));
  child->SetActive(false);
  EXPECT_EQ(root->GetAllInChildren<Ball>().size(), 1u);
  EXPECT_EQ(root->GetAllInChildren<Ball>(true).size(), 2u);
}

}  // namespace
