/*
 * Starts the gameplay scene from a Recording's settings and feeds it mouse input between
 * fixed-length frames. Click, Press and Release build a RecordedInput and hand it to Apply, which
 * logs it and passes it to the input service; Step runs the frames. The frame counter ties these
 * together: it stamps the logged input and decides when a click's release is due.
 */
#include "support/play_driver.h"

#include "app/game_setup.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "sandbox/game_controller.h"
#include "sandbox/item_table.h"

namespace testing_support {

namespace {

platform::Input& InputOf(platform::Runtime& runtime) { return *runtime.GetService<platform::Input>(); }

// The scroll list an element sits in, if any.
platform::ScrollList* ScrollListAbove(const platform::Object& element) {
  for (const platform::Object* up = element.Parent(); up; up = up->Parent()) {
    if (auto* list = up->Get<platform::ScrollList>()) return list;
  }
  return nullptr;
}

}  // namespace

PlayDriver::PlayDriver(platform::Runtime& runtime, const Recording& start) : runtime_(runtime), recorded_(start) {
  // The log starts empty, or a replay that applies the same input again would hold it twice.
  recorded_.input.clear();
  // The stored values, the mode and the seed are set before the scene loads, so its wake and start
  // code already runs under them.
  game::GameData::SetTutorial(start.tutorial);
  game::GameData::SetSound(start.sound);
  game::GameData::SetMapIndex(start.map);
  game::RootManager* root = game::RootManager::Instance();
  // A root manager left from earlier is reused, which is why isCampaigns is assigned for the
  // sandbox too.
  if (!root) root = game::CreateRootManager(runtime_)->Get<game::RootManager>();
  // Campaign play reaches its level in order: the levels before it won.
  root->isCampaigns = start.campaignLevel >= 0;
  if (root->isCampaigns) {
    game::GameData::SetLevelCurrent(start.campaignLevel);
    game::GameData::SetLevelUnlock(start.campaignLevel);
  }
  platform::Random::Seed(start.seed);
  runtime_.LoadSceneNow(game::kGameplayScene);
  runtime_.Frame(kFrame);  // wake and start: not counted
  // As each premium item's reward video would when watched to its end.
  if (game::GameController* controller = game::GameController::Instance(); controller && start.rewardsWatched) {
    for (const game::ItemLock& lock : game::ItemLocks()) controller->*lock.lock = false;
  }
}

void PlayDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // With a click applied at frame 5, the first pass runs a frame with the button down and moves
    // the counter to 6; the second puts the release in before its frame.
    if (releasePending_ && frame_ >= releaseFrame_) {
      InputOf(runtime_).ReleaseMouse(0, releaseAt_);
      releasePending_ = false;
    }
    runtime_.Frame(kFrame);
    ++frame_;
    if (onFrame_) onFrame_(frame_);
  }
}

platform::Vec2 PlayDriver::ScreenOf(platform::Vec2 world) const {
  const platform::Vec3 screen = platform::Camera::Main(runtime_)->WorldToScreen({world.x, world.y, 0});
  return {screen.x, screen.y};
}

void PlayDriver::Apply(const RecordedInput& input) {
  recorded_.input.push_back(input);
  // The caller's frame number is replaced by the current one, so the log tells when the input
  // really went in.
  recorded_.input.back().frame = frame_;
  switch (input.kind) {
    case RecordedInput::Kind::Click: {
      platform::Object* element = runtime_.FindByName(input.element);
      if (!element || !element->ActiveInHierarchy()) return;
      auto* rect = element->Get<platform::RectTransform>();
      if (!rect) return;
      // Scrolling moves the element, so it must come before the corners are read.
      if (platform::ScrollList* list = ScrollListAbove(*element); list && !list->Shows(*rect)) list->Reveal(*rect);
      platform::Vec2 corners[4];
      rect->ScreenCorners(corners);
      // The midpoint of two opposite corners is the centre: (10, 20) and (30, 60) give (20, 40).
      // It is kept for the release, which therefore lands on the same pixel even if the element
      // has moved.
      releaseAt_ = (corners[0] + corners[2]) * 0.5f;
      InputOf(runtime_).PressMouse(0, releaseAt_);
      releasePending_ = true;
      releaseFrame_ = frame_ + 1;
      return;
    }
    case RecordedInput::Kind::Press: InputOf(runtime_).PressMouse(0, ScreenOf(input.world)); return;
    case RecordedInput::Kind::Release: InputOf(runtime_).ReleaseMouse(0, ScreenOf(input.world)); return;
  }
}

bool PlayDriver::Click(const std::string& name) {
  const platform::Object* element = runtime_.FindByName(name);
  // Apply logs a click before looking for its element, so testing here first keeps a refused click
  // out of the recording.
  if (!element || !element->ActiveInHierarchy() || !element->Get<platform::RectTransform>()) return false;
  RecordedInput click;
  click.kind = RecordedInput::Kind::Click;
  click.element = name;
  Apply(click);
  // One frame for the press and one for the release, so no release is pending when the next click
  // comes.
  Step(2);
  return true;
}

void PlayDriver::Press(platform::Vec2 world) {
  RecordedInput press;
  press.kind = RecordedInput::Kind::Press;
  press.world = world;
  Apply(press);
}

void PlayDriver::Release(platform::Vec2 world) {
  RecordedInput release;
  release.kind = RecordedInput::Kind::Release;
  release.world = world;
  Apply(release);
}

}  // namespace testing_support
