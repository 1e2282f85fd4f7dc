#include "screens/screen_scenes.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "ads/aoa_manager.h"
#include "ads/handle_analytics.h"
#include "core/audio_manager.h"
#include "core/root_manager.h"
#include "notifications/notification_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "core/map_looks.h"
#include "screens/ad_overlays.h"
#include "screens/panel_art.h"
#include "screens/loading_panels.h"
#include "screens/panel_home.h"
#include "screens/panel_loading_main.h"
#include "screens/picture_preloader.h"
#include "screens/screen_widgets.h"
#include "screens/screens_art.h"

namespace game {

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace screens_ui;

const Color kWhite{1, 1, 1, 1};

// ---- Splash (canvas units of the 1920 x 1080 layout)
struct SplashLook {
  Color clear = Color::FromBytes(20, 16, 36);
  Vec2 titleSize{1000.0f, 300.0f};
  float titleTop = 70.0f;
  Vec2 spinnerSize{132.0f, 132.0f};
  float spinnerBottom = 150.0f;   // lower edge of the spinner above the screen's
  float captionY = 96.0f;         // "Loading..." centre above the screen's lower edge
  float readyY = 46.0f;           // the ready line, shown at 3 s
  int captionFont = 40;
  int readyFont = 34;
  Color caption = Color::FromBytes(236, 240, 250);
  Color ready = Color::FromBytes(255, 204, 64);
  std::int32_t spinnerSpeed = 360;  // degrees per second, clockwise
};

// The persistent managers, each on its own object; a later load of this scene brings copies
// that remove themselves, so the first ones keep their state for the whole run.
AOAManager& MakePersistentManagers(platform::Runtime& rt) {
  CreateRootManager(rt);
  auto* ads = rt.CreateObject("AdsManager")->Add<AdsManager>();
  ads->SdkKey = AdsSettings().sdkKey;
  BuildAdOverlays(rt, *ads);
  auto* appOpen = rt.CreateObject("AOAManager")->Add<AOAManager>();
  appOpen->SdkKey = AdsSettings().sdkKey;
  rt.CreateObject("HandleAnalytics")->Add<HandleAnalytics>();
  return *appOpen;
}

void BuildSplashCanvas(platform::Runtime& rt, AOAManager& appOpen) {
  const SplashLook look;
  Object* canvas = MakeScreenCanvas(rt, "CanvasSplash");
  Object* panel = FullElement(rt, "PanelLoading", canvas);
  Picture(panel, screens_art::SplashPicture(), kWhite, /*catchesPointer=*/true);
  Picture(Element(rt, "Title", panel, {0.5f, 1.0f}, {0.0f, -look.titleTop}, look.titleSize), screens_art::GameTitle());

  Object* spinner = Element(rt, "Spinner", panel, {0.5f, 0.0f}, {0.0f, look.spinnerBottom}, look.spinnerSize);
  // The spinner turns about its own centre, wherever its anchor sits.
  spinner->Get<platform::RectTransform>()->pivot = {0.5f, 0.5f};
  spinner->Get<platform::RectTransform>()->anchoredPosition = {0.0f, look.spinnerBottom + look.spinnerSize.y / 2};
  platform::Image* spinnerImage = Picture(spinner, screens_art::Spinner());
  Label(rt, Element(rt, "Caption", panel, {0.5f, 0.0f}, {0.0f, look.captionY - 28}, {800.0f, 56.0f}), "Loading...",
        look.captionFont, look.caption);

  // What the app-open ad step switches on at 3 s: the line that says the arena is near.
  Object* ready = Element(rt, "Ready", panel, {0.5f, 0.0f}, {0.0f, look.readyY - 24}, {900.0f, 48.0f});
  Label(rt, ready, "Get ready to fight!", look.readyFont, look.ready);
  ready->SetActive(false);
  appOpen.obj.emplace_back(ready);

  auto* timeline = panel->Add<PanelLoadingMain>();
  timeline->load = spinnerImage;
  timeline->speed = look.spinnerSpeed;
}

// ---- Home (canvas units of the 1920 x 1080 layout)
struct HomeLook {
  Color clear = Color::FromBytes(18, 24, 40);
  Color coSelect = Color::FromBytes(246, 150, 32);  // the chosen tab
  Color coOld = Color::FromBytes(52, 64, 96);       // the other tab
  Color frame = Color::FromBytes(16, 22, 38, 215);  // the sandbox and campaign panels
  Color well = Color::FromBytes(30, 38, 60, 235);   // the level list's frame
  Color highlight = Color::FromBytes(255, 204, 64); // the chosen map's ring
  Color nameBand = Color::FromBytes(10, 12, 22, 190);
  Color play = Color::FromBytes(58, 168, 84);
  Color text = Color::FromBytes(255, 255, 255);
  Color softText = Color::FromBytes(200, 208, 226);
  Vec2 titleSize{760.0f, 228.0f};
  float titleTop = 24.0f;
  Vec2 tabSize{340.0f, 96.0f};
  float tabTop = 262.0f;          // tabs' upper edge below the screen's
  float tabGap = 30.0f;
  int tabFont = 44;
  Vec2 panelSize{1300.0f, 480.0f};  // leaves the two corner fighters of the backdrop clear
  float panelY = -80.0f;          // panel centre from the screen's centre
  Vec2 mapSize{352.0f, 198.0f};   // a map button, 16:9 like the thumbnails
  Vec2 mapGap{80.0f, 40.0f};
  float ring = 10.0f;             // how far the highlight reaches past the button
  float nameBandHeight = 46.0f;
  int mapFont = 30;
  int radius = 22;
  Vec2 listSize{1220.0f, 350.0f};
  int listTitleFont = 44;
  Vec2 playSize{420.0f, 130.0f};
  float playBottom = 50.0f;
  int playFont = 72;
};

// Placeholder colours of the six maps while they have no thumbnail: grass, sand, snow,
// night, lava, stone.
constexpr std::array<std::array<std::uint8_t, 3>, 6> kMapColours = {{
    {86, 160, 72}, {214, 176, 104}, {168, 200, 226}, {44, 50, 96}, {190, 70, 40}, {128, 122, 116},
}};

std::string MapName(std::size_t index) {
  const auto maps = MapTunings();
  std::string name = index < maps.size() ? maps[index].title : "map " + std::to_string(index + 1);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// One map's cell: its highlight (behind) and its button (the thumbnail with the map's name
// on a band along its foot), bound to SelectMap(index).
void MapCell(platform::Runtime& rt, PanelArt& art, Object* grid, PanelHome& home, std::size_t index, Vec2 centre,
             const HomeLook& look) {
  const std::string number = std::to_string(index);
  Object* cell = Element(rt, "Map" + number, grid, {0.5f, 0.5f}, centre, look.mapSize);
  Object* highlight = Element(rt, "Select", cell, {0.5f, 0.5f}, {0, 0},
                              look.mapSize + Vec2(2 * look.ring, 2 * look.ring));
  RoundFill(highlight, art, look.highlight, look.radius + static_cast<int>(look.ring), false);
  highlight->SetActive(false);
  home.select.emplace_back(highlight);

  Object* button = Element(rt, "BtnMap" + number, cell, {0.5f, 0.5f}, {0, 0}, look.mapSize);
  if (std::shared_ptr<platform::Sprite> thumbnail = screens_art::MapThumbnail(static_cast<int>(index))) {
    Picture(button, thumbnail, kWhite, true);
  } else {
    const auto& rgb = kMapColours[index % kMapColours.size()];
    RoundFill(button, art, Color::FromBytes(rgb[0], rgb[1], rgb[2]), look.radius);
  }
  Object* band = Element(rt, "Name", button, {0.5f, 0.0f}, {0, 0}, {look.mapSize.x, look.nameBandHeight});
  RoundFill(band, art, look.nameBand, look.radius / 2, false);
  Label(rt, band, MapName(index), look.mapFont, look.text);
  button->Add<platform::Button>()->onClick.Bind(&home, &PanelHome::SelectMap, static_cast<int>(index));
}

// The sandbox panel: the six maps in two rows of three, map 0 at the upper left.
Object* SandboxPanel(platform::Runtime& rt, PanelArt& art, Object* homePanel, PanelHome& home, const HomeLook& look) {
  Object* panel = Element(rt, "PanelSandbox", homePanel, {0.5f, 0.5f}, {0.0f, look.panelY}, look.panelSize);
  RoundFill(panel, art, look.frame, look.radius + 8);
  const std::size_t maps = MapTunings().size();
  for (std::size_t i = 0; i < maps; ++i) {
    const float column = static_cast<float>(i % 3) - 1.0f;
    const float row = i < 3 ? 0.5f : -0.5f;
    const Vec2 centre{column * (look.mapSize.x + look.mapGap.x), row * (look.mapSize.y + look.mapGap.y)};
    MapCell(rt, art, panel, home, i, centre, look);
  }
  return panel;
}

// The campaign panel, hidden: a title over the frame the level list fills.
Object* CampaignPanel(platform::Runtime& rt, PanelArt& art, Object* homePanel, const HomeLook& look) {
  Object* panel = Element(rt, "PanelCampaign", homePanel, {0.5f, 0.5f}, {0.0f, look.panelY}, look.panelSize);
  RoundFill(panel, art, look.frame, look.radius + 8);
  Object* title = Element(rt, "Title", panel, {0.5f, 1.0f}, {0.0f, -20.0f}, {look.listSize.x, 64.0f});
  Label(rt, title, "Campaign levels", look.listTitleFont, look.softText);
  Object* list = Element(rt, "LevelList", panel, {0.5f, 0.0f}, {0.0f, 30.0f}, look.listSize);
  RoundFill(list, art, look.well, look.radius, false);
  // Hidden before its buttons come: they wake only when the Campaign tab shows the panel.
  panel->SetActive(false);
  if (Object* buttons = TemplateRef(kLevelListTemplate).Instantiate({0, 0, 0}, platform::Quat(1, 0, 0, 0), list)) {
    buttons->Get<platform::RectTransform>()->Stretch();
  }
  return panel;
}

void BuildHomeCanvas(platform::Runtime& rt) {
  const HomeLook look;
  PanelArt art;
  Object* canvas = MakeScreenCanvas(rt, "CanvasHome");
  Picture(FullElement(rt, "Backdrop", canvas), screens_art::HomeBackdrop(), kWhite, /*catchesPointer=*/true);

  Object* homePanel = FullElement(rt, "PanelHome", canvas);
  auto* home = homePanel->Add<PanelHome>();
  home->coSelect = look.coSelect;
  home->coOld = look.coOld;
  home->selectLevel = TemplateRef(kLevelMarkerTemplate);
  Picture(Element(rt, "Title", homePanel, {0.5f, 1.0f}, {0.0f, -look.titleTop}, look.titleSize),
          screens_art::GameTitle());

  const float tabX = (look.tabSize.x + look.tabGap) / 2;
  platform::Button* sandboxTab = RoundedButton(rt, art, "BtnSandbox", homePanel, {0.5f, 1.0f},
                                               {-tabX, -look.tabTop}, look.tabSize, look.coSelect, "Sandbox",
                                               look.tabFont, look.radius);
  sandboxTab->onClick.Bind(home, &PanelHome::BtnSandbox);
  platform::Button* campaignTab = RoundedButton(rt, art, "BtnCampaign", homePanel, {0.5f, 1.0f},
                                                {tabX, -look.tabTop}, look.tabSize, look.coOld, "Campaign",
                                                look.tabFont, look.radius);
  campaignTab->onClick.Bind(home, &PanelHome::BtnCampains);
  home->btnSandBox = sandboxTab;
  home->btnCampaign = campaignTab;

  home->sandbox = SandboxPanel(rt, art, homePanel, *home, look);
  home->campains = CampaignPanel(rt, art, homePanel, look);  // only the Campaign tab shows it

  platform::Button* play = RoundedButton(rt, art, "BtnPlay", homePanel, {0.5f, 0.0f}, {0.0f, look.playBottom},
                                         look.playSize, look.play, "PLAY", look.playFont, look.radius + 8);
  play->onClick.Bind(home, &PanelHome::BtnPlay);

  // Outside the home panel: Play hides the panel before it shows this one.
  home->panelLoadingGame = CreateGameLoadingPanel(rt, canvas);
}

// The chosen level's marker: a UI element centred on the level button it is put under.
Object* BuildLevelMarker(platform::Runtime& rt, const platform::Spawn&) {
  Object* marker = platform::CreateUiObject(rt, kLevelMarkerTemplate, nullptr);
  // Over the whole button it is put under, a little past its edges.
  auto* rect = marker->Get<platform::RectTransform>();
  rect->Stretch();
  rect->sizeDelta = {2 * kLevelMarkerReach, 2 * kLevelMarkerReach};
  Picture(marker, screens_art::LevelMarker());
  return marker;
}

}  // namespace

void BuildSplashScene(platform::Runtime& rt) {
  const SplashLook look;
  AOAManager& appOpen = MakePersistentManagers(rt);
  MakeScreenCamera(rt, look.clear);
  BuildSplashCanvas(rt, appOpen);
  rt.CreateObject("PicturePreloader")->Add<PicturePreloader>();
  // Not kept across scene loads: it plans once per start of the game.
  CreateNotificationController(rt);
}

void BuildHomeScene(platform::Runtime& rt) {
  // Started without the splash scene (--scene home): the switchboard it would have made.
  if (!RootManager::Instance()) CreateRootManager(rt);
  const HomeLook look;
  CreateAudioManager(rt);
  MakeScreenCamera(rt, look.clear);
  BuildHomeCanvas(rt);
}

void RegisterScreens(platform::Runtime& runtime) {
  runtime.RegisterScene(kSplashScene, BuildSplashScene);
  runtime.RegisterScene(kHomeScene, BuildHomeScene);
  runtime.RegisterTemplate(kLevelMarkerTemplate, BuildLevelMarker);
}

}  // namespace game
