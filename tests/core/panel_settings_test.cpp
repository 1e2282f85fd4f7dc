// The settings pop-up: the sound button that shows (also after a restart), the handlers'
// table, no click sound on its own buttons, empty links, and its built look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/panel_settings.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_service.h"
#include "platform/render/draw_context.h"
#include "platform/render/gpu_textures.h"
#include "support/runtime_fixture.h"

namespace {

using game::GameData;
using game::PanelSettings;
using platform::Object;

// The fixture holds raw pointers to objects that live in the current runtime. Build() fills them
// again after each restart, so a pointer copied out of panel_ or loading_ before Restart() must
// not be used after it.
class PanelSettingsTest : public testing_support::RuntimeTest {
 protected:
  PanelSettingsTest() { Build(); }

  // The gameplay scene's part of it: a canvas, the pop-up, a hidden home-loading panel.
  void Build() {
    InstallEngine();
    Object* canvas = platform::CreateUiObject(rt(), "Canvas", nullptr);
    canvas->Add<platform::Canvas>();
    panel_ = game::CreatePanelSettings(rt(), canvas);
    loading_ = platform::CreateUiObject(rt(), "PanelLoadHome", canvas);
    // Starts hidden, so a test that later finds it active knows the exit handler showed it.
    loading_->SetActive(false);
    panel_->panelLoadHome = loading_;
  }
  // The app closed and opened again on the same data folder.
  void Restart() {
    // The old runtime goes first: a plain assignment would construct the new one while the old was
    // still alive. dataDir_ belongs to the fixture and stays, which is how stored settings reach
    // the second run.
    runtime_.reset();
    runtime_ = std::make_unique<platform::Runtime>();
    // The new runtime gets the folder before Build() installs the engine on it.
    runtime_->SetDataDir(dataDir_.Path().string());
    Build();
  }
  void Show() {
    panel_->Owner().SetActive(true);
    Step();
  }
  // ASSERT_NE needs a void function and leaves only Press(), so after a wrong button name the
  // calling test still runs on with a recorded failure.
  void Press(const char* buttonName) {
    Object* button = panel_->Owner().FindChild(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    // Clicks the component directly, without a pointer position, so hit testing plays no part in
    // these tests.
    button->Get<platform::Button>()->Click();
    Step();
  }
  [[nodiscard]] bool OnShows() const { return panel_->btnSoundOn->ActiveSelf(); }
  [[nodiscard]] bool OffShows() const { return panel_->btnSoundOff->ActiveSelf(); }

  PanelSettings* panel_ = nullptr;
  Object* loading_ = nullptr;
};

TEST_F(PanelSettingsTest, FreshInstallShowsTheSoundOnButton) {
  EXPECT_FALSE(panel_->Owner().ActiveSelf()) << "built hidden";
  Show();
  EXPECT_TRUE(OnShows());
  EXPECT_FALSE(OffShows());
}

TEST_F(PanelSettingsTest, SoundOffIsShownAgainAndAfterARestartAndSilencesTheGame) {
  Show();
  Press("BtnSoundOn");
  EXPECT_FALSE(GameData::Sound());
  EXPECT_TRUE(OffShows());
  // Closing and showing again makes the pop-up pick its button afresh, so the check does not rest
  // on the swap made by the click.
  Press("BtnClose");
  Show();
  EXPECT_TRUE(OffShows());
  EXPECT_FALSE(OnShows());

  Restart();
  Show();
  EXPECT_TRUE(OffShows());
  EXPECT_FALSE(OnShows());
  game::CreateAudioManager(rt());
  auto& audio = game::AudioManager::Instance();
  // The count is taken before Vib() and compared afterwards, so the test needs no assumption about
  // its starting value.
  const int vibrations = rt().GetService<platform::DeviceService>()->VibrationCount();
  audio.PlaySoundFX(audio.keyButton);
  audio.Vib();
  for (const auto& source : audio.listFxSound) EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(rt().GetService<platform::DeviceService>()->VibrationCount(), vibrations);

  Press("BtnSoundOff");
  EXPECT_TRUE(GameData::Sound());
  EXPECT_TRUE(OnShows());
  EXPECT_FALSE(OffShows());
}

TEST_F(PanelSettingsTest, HandlerTable) {
  struct Case {
    const char* button;
    bool soundBefore;
    bool soundAfter;
    bool popupShown;
    bool loadingShown;
  };
  const Case cases[] = {
      {"BtnSoundOn", true, false, true, false},
      {"BtnSoundOff", false, true, true, false},
      {"BtnClose", true, true, false, false},
      {"BtnClose", false, false, false, false},
      {"BtnExit", false, false, false, true},  // the sound setting is not touched
      {"BtnExit", true, true, false, true},
  };
  // All rows share one runtime and one store, so each row sets the sound, the loading panel and
  // the pop-up before it presses.
  for (const Case& c : cases) {
    GameData::SetSound(c.soundBefore);
    // An exit row leaves the loading panel active. Without this reset the last row would find it
    // shown even if its own press did nothing.
    loading_->SetActive(false);
    Show();
    Press(c.button);
    EXPECT_EQ(GameData::Sound(), c.soundAfter) << c.button;
    EXPECT_EQ(panel_->Owner().ActiveSelf(), c.popupShown) << c.button;
    EXPECT_EQ(loading_->ActiveSelf(), c.loadingShown) << c.button;
  }
}

// The order of the buttons matters. The first press turns sound off and the second turns it on
// again, so the checks after BtnSoundOff and BtnClose run with sound enabled, where silence is not
// just the effect of the setting.
TEST_F(PanelSettingsTest, ItsOwnButtonsPlayNoClick) {
  game::CreateAudioManager(rt());
  auto& audio = game::AudioManager::Instance();
  for (const char* button : {"BtnSoundOn", "BtnSoundOff", "BtnClose"}) {
    Show();
    Press(button);
    for (const auto& source : audio.listFxSound) EXPECT_FALSE(source->IsPlaying()) << button;
  }
}

TEST_F(PanelSettingsTest, ExitGoesThroughTheGameplayPanelAndHandsOverToTheLoadingPanel) {
  int exitSteps = 0;
  bool popupShownDuringExitStep = false;
  // The callback samples the pop-up while the exit handler is still running, the one moment that
  // tells clearing before hiding from the reverse. It captures locals by reference, so it must not
  // be called after this test body ends.
  panel_->panelGameExit = [&] {
    ++exitSteps;
    popupShownDuringExitStep = panel_->Owner().ActiveSelf();
  };
  GameData::SetSound(false);
  Show();
  Press("BtnExit");
  EXPECT_EQ(exitSteps, 1);
  EXPECT_TRUE(popupShownDuringExitStep) << "the arena is cleared before the pop-up hides";
  EXPECT_FALSE(panel_->Owner().ActiveSelf());
  EXPECT_TRUE(loading_->ActiveSelf());
  EXPECT_FALSE(GameData::Sound());
}

TEST_F(PanelSettingsTest, EmptyLinksMakeTheirStepsDoNothing) {
  panel_->panelLoadHome = nullptr;  // and panelGameExit was never connected
  Show();
  // Called directly and checked without a Step(), so the pop-up has to be hidden by the time the
  // handler returns.
  panel_->Btn_Exit();
  EXPECT_FALSE(panel_->Owner().ActiveSelf());
  EXPECT_FALSE(loading_->ActiveSelf());

  panel_->btnSoundOn = nullptr;
  panel_->btnSoundOff = nullptr;
  // With both button links empty, showing the pop-up and the handler must each cope, and the
  // handler still has to store the setting.
  Show();
  panel_->Btn_SoundOn();
  EXPECT_FALSE(GameData::Sound());
}

TEST_F(PanelSettingsTest, EveryButtonHasACaptionAndTheBackdropCatchesThePointer) {
  struct Case {
    const char* button;
    const char* caption;
  };
  for (const Case c : {Case{"BtnSoundOn", "ON"}, Case{"BtnSoundOff", "OFF"}, Case{"BtnExit", "Exit to home"},
                       Case{"BtnClose", "X"}}) {
    Object* button = panel_->Owner().FindChild(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_NE(button->Get<platform::Button>(), nullptr) << c.button;
    const auto* text = button->GetInChildren<platform::Text>(true);
    ASSERT_NE(text, nullptr) << c.button;
    EXPECT_EQ(text->GetText(), c.caption);
  }
  EXPECT_NE(panel_->Owner().Get<platform::Image>(), nullptr);
  EXPECT_TRUE(panel_->Owner().Get<platform::Image>()->raycastTarget);
}

}  // namespace

// ---- Drawn: the sound button for the setting shows in its colour over the dimmed arena.
namespace {

TEST_F(PanelSettingsTest, DrawsTheButtonForTheSettingInItsColour) {
  constexpr int kWidth = 960, kHeight = 540;  // half the layout's 1920x1080
  rt().SetScreenSize(kWidth, kHeight);
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every machine, so green is
  // at offset 1 of each 4-byte pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto* ui = rt().GetService<platform::UiService>();
  // Green byte at a canvas point (1920x1080 units, from the lower-left corner).
  const auto greenAt = [&](float x, float y) {
    // Every probe starts from black, so nothing drawn by an earlier probe can show through.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    {
      platform::GpuTextures textures(renderer);
      platform::DrawContext context{renderer, kWidth, kHeight, &textures};
      ui->Draw(context);
      // Presenting flushes the queued drawing into the surface; the pixels are read only after
      // this.
      SDL_RenderPresent(renderer);
      // The service lets go of its GPU resources while textures and the renderer still exist,
      // since textures ends with this block.
      ui->ReleaseGpu();
    }
    const int px = static_cast<int>(x / 2), py = static_cast<int>(y / 2);
    // Surface rows run from the top while canvas y runs from the bottom, hence the flip. The
    // button probe (1020, 565) becomes px 510, py 282 and row 540 - 1 - 282 = 257. Rows are
    // stepped by pitch because they may be padded.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + (kHeight - 1 - py) * surface->pitch;
    return static_cast<int>(row[px * 4 + 1]);
  };
  // The sound button sits right of the window's centre; probe its lower-left part, off the caption.
  const float buttonX = 960 + 150 - 90, buttonY = 540 + 60 - 35;
  Show();
  EXPECT_EQ(greenAt(buttonX, buttonY), 175) << "green ON button";
  Press("BtnSoundOn");
  EXPECT_EQ(greenAt(buttonX, buttonY), 150) << "grey OFF button";
  EXPECT_LT(greenAt(100, 100), 40) << "the arena behind is dimmed (black here)";
  // The software renderer draws into the surface, so it is destroyed before the surface is freed.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
