/*
 * Times the win banners and advances campaign progress. Enabling a banner reads the mode afresh
 * and disabling it cancels a pending hide, while a Next Level press updates the stored levels
 * before it calls the gameplay panel.
 */
#include "campaign/panel_win_all.h"

#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "sandbox/game_controller.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/win_banner_hook.h"

namespace game {
namespace {

bool CampaignMode() {
  const RootManager* root = RootManager::Instance();
  // With no RootManager the mode counts as sandbox, so the banner hides itself.
  return root && root->isCampaigns;
}

void Show(const platform::Ref<platform::Object>& object, bool shown) {
  if (platform::Object* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void PanelWinAll::Start() {
  if (GameController* controller = GameController::Instance()) controller->CompleteHint();
}

void PanelWinAll::OnEnable() {
  const bool campaign = CampaignMode();
  if (!campaign) Invoke(&PanelWinAll::OffPanel, static_cast<float>(Time));
  if (isGreen) {
    Show(txtSan, !campaign);
    Show(txtCam, campaign);
  }
}

void PanelWinAll::OnDisable() { CancelInvoke(&PanelWinAll::OffPanel); }

void PanelWinAll::OffPanel() { Owner().SetActive(false); }

void PanelWinAll::Btn_NextLevel() {
  const SpawnManager* stage = SpawnManager::Instance();
  if (!stage) {
    platform::Log().warn("Next Level: no stage loader in the scene; the level stays");
    return;
  }
  // As a signed count, an empty list gives a last index of -1 and the level stays; unsigned, 0 - 1
  // would wrap to a huge bound.
  const auto levels = static_cast<std::int32_t>(stage->dataLevel.entitys.size());
  // With 20 entries, index 18 moves to 19 and 19 stays.
  if (GameData::LevelCurrent() < levels - 1) GameData::SetLevelCurrent(GameData::LevelCurrent() + 1);
  if (GameData::LevelCurrent() >= GameData::LevelUnlock()) GameData::SetLevelUnlock(GameData::LevelUnlock() + 1);
  if (PanelGameplay* panel = gamePlay.Get()) panel->NextLevel();
}

void AttachPanelWinAll(const WinBannerParts& parts) {
  if (!parts.banner) return;
  auto* panel = parts.banner->Add<PanelWinAll>();
  panel->isGreen = parts.isGreen;
  panel->txtSan = parts.txtSan;
  panel->txtCam = parts.txtCam;
  panel->gamePlay = parts.gamePlay;
  // A banner given no such button still gets its timing and texts.
  if (parts.nextLevel) parts.nextLevel->onClick.Bind(panel, &PanelWinAll::Btn_NextLevel);
}

}  // namespace game
