// Probe: a component that writes every lifecycle hook it receives to a shared journal, so
// a test can compare the order of events with one list.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "support/runtime_fixture.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Probe : public platform::Component {
 public:
  Probe(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}

  void Wake() override { Note("Wake"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // A timed-call target that notes "Call".
  void Call() { Note("Call"); }

  [[nodiscard]] const std::string& Name() const { return name_; }
  // Whether per-frame steps are journalled (off keeps journals short).
  bool noteSteps = true;

 protected:
  void Note(const std::string& what) {
    const bool step = what == "Update" || what == "FixedUpdate" || what == "LateUpdate";
    if (step && !noteSteps) return;
    journal_->push_back(name_ + "." + what);
  }

 private:
  std::string name_;
  Journal* journal_;
};

// Events of `journal` whose text contains `part`, in order.
inline Journal Only(const Journal& journal, const std::string& part) {
  Journal kept;
  for (const auto& line : journal) {
    if (line.find(part) != std::string::npos) kept.push_back(line);
  }
  return kept;
}

// A runtime test with a journal that outlives the runtime's teardown (whose OnDestroy
// calls still write to it).
class JournalTest : public RuntimeTest {
 protected:
  ~JournalTest() override { runtime_.reset(); }
  Journal journal;
};

}  // namespace testing_support
