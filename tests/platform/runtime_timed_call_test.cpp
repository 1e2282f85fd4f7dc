// Timed calls: same-frame order, repeating copies stacking, cancelling all or one method,
// calls scheduled after a cancel-all surviving it, dying with their component.
#include <gmock/gmock.h>

#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using platform::Object;
using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// Appends a letter or word for each call to a journal it does not own. Several callers can share
// one journal, which is how order across components is checked.
class Caller : public platform::Component {
 public:
  explicit Caller(Journal* journal) : journal_(journal) {}
  void A() { journal_->push_back("A"); }
  void B() { journal_->push_back("B"); }
  void C() { journal_->push_back("C"); }
  // Cancels everything, then schedules B at once and C in 0.1 s.
  void CancelAllThenReschedule() {
    journal_->push_back("cancel");
    // This also cancels the repeating call that is running right now. It must come before the two
    // new calls, or they would be cancelled with the rest.
    CancelInvoke();
    Invoke(&Caller::B, 0.0f);
    InvokeRepeating(&Caller::C, 0.1f, 0.1f);
  }
  // Schedules A with no delay from inside the timed-call phase.
  void ChainA() {
    journal_->push_back("chain");
    Invoke(&Caller::A, 0.0f);
  }
  // A routine that cancels every call of its component, then schedules A.
  platform::Routine CancelFromRoutine() {
    // StartRoutine runs the routine up to this line at once, so the cancel below happens in the
    // following frame and not in the caller.
    co_await platform::NextFrame();
    CancelInvoke();
    Invoke(&Caller::A, 0.0f);
  }
  // Records the frame number, so a test can tell which frame the neighbouring entries ran in.
  void NoteFrame() { journal_->push_back("frame " + std::to_string(GetRuntime().GetClock().frameCount)); }

 private:
  Journal* journal_;
};

class TimedCallTest : public testing_support::RuntimeTest {
 protected:
  TimedCallTest() { caller = rt().CreateObject("caller")->Add<Caller>(&journal); }
  int Count(const std::string& what) const { return static_cast<int>(std::count(journal.begin(), journal.end(), what)); }
  Journal journal;
  Caller* caller = nullptr;
};

// One long frame makes four calls due together. Sorted by due time they are A at 0, B and C at
// 0.01, and A at 0.05; B and C tie, so the one scheduled first goes first.
TEST_F(TimedCallTest, CallsDueInOneFrameRunByDueTimeThenScheduleOrder) {
  caller->Invoke(&Caller::A, 0.05f);
  caller->Invoke(&Caller::B, 0.01f);
  caller->Invoke(&Caller::C, 0.01f);
  caller->Invoke(&Caller::A, 0.0f);
  rt().Frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("A", "B", "C", "A"));
}

// Due times are compared over both components: C at 0.01, B at 0.02, A at 0.03. Running one
// component's calls and then the other's would not give this order.
TEST_F(TimedCallTest, OrderHoldsAcrossComponents) {
  Caller* other = rt().CreateObject("other")->Add<Caller>(&journal);
  other->Invoke(&Caller::B, 0.02f);
  caller->Invoke(&Caller::A, 0.03f);
  other->Invoke(&Caller::C, 0.01f);
  rt().Frame(0.1f);
  EXPECT_THAT(journal, ElementsAre("C", "B", "A"));
}

// Five frames of 1/60 s make 0.083 s, short of the delay; the sixth reaches 0.1 s. The ten after
// that show that it does not repeat. IsInvoking without a method asks about any pending call.
TEST_F(TimedCallTest, OneOffRunsOnceWhenDue) {
  caller->Invoke(&Caller::A, 0.1f);
  Step(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(caller->IsInvoking(&Caller::A));
  Step(1);
  Step(10);
  EXPECT_THAT(journal, ElementsAre("A"));
  EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(TimedCallTest, RepeatingCopiesOfOneMethodStack) {
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.1f);
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.1f);
  // Ending halfway between two due times keeps small rounding in the frame times from changing the
  // count.
  StepSeconds(0.95f);  // runs at 0, 0.1, ... 0.9: ten times each
  EXPECT_EQ(Count("A"), 20);
}

// Missed periods are not made up: a frame of about 16.7 ms spans many periods of 1 ms, yet gives
// one call.
TEST_F(TimedCallTest, PeriodShorterThanTheFrameRunsOnceAFrame) {
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.001f);
  Step(10);
  EXPECT_EQ(Count("A"), 10);
}

// The expected counts are totals for the test, including the run in the first frame before the
// cancel.
struct CancelCase {
  const char* name;
  std::function<void(Caller*)> cancel;
  int expectedA;
  int expectedB;
  friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class CancelTest : public TimedCallTest, public testing::WithParamInterface<CancelCase> {};

// Left alone, A runs at 0 and then ten more times up to 1.0 s, which gives 11. B has the same 11
// plus the one-off at 0.05 s, so 12. Cancelling B drops both its repeat and its one-off, leaving
// the single run from the first frame.
TEST_P(CancelTest, CancelsWhatItNames) {
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.1f);
  caller->InvokeRepeating(&Caller::B, 0.0f, 0.1f);
  caller->Invoke(&Caller::B, 0.05f);
  Step(1);  // A and B ran once
  GetParam().cancel(caller);
  StepSeconds(1.0f);
  EXPECT_EQ(Count("A"), GetParam().expectedA);
  EXPECT_EQ(Count("B"), GetParam().expectedB);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CancelTest,
    testing::Values(CancelCase{"All", [](Caller* c) { c->CancelInvoke(); }, 1, 1},
                    CancelCase{"OneMethod", [](Caller* c) { c->CancelInvoke(&Caller::B); }, 11, 1},
                    CancelCase{"OtherMethod", [](Caller* c) { c->CancelInvoke(&Caller::A); }, 1, 12},
                    CancelCase{"NotScheduled", [](Caller* c) { c->CancelInvoke(&Caller::C); }, 11, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedCallTest, CancelAllOnlyTouchesItsOwnComponent) {
  Caller* other = rt().CreateObject("other")->Add<Caller>(&journal);
  other->InvokeRepeating(&Caller::C, 0.0f, 0.1f);
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.1f);
  caller->CancelInvoke();
  StepSeconds(0.25f);
  EXPECT_EQ(Count("A"), 0);
  EXPECT_EQ(Count("C"), 3);
}

// The cancel at 0.05 s removes both the repeat it runs from and A, which was first due at 0.5 s. A
// count of one for "cancel" shows that a repeating call can end itself while it runs.
TEST_F(TimedCallTest, CallScheduledAfterCancelAllInTheSameCallbackSurvives) {
  caller->InvokeRepeating(&Caller::CancelAllThenReschedule, 0.05f, 0.05f);
  caller->InvokeRepeating(&Caller::A, 0.5f, 0.5f);
  StepSeconds(0.5f);
  // B once the frame after the cancel; C every 0.1 s from then; the cancelled ones never.
  EXPECT_EQ(Count("cancel"), 1);
  EXPECT_EQ(Count("A"), 0);
  EXPECT_EQ(Count("B"), 1);
  EXPECT_EQ(Count("C"), 4);  // at 0.15, 0.25, 0.35 and 0.45 s
}

// In frame 1 the timed calls run before routines resume, so B gets in once before the cancel. A is
// scheduled after the cancel and runs in frame 2.
TEST_F(TimedCallTest, CancelAllInsideARoutineKeepsCallsItSchedulesAfter) {
  caller->InvokeRepeating(&Caller::B, 0.0f, 0.05f);
  caller->StartRoutine(caller->CancelFromRoutine());
  Step(10);
  EXPECT_THAT(journal, ElementsAre("B", "A"));
}

// In frame 1 the new A is due at once, but it is not added to the calls already running. In frame
// 2 it comes before the second NoteFrame because it was scheduled earlier.
TEST_F(TimedCallTest, DelayZeroCallMadeInTheTimedCallPhaseRunsNextFrame) {
  caller->Invoke(&Caller::ChainA, 0.0f);
  caller->Invoke(&Caller::NoteFrame, 0.0f);
  Step(1);
  EXPECT_THAT(journal, ElementsAre("chain", "frame 1"));
  caller->Invoke(&Caller::NoteFrame, 0.0f);
  Step(1);
  EXPECT_THAT(journal, ElementsAre("chain", "frame 1", "A", "frame 2"));
}

TEST_F(TimedCallTest, CallsDieWithTheirComponent) {
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.05f);
  Step(1);
  platform::Destroy(caller);
  Step(10);
  EXPECT_EQ(Count("A"), 1);
}

// Deactivation before the first frame does not hold back even the first run: A runs at 0, 0.1,
// 0.2, 0.3 and 0.4 s. Routines behave differently and end when their object is deactivated.
TEST_F(TimedCallTest, CallsGoOnWhileTheObjectIsInactive) {
  caller->InvokeRepeating(&Caller::A, 0.0f, 0.1f);
  caller->Owner().SetActive(false);
  StepSeconds(0.45f);
  EXPECT_EQ(Count("A"), 5);
}

}  // namespace
