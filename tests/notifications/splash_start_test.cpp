// A start of the game from the splash, headless, the way a player starts it, on a fixed
// clock in a fresh data folder with the tutorial done: the start records the whole plan in
// scheduled_notifications.json and goes on to the home screen, the arena and a battle two
// fighters fight to a win panel. A second start the same day leaves the file as it was; a
// start the next day replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/game_setup.h"
#include "core/game_data.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/notification_sdk.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/game_controller.h"
#include "screens/screen_scenes.h"
#include "support/runtime_fixture.h"

namespace {

using platform::DateTime;

constexpr int kBattleFrameCap = 120 * 60;  // two simulated minutes

class SplashStartTest : public testing_support::RuntimeTest {
 protected:
  // A start of the game at `now`: a new runtime on the same data folder, the splash
  // scene and its first frame.
  void StartGame(const DateTime& now) {
    runtime_.reset();
    platform::Random::Seed(12345);
    runtime_ = std::make_unique<platform::Runtime>();
    rt().SetDataDir(dataDir_.Path().string());
    InstallEngine();
    game::RegisterGame(rt());
    rt().GetService<platform::DeviceService>()->SetNow(now);
    game::GameData::SetTutorial(1);
    rt().LoadSceneNow(game::kSplashScene);
    Step();
  }

  std::string FileText() const {
    std::ifstream in(dataDir_.Path() / platform::NotificationService::kFileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  nlohmann::json Entries() const { return nlohmann::json::parse(FileText()).at("notifications"); }

  bool RunUntilScene(const char* scene) {
    return StepUntil([&] { return rt().SceneName() == scene; }, 20 * 60);
  }
  platform::Object& Shown(const std::string& name) {
    platform::Object* found = rt().FindByName(name);
    if (!found) throw std::runtime_error("nothing shown named " + name);
    return *found;
  }
  // A press and a release at a screen point, a frame apart.
  void PressAt(platform::Vec2 at) {
    auto& input = *rt().GetService<platform::Input>();
    input.PressMouse(0, at);
    Step();
    input.ReleaseMouse(0, at);
    Step();
  }
  void Click(const std::string& name) {
    platform::Vec2 corners[4];
    Shown(name).Get<platform::RectTransform>()->ScreenCorners(corners);
    PressAt((corners[0] + corners[2]) * 0.5f);
  }
  void TapWorld(platform::Vec2 world) {
    const platform::Vec3 screen = platform::Camera::Main(rt())->WorldToScreen({world.x, world.y, 0});
    PressAt({screen.x, screen.y});
  }
};

TEST_F(SplashStartTest, EachStartRecordsItsPlanAndThePlayGoesOn) {
  StartGame(DateTime(2027, 1, 10, 12, 0));
  // The whole plan, on the frame's end: day 0 by day, days 1 and 2, fifteen repetitions.
  const nlohmann::json first = Entries();
  ASSERT_EQ(first.size(), 36u);
  EXPECT_EQ(first[0].at("id"), 100);
  EXPECT_EQ(first[0].at("due"), "2027-01-10T14:00:00");
  EXPECT_EQ(first.back().at("id"), 325);

  ASSERT_TRUE(RunUntilScene(game::kHomeScene));
  Step();
  Click("BtnPlay");
  ASSERT_TRUE(RunUntilScene(game::kGameplayScene));
  Step();
  game::GameController* controller = game::GameController::Instance();
  ASSERT_NE(controller, nullptr);
  Click("Ragdoll_Xam");
  TapWorld({-6.0f, 3.0f});
  Click("Ragdoll_Xam");  // pressed again: nothing selected
  Click("Android_Xam");
  TapWorld({6.0f, 3.0f});
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->value_Right, 1);
  StepSeconds(1.0f);
  Click("BtnBattle");
  EXPECT_TRUE(StepUntil([&] { return controller->panelGreenWin->ActiveSelf() || controller->panelRedWin->ActiveSelf(); },
                        kBattleFrameCap))
      << "no side won; counts " << controller->value_Left << " : " << controller->value_Right;

  // Later the same day: nothing changes, the file stays as it was.
  const std::string recorded = FileText();
  StartGame(DateTime(2027, 1, 10, 19, 0));
  Step(10);
  EXPECT_EQ(FileText(), recorded);

  // The next morning: the rest of the plan, from today.
  StartGame(DateTime(2027, 1, 11, 8, 0));
  const nlohmann::json next = Entries();
  ASSERT_EQ(next.size(), 32u);
  EXPECT_EQ(next[0].at("id"), 302);
  EXPECT_EQ(next[0].at("due").get<std::string>().substr(0, 14), "2027-01-12T12:") << "tomorrow at 12:00 or 12:30";
}

}  // namespace
