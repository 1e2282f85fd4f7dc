// The gameplay background: the chooser makes it scroll on map index 3 in sandbox mode and on
// level index 15..19 in campaign mode, again on each next campaign level; the scroller moves
// the material's texture offset on by frame time x speed / 10 and never wraps it. Then the
// whole scene: the rooftop map hands its sky to the background and the scroll starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "app/game_setup.h"
#include "core/root_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/backdrop.h"
#include "screens/bg_loop.h"
#include "screens/bg_manager.h"
#include "support/runtime_fixture.h"

namespace {

using game::BGLoop;
using game::BGManager;
using platform::Material;

// Drives the chooser and the scroller on small hand-built objects, then through the registered
// gameplay scene. Load stores the mode and both indices before it creates the chooser, whose first
// update makes the choice; in campaign mode NextLevel makes it again from the stored level. A
// choice to scroll shows in two places, the image's material and the enabled scroller, and from
// then on the scroller writes its offset into that shared material. The expected numbers imply a
// default speed of 0.5: a frame of 0.02 s adds 0.02 x 0.5 / 10 = 0.001.
enum class Mode { Sandbox, Campaign };

// The background image with its scene material and its scroller (disabled, as the scene
// has it), and a chooser that is told about them.
class Backgrounds : public testing_support::RuntimeTest {
 protected:
  // The materials are members with initializers, so they exist before this body runs although they
  // are declared further down. The root manager is made here so that Load finds an Instance() to
  // set the mode on.
  Backgrounds() {
    InstallEngine();
    game::CreateRootManager(rt());
    platform::Object* picture = platform::CreateUiObject(rt(), "BG", nullptr);
    image = picture->Add<platform::Image>();
    image->material = sceneMaterial;
    loop = picture->Add<BGLoop>();
    // Done before a frame has run, so the scroller cannot start and take the scene material from
    // the image ahead of the chooser.
    loop->SetEnabled(false);
  }
  // The chooser of a gameplay scene that loads with these stored values; it decides at its
  // first update.
  BGManager* Load(Mode mode, int mapIndex, int levelIndex) {
    // Skipped when the root manager is gone, which lets a test load the chooser without one.
    if (auto* root = game::RootManager::Instance()) root->isCampaigns = mode == Mode::Campaign;
    game::GameData::SetMapIndex(mapIndex);
    game::GameData::SetLevelCurrent(levelIndex);
    chooser = rt().CreateObject("BGManager")->Add<BGManager>();
    chooser->bg = image;
    chooser->bgLoop = loop;
    chooser->mat = scrolling;
    // The links above must be in place by now, because this frame holds the first update, which
    // already uses them.
    Step();
    return chooser;
  }
  [[nodiscard]] bool Scrolling() const { return image->material == scrolling && loop->Enabled(); }
  // Looks at the scroller alone: once a scroll has been stopped, the image still holds the
  // scrolling material.
  [[nodiscard]] bool Still() const { return !loop->Enabled(); }

  platform::Image* image = nullptr;
  BGLoop* loop = nullptr;
  BGManager* chooser = nullptr;
  std::shared_ptr<Material> sceneMaterial = std::make_shared<Material>();
  std::shared_ptr<Material> scrolling = std::make_shared<Material>();
};

struct ChoiceCase {
  Mode mode;
  int mapIndex, levelIndex;
  bool scrolls;
};

class BackgroundChoice : public Backgrounds, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(BackgroundChoice, ScrollsOnlyOnTheRooftopMapAndTheLastFiveLevels) {
  const ChoiceCase c = GetParam();
  Load(c.mode, c.mapIndex, c.levelIndex);
  if (c.scrolls) {
    EXPECT_TRUE(Scrolling());
    EXPECT_TRUE(loop->HasStarted());
    // The scroller takes its material from the image when it starts. Had it started before the
    // choice, it would hold sceneMaterial here and move the wrong texture.
    EXPECT_EQ(loop->mat, scrolling) << "the scroller's first start follows the choice";
  } else {
    EXPECT_TRUE(Still());
    EXPECT_EQ(image->material, sceneMaterial) << "a still background keeps its scene material";
  }
}

// Each mode reads only its own index: the map index in sandbox, the level index in campaign.
INSTANTIATE_TEST_SUITE_P(ByModeAndIndex, BackgroundChoice,
                         testing::Values(ChoiceCase{Mode::Sandbox, 0, 15, false}, ChoiceCase{Mode::Sandbox, 1, 0, false},
                                         ChoiceCase{Mode::Sandbox, 2, 0, false}, ChoiceCase{Mode::Sandbox, 3, 0, true},
                                         ChoiceCase{Mode::Sandbox, 4, 0, false}, ChoiceCase{Mode::Sandbox, 5, 0, false},
                                         ChoiceCase{Mode::Sandbox, 0, 17, false},
                                         ChoiceCase{Mode::Campaign, 3, -1, false},
                                         ChoiceCase{Mode::Campaign, 3, 14, false},
                                         ChoiceCase{Mode::Campaign, 0, 15, true},
                                         ChoiceCase{Mode::Campaign, 0, 19, true},
                                         ChoiceCase{Mode::Campaign, 3, 20, false},
                                         ChoiceCase{Mode::Campaign, 3, 0, false}));

// Map index 3 in sandbox mode would scroll if a root manager were there, so a still background can
// only come from its absence. The Step after Destroy lets the removal take effect, and the
// assertion confirms it before Load creates the chooser.
TEST_F(Backgrounds, WithoutTheSwitchboardNothingChanges) {
  rt().Destroy(&game::RootManager::Instance()->Owner());
  Step();
  ASSERT_EQ(game::RootManager::Instance(), nullptr);
  Load(Mode::Sandbox, 3, 0);
  EXPECT_EQ(image->material, sceneMaterial);
  EXPECT_FALSE(loop->Enabled());
}

// Goes from 14, the last still level, to 15, the first scrolling one. NextLevel acts at once, so
// Scrolling() holds before another frame has run, while the scroller's own start waits for the
// next frame.
TEST_F(Backgrounds, NextLevelIntoTheLastFiveStartsScrollingFromZero) {
  Load(Mode::Campaign, 0, 14);
  ASSERT_TRUE(Still());
  game::GameData::SetLevelCurrent(15);
  chooser->NextLevel();
  EXPECT_TRUE(Scrolling());
  rt().Frame(0.02f);  // the scroller's first frame: its start, then one step
  EXPECT_TRUE(loop->HasStarted());
  EXPECT_FLOAT_EQ(loop->offset, 0.001f);
  EXPECT_FLOAT_EQ(scrolling->textureOffset.x, 0.001f);
}

// A hundred frames of 0.001 bring the offset to about 0.1, and the limit of 0.09 leaves room for
// rounding. If NextLevel reset the scroll, the frame after it would give about 0.001, far below
// the value kept in before.
TEST_F(Backgrounds, LastLevelAgainKeepsTheOffsetGrowing) {
  Load(Mode::Campaign, 0, 19);
  for (int i = 0; i < 100; ++i) rt().Frame(0.02f);
  const float before = loop->offset;
  ASSERT_GT(before, 0.09f);
  chooser->NextLevel();  // the stored level is still 19
  EXPECT_TRUE(Scrolling());
  rt().Frame(0.02f);
  EXPECT_GT(loop->offset, before) << "no reset: the scroll goes on";
}

TEST_F(Backgrounds, NextLevelOutOfRangeStopsButKeepsTheScrollingMaterial) {
  Load(Mode::Campaign, 0, 19);
  for (int i = 0; i < 10; ++i) rt().Frame(0.02f);
  const float frozen = scrolling->textureOffset.x;
  game::GameData::SetLevelCurrent(20);
  chooser->NextLevel();
  EXPECT_FALSE(loop->Enabled());
  EXPECT_EQ(image->material, scrolling) << "the image shows the night sky at its last offset";
  for (int i = 0; i < 10; ++i) rt().Frame(0.02f);
  // Exact equality is right here: a disabled scroller writes nothing, whereas ten running frames
  // would have added 0.01.
  EXPECT_EQ(scrolling->textureOffset.x, frozen);
}

// The new values would scroll in either mode, map 3 in sandbox and level 16 in campaign. The scene
// still stays as it was loaded, because NextLevel makes no new choice in sandbox mode.
TEST_F(Backgrounds, NextLevelInSandboxChangesNothing) {
  Load(Mode::Sandbox, 0, 0);
  game::GameData::SetMapIndex(3);
  game::GameData::SetLevelCurrent(16);
  chooser->NextLevel();
  EXPECT_FALSE(loop->Enabled());
  EXPECT_EQ(image->material, sceneMaterial);
}

// The counterpart for a background that already scrolls: NextLevel must neither stop the scroller
// nor set the image's material again.
TEST_F(Backgrounds, NextLevelInSandboxLeavesTheRooftopScrollAlone) {
  Load(Mode::Sandbox, 3, 16);
  ASSERT_TRUE(Scrolling());
  image->material = sceneMaterial;  // a later change the chooser must not undo
  chooser->NextLevel();
  EXPECT_EQ(image->material, sceneMaterial);
  EXPECT_TRUE(loop->Enabled());
}

// ---- The scroller on its own

class Scroller : public testing_support::RuntimeTest {
 protected:
  // The scroller stays enabled and its mat is left unset, so it has to find the material through
  // the image on the same object.
  Scroller() {
    platform::Object* picture = platform::CreateUiObject(rt(), "BG", nullptr);
    picture->Add<platform::Image>()->material = material;
    loop = picture->Add<BGLoop>();
  }
  std::shared_ptr<Material> material = std::make_shared<Material>();
  BGLoop* loop = nullptr;
};

// Each frame adds 0.001, so 1000 frames, or 20 s, move the texture by 1.0, one full width. The
// second thousand must end near 2.0; an offset wrapped at 1 would be back near 0 or 1. The
// tolerances cover the rounding of a thousand float additions.
TEST_F(Scroller, OneWidthEveryTwentySecondsNeverWrapped) {
  for (int i = 0; i < 1000; ++i) rt().Frame(0.02f);
  EXPECT_EQ(loop->mat, material) << "the image's own material, not a copy";
  EXPECT_NEAR(loop->offset, 1.0f, 1e-3f);
  EXPECT_EQ(material->textureOffset.x, loop->offset);
  EXPECT_EQ(material->textureOffset.y, 0.0f);
  for (int i = 0; i < 1000; ++i) rt().Frame(0.02f);
  EXPECT_NEAR(loop->offset, 2.0f, 2e-3f);
}

// With a time scale of 0 the step adds nothing, so the offset stays at the 0.001 of the first
// frame. The scroller still writes both coordinates: x goes from 5 back to 0.001 and y from 3 to
// 0.
TEST_F(Scroller, StoppedTimeHoldsThePictureButStillSetsTheOffset) {
  rt().Frame(0.02f);
  platform::Time::SetTimeScale(0.0f);
  material->textureOffset = {5.0f, 3.0f};  // anything else on the material is overwritten
  rt().Frame(0.02f);
  EXPECT_FLOAT_EQ(loop->offset, 0.001f);
  EXPECT_FLOAT_EQ(material->textureOffset.x, 0.001f);
  EXPECT_EQ(material->textureOffset.y, 0.0f);
}

TEST_F(Scroller, NegativeSpeedScrollsBack) {
  loop->scrollSpeed = -0.5f;
  for (int i = 0; i < 10; ++i) rt().Frame(0.02f);
  // Ten frames of 0.02 x -0.5 / 10 = -0.001 each; the offset passes below zero without a clamp.
  EXPECT_NEAR(loop->offset, -0.01f, 1e-6f);
}

TEST(ScrollerAlone, WithoutAnImageItKeepsItsMaterialAndCountsOn) {
  // Declared before the runtime so that it outlives it, since locals are destroyed in reverse
  // order.
  testing_support::TempDir dir;
  platform::Runtime rt;
  auto given = std::make_shared<Material>();
  auto* loop = rt.CreateObject("Bare")->Add<BGLoop>();
  // Set before the first frame, so the scroller's start meets a material already given and no
  // Image to take another from. It must keep this one and count on: 5 x 0.001 = 0.005.
  loop->mat = given;
  for (int i = 0; i < 5; ++i) rt.Frame(0.02f);
  EXPECT_EQ(loop->mat, given);
  EXPECT_NEAR(loop->offset, 0.005f, 1e-6f);
  EXPECT_NEAR(given->textureOffset.x, 0.005f, 1e-6f);
}

// ---- The gameplay scene

class GameplayBackground : public testing_support::RuntimeTest {
 protected:
  GameplayBackground() {
    InstallEngine();
    game::RegisterGame(rt());
    rt().SetScreenSize(1280, 720);
  }
  // The values are stored before the scene loads, because the chooser reads them at its first
  // update. The frames afterwards give it and the scroller time to start before a test looks at
  // them.
  void LoadGameplay(int mapIndex) {
    game::GameData::SetTutorial(1);
    game::GameData::SetMapIndex(mapIndex);
    rt().LoadScene("gameplay");
    Step(3);
  }
  // World pictures drawn from a file whose name holds `part`.
  int WorldPictures(std::string_view part) {
    int found = 0;
    for (const auto& o : rt().Objects()) {
      // The search is in the object's own name, and an object without a SpriteRenderer is passed
      // over. "rooftop_" would also match "rooftop_sky", so the count of at least 3 speaks for the
      // other pictures only because the sky's count is checked to be 0 first.
      if (o->Get<platform::SpriteRenderer>() && o->Name().find(part) != std::string::npos) ++found;
    }
    return found;
  }
};

TEST_F(GameplayBackground, RooftopSkyScrollsBehindTheWorld) {
  LoadGameplay(3);
  BGManager* chooser = BGManager::Instance();
  ASSERT_NE(chooser, nullptr);
  platform::Image* image = chooser->bg.Get();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->Owner().GetInParent<platform::Canvas>()->behindWorld);
  EXPECT_FALSE(image->raycastTarget) << "taps on the sky reach the arena";
  EXPECT_EQ(image->material, chooser->mat);
  EXPECT_TRUE(chooser->bgLoop->Enabled());
  EXPECT_EQ(WorldPictures("rooftop_sky"), 0) << "the sky is the background image, not a world picture";
  EXPECT_GE(WorldPictures("rooftop_"), 3) << "the skyline and the roof stay in the world";
  const float before = chooser->mat->textureOffset.x;
  Step(30);
  EXPECT_GT(chooser->mat->textureOffset.x, before);
}

TEST_F(GameplayBackground, MeadowSkyStandsStillCutToTheView) {
  LoadGameplay(0);
  BGManager* chooser = BGManager::Instance();
  ASSERT_NE(chooser, nullptr);
  platform::Image* image = chooser->bg.Get();
  EXPECT_FALSE(chooser->bgLoop->Enabled());
  // A still background is left with the material it came with, and in this scene that is none.
  EXPECT_EQ(image->material, nullptr);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, "sprites/maps/meadow_sky.svg");
  // The camera frames 46 x 26 of the sky's 144 x 72 world units.
  const platform::PixelRect cut = image->sprite->rect;
  const int width = image->sprite->texture->Width();
  // The view is 26 units high, so at 16:9 it is 26 x 16 / 9 = 46.2 units wide. Of a sky 144 units
  // wide that is about 0.321 of the texture's width, which the sprite's rect must match to within
  // 0.01.
  EXPECT_NEAR(static_cast<float>(cut.width) / static_cast<float>(width), 26.0f * 16.0f / 9.0f / 144.0f, 0.01f);
  EXPECT_EQ(WorldPictures("meadow_sky"), 0);
}

}  // namespace
