// PanelHome: the home screen, on the home scene's home panel. The player picks the mode
// (Sandbox or Campaign tab), a sandbox map or a campaign level, and presses Play.
//
// The choices go where the gameplay scene reads them: the mode into
// RootManager::isCampaigns, the sandbox map into the stored GameData::MapIndex; the campaign
// level list stores GameData::LevelCurrent itself and moves the chosen level's marker
// through Spawn_Select / RemoveToppingObjects. Every load of the home scene starts the screen
// again in sandbox mode on the first map. Play hides the home panel and shows the loading
// panel (which must lie outside it), whose bar then loads the gameplay scene.
//
// The home scene's one PanelHome, reached as `PanelHome::Instance()`.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "core/template_ref.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace platform {
class Button;
class Graphic;
}  // namespace platform

namespace game {

class PanelHome : public Singleton<PanelHome> {
 public:
  std::vector<platform::Ref<platform::Object>> select;  // map highlights, entry i shown while map i is chosen
  platform::Ref<platform::Object> panelLoadingGame;     // the loading panel Play shows (outside this panel)
  platform::Ref<platform::Object> sandbox;              // the sandbox panel: map buttons and highlights
  platform::Ref<platform::Object> campains;             // the campaign panel: the level list
  platform::Color coOld;                                // image colour of the tab not chosen
  platform::Color coSelect;                             // image colour of the chosen tab
  platform::Ref<platform::Button> btnSandBox;           // the Sandbox tab
  platform::Ref<platform::Button> btnCampaign;          // the Campaign tab
  TemplateRef selectLevel;                              // the marker over the chosen level's button
  std::vector<platform::Ref<platform::Object>> listLevelObject;  // markers placed, oldest first

  // The screen starts with InitHome, the first time the home panel is updated.
  void Start() override;

  // A fresh screen: sandbox mode, map 0 chosen (highlight 0 alone, stored), the Sandbox tab
  // coloured as chosen, the campaign panel hidden. No click sound.
  void InitHome();
  // Sandbox tab: click; sandbox mode; the map chosen before stays chosen.
  void BtnSandbox();
  // Campaign tab: click; campaign mode; the campaign panel shows (its level list then picks
  // its first level). The map choice is left alone.
  void BtnCampains();
  // Map button `index` (0 for the first map): click; highlight `index` alone; stored as
  // GameData::MapIndex. An index without a highlight is passed over with a log line.
  void SelectMap(int index);
  // Play: click; hides the home panel and shows the loading panel.
  void BtnPlay();
  // Puts a new marker over `levelButton` (a child of it, at the button's own scale) and adds
  // it to listLevelObject; earlier markers stay.
  void Spawn_Select(platform::Object* levelButton);
  // Removes every marker of listLevelObject (at the end of the frame) and empties the list.
  void RemoveToppingObjects();

 private:
  static void PlayClick();
  void ShowHighlight(std::size_t index);
  // The tab colours and the two panels for one mode.
  void ShowMode(bool campaign);
  static void Colour(const platform::Ref<platform::Button>& tab, const platform::Color& color);
};

}  // namespace game
