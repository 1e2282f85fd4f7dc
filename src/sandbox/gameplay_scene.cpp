#include "sandbox/gameplay_scene.h"

#include <array>
#include <string>

#include "core/audio_manager.h"
#include "core/data_text.h"
#include "core/layers.h"
#include "core/panel_settings.h"
#include "core/root_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/item_table.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/panel_limit_human.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/templates.h"
#include "sandbox/touch_lr.h"
#include "sandbox/tutorial_hints.h"

namespace game {

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

// ---- The arena (world units)
constexpr float kCameraDepth = -10.0f;
const Color kSky = Color::FromBytes(118, 176, 222);
// Each tap half reaches far past the view, so a press anywhere on its side lands on it.
constexpr float kTapHalfWidth = 100.0f;
constexpr float kTapHeight = 120.0f;
// Nearer the camera than everything placed (z 0), so a press on a fighter still reaches the half.
constexpr float kTapDepth = -1.0f;

// ---- The canvas (units of a 1920 x 1080 layout)
struct Look {
  Vec2 reference{1920.0f, 1080.0f};
  float match = 0.5f;  // between width and height
  Color green = Color::FromBytes(60, 170, 72);
  Color red = Color::FromBytes(206, 58, 50);
  Color battle = Color::FromBytes(244, 146, 30);
  Color tool = Color::FromBytes(48, 60, 86, 230);      // Reset and Settings
  Color fighter = Color::FromBytes(34, 44, 66, 220);   // the fighter buttons
  Color banner = Color::FromBytes(20, 24, 36, 200);    // notices
  Color text = Color::FromBytes(255, 255, 255);
  Color coin = Color::FromBytes(255, 214, 64);
  Color hand = Color::FromBytes(255, 226, 90);
  float margin = 24.0f;
  Vec2 toolSize{190.0f, 96.0f};
  Vec2 countSize{220.0f, 96.0f};
  Vec2 fighterSize{240.0f, 120.0f};
  Vec2 battleSize{320.0f, 140.0f};
  Vec2 winSize{920.0f, 240.0f};
  Vec2 noticeSize{640.0f, 110.0f};
  int toolFont = 40;
  int countFont = 56;
  int fighterFont = 36;
  int battleFont = 64;
  int winFont = 96;
  int noticeFont = 44;
};

// The fighter buttons, left to right.
constexpr std::array<ItemId, 4> kFighterButtons = {ItemId::Ragdoll_Xam, ItemId::Android_Xam, ItemId::Bambo_Xam,
                                                   ItemId::Bone_Xam};

// An element anchored at `anchor` of its parent (0..1 each way), its pivot there too,
// `offset` canvas units from it.
Object* Element(platform::Runtime& rt, const std::string& name, Object* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  Object* o = platform::CreateUiObject(rt, name, parent);
  auto* rect = o->Get<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
  rect->anchoredPosition = offset;
  rect->sizeDelta = size;
  return o;
}

platform::Image* Fill(Object* o, const Color& color, bool catchesPointer = true) {
  auto* image = o->Add<platform::Image>();
  image->color = color;
  image->raycastTarget = catchesPointer;
  return image;
}

platform::Text* Label(platform::Runtime& rt, Object* parent, const std::string& text, int size, const Color& color) {
  Object* o = platform::CreateUiObject(rt, "Text", parent);
  o->Get<platform::RectTransform>()->Stretch();
  auto* label = o->Add<platform::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->wrap = false;
  return label;
}

platform::Button* MakeButton(platform::Runtime& rt, const std::string& name, Object* parent, Vec2 anchor, Vec2 offset,
                             Vec2 size, const Color& color, const std::string& caption, int font, const Look& look) {
  Object* o = Element(rt, name, parent, anchor, offset, size);
  Fill(o, color);
  Label(rt, o, caption, font, look.text);
  return o->Add<platform::Button>();
}

// A hidden banner with one line of text. Notices carry PanelLimitHuman, hide themselves and
// let taps through to the arena (the player taps on while one shows); win panels catch them.
Object* Banner(platform::Runtime& rt, const std::string& name, Object* parent, Vec2 offset, Vec2 size,
               const Color& color, const std::string& text, int font, const Look& look, bool notice) {
  Object* o = Element(rt, name, parent, {0.5f, 0.5f}, offset, size);
  Fill(o, color, /*catchesPointer=*/!notice);
  Label(rt, o, text, font, look.text);
  if (notice) o->Add<PanelLimitHuman>();
  o->SetActive(false);
  return o;
}

void MakeCamera(platform::Runtime& rt) {
  Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({kArenaViewCentre.x, kArenaViewCentre.y, kCameraDepth});
  auto* view = camera->Add<platform::Camera>();
  view->orthographicSize = kArenaViewHalfHeight;
  view->backgroundColor = kSky;
}

void MakeTapHalf(platform::Runtime& rt, bool left) {
  Object* half = rt.CreateObject(left ? "TouchLeft" : "TouchRight");
  half->SetLayer(kLayerTapArea);
  const float x = (left ? -0.5f : 0.5f) * kTapHalfWidth;
  half->GetTransform().SetPosition({x, kArenaViewCentre.y, kTapDepth});
  half->Add<platform::BoxCollider>(Vec2(kTapHalfWidth, kTapHeight))->SetTrigger(true);
  auto* touch = half->Add<TouchLR>();
  touch->isLeft = left;
  touch->effect_Spawn = TemplateRef(kSpawnEffectTemplate);
}

// The side count box at the top: the side's colour with its live unit count.
platform::Text* CountBox(platform::Runtime& rt, Object* canvas, bool left, const Look& look) {
  const float x = (left ? -1.0f : 1.0f) * (look.countSize.x / 2 + look.margin / 2);
  Object* box = Element(rt, left ? "CountLeft" : "CountRight", canvas, {0.5f, 1.0f}, {x, -look.margin}, look.countSize);
  Fill(box, left ? look.green : look.red);
  return Label(rt, box, "0", look.countFont, look.text);
}

void BuildCanvas(platform::Runtime& rt, GameManager& game, GameController& books) {
  const Look look;
  Object* canvasObject = platform::CreateUiObject(rt, "CanvasGameplay", nullptr);
  auto* canvas = canvasObject->Add<platform::Canvas>();
  canvas->referenceResolution = look.reference;
  canvas->SetMatchWidthOrHeight(look.match);
  auto* panel = canvasObject->Add<PanelGameplay>();
  game.panelGame = panel;

  // Top: Settings and Reset on the left, the two counts in the middle, the coins below them.
  platform::Button* settings = MakeButton(rt, "BtnSetting", canvasObject, {0, 1}, {look.margin, -look.margin},
                                          look.toolSize, look.tool, "Settings", look.toolFont, look);
  settings->onClick.Bind(panel, &PanelGameplay::Btn_Setting);
  platform::Button* reset =
      MakeButton(rt, "BtnReset", canvasObject, {0, 1}, {2 * look.margin + look.toolSize.x, -look.margin},
                 look.toolSize, look.tool, "Reset", look.toolFont, look);
  reset->onClick.Bind(panel, &PanelGameplay::Btn_Reset);
  books.btnReset = reset;
  books.txtNumberObj_Left = CountBox(rt, canvasObject, true, look);
  books.txtNumberObj_Right = CountBox(rt, canvasObject, false, look);
  Object* coins = Element(rt, "Coin", canvasObject, {0.5f, 1.0f}, {0, -2 * look.margin - look.countSize.y},
                          {500.0f, 70.0f});
  books.txt_Coin = Label(rt, coins, "", look.toolFont, look.coin);
  const RootManager* root = RootManager::Instance();
  coins->SetActive(root && root->isCampaigns);  // only campaign placements cost coins

  // Bottom: the four fighter buttons on the left, Battle on the right.
  for (std::size_t i = 0; i < kFighterButtons.size(); ++i) {
    const ItemRow& row = RowOf(kFighterButtons[i]);
    const std::string& name = game.dataText.text.*row.text;
    const float x = look.margin + static_cast<float>(i) * (look.fighterSize.x + look.margin / 2);
    platform::Button* button = MakeButton(rt, std::string(row.handler), canvasObject, {0, 0}, {x, look.margin},
                                          look.fighterSize, look.fighter, name.empty() ? std::string(row.handler) : name,
                                          look.fighterFont, look);
    platform::Ref<GameManager> manager(&game);
    platform::Ref<Object> own(&button->Owner());
    const ItemId id = row.id;
    button->onClick.AddListener([manager, own, id] {
      if (GameManager* live = manager.Get()) live->PressItem(id, own.Get());
    });
    books.btnItemCharacter.emplace_back(button);
  }
  platform::Button* battle = MakeButton(rt, "BtnBattle", canvasObject, {1, 0}, {-look.margin, look.margin},
                                        look.battleSize, look.battle, "BATTLE", look.battleFont, look);
  battle->onClick.Bind(&game, &GameManager::Btn_Battle);
  books.btn_Battle = battle;
  books.btnBattle = battle;

  // The name pop-up shows above the arena's middle.
  Object* anchor = Element(rt, "PopupAnchor", canvasObject, {0.5f, 1.0f}, {0, -330.0f}, {10.0f, 10.0f});
  game.pos = anchor;

  // Win panels, the hand that points at Reset, and the notices.
  books.panelGreenWin = Banner(rt, "PanelGreenWin", canvasObject, {0, 120.0f}, look.winSize, look.green, "GREEN WINS",
                               look.winFont, look, false);
  books.panelRedWin = Banner(rt, "PanelRedWin", canvasObject, {0, 120.0f}, look.winSize, look.red, "RED WINS",
                             look.winFont, look, false);
  Object* hand = Element(rt, "Hand", canvasObject, {0, 1},
                         {3 * look.margin + 2 * look.toolSize.x, -look.margin}, {260.0f, look.toolSize.y});
  Label(rt, hand, "\u25C0 again?", look.toolFont, look.hand);
  hand->SetActive(false);
  books.hand = hand;
  books.panelLimitHumanGreen = Banner(rt, "PanelLimitGreen", canvasObject, {-480.0f, -60.0f}, look.noticeSize,
                                      look.banner, "Green side is full", look.noticeFont, look, true);
  books.panelLimitHumanRed = Banner(rt, "PanelLimitRed", canvasObject, {480.0f, -60.0f}, look.noticeSize, look.banner,
                                    "Red side is full", look.noticeFont, look, true);
  books.panelLimitCoin = Banner(rt, "PanelLimitCoin", canvasObject, {0, -60.0f}, look.noticeSize, look.banner,
                                "Not enough coins", look.noticeFont, look, true);
  panel->hand = hand;
  panel->panelGreen = books.panelGreenWin;
  panel->panelRed = books.panelRedWin;
  BuildTutorialHints(rt, canvasObject, books);

  // The settings pop-up last, over everything.
  PanelSettings* popup = CreatePanelSettings(rt, canvasObject);
  popup->panelGame = panel;
  panel->panelSetting = &popup->Owner();
}

}  // namespace

void BuildGameplayScene(platform::Runtime& rt) {
  // Started without the splash scene: the switchboard it would have made.
  if (!RootManager::Instance()) CreateRootManager(rt);
  CreateAudioManager(rt);
  MakeCamera(rt);

  auto* game = rt.CreateObject("GameManager")->Add<GameManager>();
  game->selectOn = TemplateRef(kSelectMarkerTemplate);
  game->textItem = TemplateRef(kNamePopupTemplate);
  game->dataText = DataText::Load();
  auto* books = rt.CreateObject("GameController")->Add<GameController>();
  rt.CreateObject("SpawnManager")->Add<SpawnManager>();

  MakeTapHalf(rt, true);
  MakeTapHalf(rt, false);
  BuildCanvas(rt, *game, *books);
}

void RegisterGameplayScene(platform::Runtime& runtime) { runtime.RegisterScene(kGameplayScene, BuildGameplayScene); }

}  // namespace game
