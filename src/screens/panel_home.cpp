/*
 * Keeps the home screen's visible state and the choices read by gameplay in step. The tab and map
 * handlers each play the click, write the choice to RootManager or GameData, and refresh the view
 * through ShowMode or ShowHighlight. InitHome sets the same state directly, without the click.
 * Level markers are tracked in a list, so they can be removed together later.
 */
#include "screens/panel_home.h"

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace game {

void PanelHome::Start() { InitHome(); }

void PanelHome::InitHome() {
  ShowHighlight(0);
  GameData::SetMapIndex(0);
  if (RootManager* root = RootManager::Instance()) root->isCampaigns = false;
  ShowMode(false);
}

void PanelHome::BtnSandbox() {
  PlayClick();
  if (RootManager* root = RootManager::Instance()) root->isCampaigns = false;
  ShowMode(false);
}

void PanelHome::BtnCampains() {
  PlayClick();
  if (RootManager* root = RootManager::Instance()) root->isCampaigns = true;
  ShowMode(true);
}

void PanelHome::SelectMap(int index) {
  // Refused before the click, highlight and store, so all three stay in step: with 3 entries, 0 to
  // 2 pass and 3 does not.
  if (index < 0 || static_cast<std::size_t>(index) >= select.size()) {
    platform::Log().warn("home screen: no map {} to choose (there are {}); the choice stays", index, select.size());
    return;
  }
  PlayClick();
  ShowHighlight(static_cast<std::size_t>(index));
  GameData::SetMapIndex(index);
}

void PanelHome::BtnPlay() {
  PlayClick();
  Owner().SetActive(false);
  if (platform::Object* loading = panelLoadingGame.Get()) loading->SetActive(true);
}

void PanelHome::Spawn_Select(platform::Object* levelButton) {
  if (!levelButton) return;
  const platform::Transform& at = levelButton->GetTransform();
  platform::Object* marker = selectLevel.Instantiate(at.Position(), at.Rotation());
  if (!marker) return;
  // Keeping the world pose can leave a compensating local scale (0.5 under a button at scale 2);
  // the reset to 1 below makes the marker follow the button's scale.
  marker->SetParent(levelButton, /*keepWorldPose=*/true);
  marker->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  listLevelObject.emplace_back(marker);
}

void PanelHome::RemoveToppingObjects() {
  for (const platform::Ref<platform::Object>& marker : listLevelObject) {
    // A marker may already be gone, for instance destroyed along with its button; its empty
    // reference is skipped.
    if (platform::Object* live = marker.Get()) GetRuntime().Destroy(live);
  }
  listLevelObject.clear();
}

void PanelHome::PlayClick() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.keyButton);
}

// Hides every highlight before showing one, so an earlier choice need not be remembered. An index
// past the end, as with an empty list, leaves none shown.
void PanelHome::ShowHighlight(std::size_t index) {
  for (const platform::Ref<platform::Object>& highlight : select) {
    if (platform::Object* live = highlight.Get()) live->SetActive(false);
  }
  if (index < select.size()) {
    if (platform::Object* chosen = select[index].Get()) chosen->SetActive(true);
  }
}

void PanelHome::ShowMode(bool campaign) {
  Colour(btnSandBox, campaign ? coOld : coSelect);
  Colour(btnCampaign, campaign ? coSelect : coOld);
  // Sandbox first: shown then the campaign panel hidden, or hidden then the campaign panel shown.
  if (platform::Object* sandboxPanel = sandbox.Get()) sandboxPanel->SetActive(!campaign);
  if (platform::Object* campaignPanel = campains.Get()) campaignPanel->SetActive(campaign);
}

void PanelHome::Colour(const platform::Ref<platform::Button>& tab, const platform::Color& color) {
  platform::Button* button = tab.Get();
  if (!button) return;
  // The button's assigned graphic comes first, then one on its own object; with neither, the tab
  // keeps its look.
  platform::Graphic* graphic = button->targetGraphic.Get();
  if (!graphic) graphic = button->Owner().Get<platform::Graphic>();
  if (graphic) graphic->color = color;
}

}  // namespace game
