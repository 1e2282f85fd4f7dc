#include "sandbox/gameplay_scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/audio_manager.h"
#include "core/data_text.h"
#include "core/game_data.h"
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
#include "platform/ui/rect_log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "sandbox/catalogue_pages.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/item_table.h"
#include "sandbox/lock_badge.h"
#include "sandbox/item_art.h"
#include "sandbox/panel_fit.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/panel_limit_human.h"
#include "sandbox/pointer_bob.h"
#include "sandbox/reward_popups.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/templates.h"
#include "sandbox/text_name_obj.h"
#include "sandbox/touch_lr.h"
#include "sandbox/tutorial_hints.h"
#include "sandbox/win_banner_hook.h"
#include "screens/backdrop.h"
#include "screens/camera_controller.h"
#include "screens/loading_panels.h"
#include "screens/panel_art.h"
#include "screens/screen_widgets.h"
#include "screens/ui_meage.h"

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
struct Look : PanelMetrics {
  Vec2 reference{1920.0f, 1080.0f};
  float match = 0.5f;  // between width and height, until the screen fit sets it at the start
  Color green = Color::FromBytes(58, 168, 84);
  Color red = Color::FromBytes(212, 64, 56);
  Color darkGreen = Color::FromBytes(34, 104, 54);
  Color darkRed = Color::FromBytes(138, 40, 36);
  Color battle = Color::FromBytes(246, 150, 32);
  Color panel = Color::FromBytes(22, 28, 44, 232);    // the catalogue and the status row
  Color tool = Color::FromBytes(52, 64, 96);          // Reset, Settings, the toggle
  Color tab = Color::FromBytes(40, 50, 76);           // a category tab
  Color item = Color::FromBytes(52, 64, 96);          // an item button
  Color well = Color::FromBytes(34, 42, 64);          // the picture well of an item button
  Color accent = Color::FromBytes(255, 204, 64);      // markers and the coin text
  Color lock = Color::FromBytes(10, 12, 20, 150);     // a locked tab's veil; its caption shows dimmed
  Color padlock = Color::FromBytes(214, 220, 232);    // the padlock on a locked tab
  Color badge = Color::FromBytes(226, 48, 48);        // the new-item badge
  Color coin = Color::FromBytes(255, 196, 40);        // the coin picture
  Color coinRim = Color::FromBytes(196, 128, 20);
  Color banner = Color::FromBytes(20, 24, 36, 225);   // notices
  Color text = Color::FromBytes(255, 255, 255);
  Color softText = Color::FromBytes(200, 208, 226);
  Color hand = Color::FromBytes(255, 214, 64);
  Color ink = Color::FromBytes(28, 30, 44);
  Vec2 catalogueSize{1880.0f, 290.0f};  // as built; the panel fit stretches it to the canvas
  Vec2 badgeSize{72.0f, 34.0f};
  Vec2 padlockSize{30.0f, 36.0f};         // the padlock on a locked tab
  Vec2 premiumPadlockSize{35.0f, 40.0f};  // a premium item's padlock, 14 x 16 pixel art
  int itemFont = 22;
  int toolFont = 34;
  int countFont = 54;
  int battleFont = 62;
  int winFont = 96;
  int noticeFont = 44;
  int badgeFont = 22;
  int winBannerTitleFont = 72;        // a win banner's title
  float winBannerTitleHeight = 116.0f;
  float winStarSize = 80.0f;          // the stars either side of it
  // The camera's bounds (world units): the start framing is the widest view they allow on
  // every screen shape up to 20:9 (the height binds: size cap 13.001, so rounding never cuts
  // the start size 13), and x stays inside every map's floor (the narrowest spans +-42).
  Vec2 cameraBoundsMin{-40.0f, -4.002f};
  Vec2 cameraBoundsMax{40.0f, 22.002f};
};

// The six pages of the catalogue, with their tab captions and the panel's category handler.
struct PageTab {
  const char* caption;
  void (PanelGameplay::*open)();
};
constexpr std::array<PageTab, PanelGameplay::kPageCount> kPageTabs = {{
    {"Fighters", &PanelGameplay::Item_People},
    {"Melee", &PanelGameplay::Item_Stabbing},
    {"Ranged", &PanelGameplay::Item_Ranger},
    {"Equipment", &PanelGameplay::Item_Colther},
    {"Machines", &PanelGameplay::Item_Bom},
    {"Creatures", &PanelGameplay::Item_Pet},
}};

// The interface's building blocks are the screens' own (screens/screen_widgets.h).
using screens_ui::Element;
using screens_ui::Label;
using screens_ui::RoundFill;

platform::Image* Fill(Object* o, const Color& color, bool catchesPointer = true) {
  return screens_ui::Picture(o, nullptr, color, catchesPointer);
}

platform::Button* MakeButton(platform::Runtime& rt, PanelArt& art, const std::string& name, Object* parent,
                             Vec2 anchor, Vec2 offset, Vec2 size, const Color& color, const std::string& caption,
                             int font, const Look& look) {
  return screens_ui::RoundedButton(rt, art, name, parent, anchor, offset, size, color, caption, font, look.radius);
}

// A hidden banner with one line of text. Notices carry PanelLimitHuman, hide themselves and
// let taps through to the arena (the player taps on while one shows); win panels catch them.
Object* Banner(platform::Runtime& rt, PanelArt& art, const std::string& name, Object* parent, Vec2 offset, Vec2 size,
               const Color& color, const std::string& text, int font, const Look& look, bool notice) {
  Object* o = Element(rt, name, parent, {0.5f, 0.5f}, offset, size);
  RoundFill(o, art, color, look.radius * 2, /*catchesPointer=*/!notice);
  if (!text.empty()) Label(rt, o, text, font, look.text);
  if (notice) o->Add<PanelLimitHuman>();
  o->SetActive(false);
  return o;
}

// A win banner's title between two gold stars: along its upper part, or across its middle
// when nothing stands under it.
void WinBannerTitle(platform::Runtime& rt, Object* text, const std::string& title, bool alone, const Look& look) {
  static const std::shared_ptr<platform::Sprite> star = [] {
    auto sprite = platform::Sprite::Whole(platform::Texture::Load(platform::Texture::AssetPath("sprites/ui/banner_star.svg")));
    sprite->name = "banner star";
    return sprite;
  }();
  const Vec2 band{look.winSize.x - 40, look.winBannerTitleHeight};
  Object* row = alone ? Element(rt, "Title", text, {0.5f, 0.5f}, {0, 0}, band)
                      : Element(rt, "Title", text, {0.5f, 1.0f}, {0, -14}, band);
  Label(rt, row, title, look.winBannerTitleFont, look.text);
  for (const float side : {-1.0f, 1.0f}) {
    Object* o = Element(rt, side < 0 ? "StarLeft" : "StarRight", row, {side < 0 ? 0.0f : 1.0f, 0.5f},
                        {side * -look.winStarSize / 2, 0}, {look.winStarSize, look.winStarSize});
    o->Get<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    screens_ui::Picture(o, star);
  }
}

// A win banner: the banner of Banner() with its sandbox text (the side's win) and its
// campaign text; the green one's campaign text holds the Next Level button, so sandbox play,
// which shows the sandbox text, never offers it. The red one keeps its one text in both modes.
// The banner's component comes from the registration's hook (sandbox/win_banner_hook.h).
Object* WinBanner(platform::Runtime& rt, PanelArt& art, bool green, Object* canvas, PanelGameplay& panel,
                  const Look& look) {
  Object* o = Banner(rt, art, green ? "PanelGreenWin" : "PanelRedWin", canvas, {0, 40.0f}, look.winSize,
                     green ? look.green : look.red, "", look.winFont, look, false);
  WinBannerParts parts{o, green, nullptr, nullptr, nullptr, &panel};
  parts.txtSan = screens_ui::FullElement(rt, "TxtSandbox", o);
  WinBannerTitle(rt, parts.txtSan, green ? "GREEN WINS" : "RED WINS", green, look);
  if (!green) {
    Object* retry = Element(rt, "Retry", parts.txtSan, {0.5f, 0.0f}, {0, 22}, {look.winSize.x - 80, 44});
    Label(rt, retry, "Press Reset to fight again", look.toolFont, look.softText);
  } else {
    parts.txtCam = screens_ui::FullElement(rt, "TxtCampaign", o);
    WinBannerTitle(rt, parts.txtCam, "LEVEL CLEARED!", false, look);
    parts.nextLevel = MakeButton(rt, art, "BtnNextLevel", parts.txtCam, {0.5f, 0.0f}, {0, 22},
                                 {look.toolSize.x * 2, look.toolSize.y}, look.battle, "Next Level", look.toolFont, look);
    parts.txtCam->SetActive(false);
  }
  DressWinBanner(parts);
  return o;
}

void MakeCamera(platform::Runtime& rt) {
  Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({kArenaViewCentre.x, kArenaViewCentre.y, kCameraDepth});
  auto* view = camera->Add<platform::Camera>();
  view->orthographicSize = kArenaViewHalfHeight;
  view->backgroundColor = kSky;
  // A drag on the arena pans it, the wheel zooms about the pointer, inside the bounds.
  const Look look;
  auto* control = camera->Add<CameraController>();
  control->cam = view;
  control->controlCamera = true;
  control->useBounds = true;
  control->boundMinX = look.cameraBoundsMin.x;
  control->boundMinY = look.cameraBoundsMin.y;
  control->boundMaxX = look.cameraBoundsMax.x;
  control->boundMaxY = look.cameraBoundsMax.y;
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

// The side count box: the side's colour with its live unit count.
platform::Text* CountBox(platform::Runtime& rt, PanelArt& art, Object* row, bool left, const Look& look) {
  const float x = (left ? -1.0f : 1.0f) * (look.countSize.x / 2 + look.margin / 4);
  Object* box = Element(rt, left ? "CountLeft" : "CountRight", row, {0.5f, 0.5f}, {x, 0}, look.countSize);
  RoundFill(box, art, left ? look.green : look.red, look.radius);
  return Label(rt, box, "0", look.countFont, look.text);
}

// The "NEW" badge at an item button's upper right corner; it catches no press.
Object* NewBadge(platform::Runtime& rt, PanelArt& art, Object* button, const Look& look) {
  Object* badge = Element(rt, "New", button, {1, 1}, {-6, -6}, look.badgeSize);
  RoundFill(badge, art, look.badge, static_cast<int>(look.badgeSize.y / 2), false);
  Label(rt, badge, "NEW", look.badgeFont, look.text);
  return badge;
}

// The padlock of the premium items, loaded once and shared by every button.
std::shared_ptr<platform::Sprite> PadlockPicture() {
  static const std::shared_ptr<platform::Sprite> padlock = [] {
    auto sprite = platform::Sprite::Whole(platform::Texture::Load(platform::Texture::AssetPath("sprites/ui/padlock.xpm")));
    sprite->name = "padlock";
    return sprite;
  }();
  return padlock;
}

// One item button: its picture in a well, its name under it; a press selects the item.
platform::Button* ItemButton(platform::Runtime& rt, PanelArt& art, GameManager& game, GameController& books,
                             Object* row, const ItemRow& item, float x, const Look& look) {
  Object* o = Element(rt, std::string(item.handler), row, {0, 1}, {x, 0}, look.itemSize);
  RoundFill(o, art, look.item, look.radius);
  Object* well = Element(rt, "Picture", o, {0.5f, 1}, {0, -10}, {look.itemSize.x - 20, look.pictureSize + 14});
  RoundFill(well, art, look.well, look.radius - 4, false);
  std::shared_ptr<platform::Sprite> picture = ItemButtonSprite(item.id);
  Vec2 pictureSize{look.pictureSize * 0.8f, look.pictureSize * 0.8f};
  Color tint = look.softText;
  if (picture && picture->rect.width > 0 && picture->rect.height > 0) {
    const float aspect = static_cast<float>(picture->rect.width) / static_cast<float>(picture->rect.height);
    pictureSize = aspect >= 1 ? Vec2{look.pictureSize, look.pictureSize / aspect}
                              : Vec2{look.pictureSize * aspect, look.pictureSize};
    tint = look.text;
  } else {
    picture = CategoryIcon(item.page);
  }
  Object* icon = Element(rt, "Icon", well, {0.5f, 0.5f}, {0, 0}, pictureSize);
  Fill(icon, tint, false)->sprite = picture;
  const std::string& name = game.dataText.text.*item.text;
  Object* caption = Element(rt, "Name", o, {0.5f, 0}, {0, 8}, {look.itemSize.x - 8, 44});
  const std::string shown = name.empty() ? std::string(item.handler) : name;
  Label(rt, caption, shown, FittingFontSize(shown, look.itemSize.x - 12, look.itemFont), look.text);
  if (IsNewItem(item.id)) books.textNew.emplace_back(NewBadge(rt, art, o, look));
  if (const ItemLock* lock = LockOf(item.id)) {
    // A premium item's padlock, at the button's upper left corner (the "NEW" badge has the right).
    const Vec2 size = look.premiumPadlockSize;
    Object* padlock = Element(rt, "Padlock", o, {0, 1}, {size.x / 2 + 6, -size.y / 2 - 6}, size);
    padlock->Get<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    auto* badge = o->Add<LockBadge>();
    badge->padlock = screens_ui::Picture(padlock, PadlockPicture());
    badge->lock = lock->lock;
  }
  auto* button = o->Add<platform::Button>();
  platform::Ref<GameManager> manager(&game);
  platform::Ref<Object> own(o);
  const ItemId id = item.id;
  button->onClick.AddListener([manager, own, id] {
    if (GameManager* live = manager.Get()) live->PressItem(id, own.Get());
  });
  return button;
}

// The button array of the tutorial a page's buttons go to, or nullptr.
std::vector<platform::Ref<platform::Button>>* ChainArrayOf(std::size_t page, GameController& books) {
  switch (page) {
    case PanelGameplay::kPagePeople: return &books.btnItemCharacter;
    case PanelGameplay::kPageStabbing: return &books.btnItemItemStabb;
    case PanelGameplay::kPageRanged: return &books.btnItemItemRanger;
    default: return nullptr;
  }
}

// A catalogue page: a horizontal scrolling row of the page's item buttons, in page order.
PanelFit::Page Page(platform::Runtime& rt, PanelArt& art, GameManager& game, GameController& books, Object* catalogue,
                    std::size_t page, const Look& look) {
  const float top = look.margin + look.tabSize.y + look.margin * 0.75f;
  const Vec2 viewSize{look.catalogueSize.x - 2 * look.margin, look.itemSize.y};
  Object* view = Element(rt, std::string("Page") + std::to_string(page), catalogue, {0, 1}, {look.margin, -top}, viewSize);
  // A clear backing over the whole row, so a drag that starts in a gap between two buttons
  // moves the row too (the wheel as well).
  Fill(view, Color{0, 0, 0, 0});
  auto* scroll = view->Add<platform::ScrollList>();
  scroll->vertical = false;
  scroll->horizontal = true;
  scroll->scrollsWithWheel = false;  // the wheel zooms the arena; the row scrolls by drag
  Object* row = Element(rt, "Content", view, {0, 1}, {0, 0}, viewSize);
  scroll->content = row->Get<platform::RectTransform>();
  std::vector<platform::Ref<platform::Button>>* chain = ChainArrayOf(page, books);
  float x = 0;
  for (const ItemId id : PageItems(page)) {
    platform::Button* button = ItemButton(rt, art, game, books, row, RowOf(id), x, look);
    x += look.itemSize.x + look.itemGap;
    if (chain) chain->emplace_back(button);
  }
  const float itemsWidth = std::max(0.0f, x - look.itemGap);
  row->Get<platform::RectTransform>()->sizeDelta = {std::max(viewSize.x, itemsWidth), viewSize.y};
  view->SetActive(false);
  return {view->Get<platform::RectTransform>(), row->Get<platform::RectTransform>(), scroll, itemsWidth};
}

// A padlock drawn from rounded shapes: a ring for the shackle over a rounded body.
void Padlock(platform::Runtime& rt, PanelArt& art, Object* parent, Vec2 anchor, Vec2 offset, const Look& look) {
  const Vec2 size = look.padlockSize;
  Object* lock = Element(rt, "Padlock", parent, anchor, offset, size);
  const float ring = size.x * 0.7f;
  Object* shackle = Element(rt, "Shackle", lock, {0.5f, 1}, {0, 0}, {ring, size.y * 0.7f});
  RoundFill(shackle, art, look.padlock, static_cast<int>(ring / 2), false);
  Object* hole = Element(rt, "Hole", shackle, {0.5f, 1}, {0, -5}, {ring - 10, size.y * 0.7f - 10});
  RoundFill(hole, art, look.tab, static_cast<int>((ring - 10) / 2), false);
  Object* body = Element(rt, "Body", lock, {0.5f, 0}, {0, 0}, {size.x, size.y * 0.58f});
  RoundFill(body, art, look.padlock, 5, false);
}

// The catalogue: a rounded panel across the top with the category tabs along its top edge
// (each with its selection marker and, for the lockable ones, a lock cover) and the pages.
void BuildCatalogue(platform::Runtime& rt, PanelArt& art, Object* canvas, PanelGameplay& panel, GameManager& game,
                    GameController& books, PanelFit& fit, const Look& look) {
  Object* catalogue = Element(rt, "PanelItem", canvas, {0.5f, 1}, {0, -look.catalogueTop}, look.catalogueSize);
  fit.catalogue = {catalogue->Get<platform::RectTransform>(), RoundFill(catalogue, art, look.panel, look.radius + 6),
                   look.radius + 6};
  panel.panelItem = catalogue;
  std::array<platform::Button*, PanelGameplay::kPageCount> tabs{};
  std::array<Object*, PanelGameplay::kPageCount> covers{};
  for (std::size_t i = 0; i < kPageTabs.size(); ++i) {
    const float x = look.margin + static_cast<float>(i) * (look.tabSize.x + look.tabGap);
    platform::Button* tab = MakeButton(rt, art, std::string("Tab") + kPageTabs[i].caption, catalogue, {0, 1},
                                       {x, -look.margin}, look.tabSize, look.tab, kPageTabs[i].caption, look.tabFont,
                                       look);
    tab->onClick.Bind(&panel, kPageTabs[i].open);
    books.btnChose.emplace_back(tab);
    tabs[i] = tab;
    Object& face = tab->Owner();
    PanelFit::Tab fitted{{face.Get<platform::RectTransform>(), face.Get<platform::Image>(), look.radius},
                         face.GetInChildren<platform::Text>(), kPageTabs[i].caption, {}, {}};
    Object* marker = Element(rt, "Select", &face, {0.5f, 0}, {0, 0}, {look.tabSize.x - 40, 6});
    RoundFill(marker, art, look.accent, 3, false);
    marker->SetActive(false);
    panel.select.emplace_back(marker);
    fitted.marker = marker->Get<platform::RectTransform>();
    if (i != PanelGameplay::kPagePeople && i != PanelGameplay::kPageStabbing) {
      // A locked tab: a veil that dims it (its caption still reads through) and a padlock
      // standing on its upper right corner.
      Object* cover = Element(rt, "Lock", &face, {0.5f, 0.5f}, {0, 0}, look.tabSize);
      fitted.cover = {cover->Get<platform::RectTransform>(), RoundFill(cover, art, look.lock, look.radius, false),
                      look.radius};
      Padlock(rt, art, cover, {1, 1}, {4, 10}, look);
      cover->SetActive(false);  // sandbox play locks nothing
      covers[i] = cover;
    }
    fit.tabs.push_back(std::move(fitted));
    fit.pages.push_back(Page(rt, art, game, books, catalogue, i, look));
    panel.content.emplace_back(&fit.pages.back().view->Owner());
  }
  // The lockable tabs, in the order the campaign opens them: ranged, equipment, machines and
  // bombs, then creatures (its two locks open together). Fighters and melee weapons are open
  // from the first level: every line-up arms its fighters, and an armed fighter takes no
  // harm from bare hands.
  panel.btnRag = tabs[PanelGameplay::kPageRanged];
  panel.lockRag = covers[PanelGameplay::kPageRanged];
  panel.btnEquid = tabs[PanelGameplay::kPageEquipment];
  panel.lockEquid = covers[PanelGameplay::kPageEquipment];
  panel.btnBom = tabs[PanelGameplay::kPageMachines];
  panel.lockBom = covers[PanelGameplay::kPageMachines];
  panel.btnMan = tabs[PanelGameplay::kPagePets];
  panel.lockMan = covers[PanelGameplay::kPagePets];
  panel.btnPet = tabs[PanelGameplay::kPagePets];
  panel.lockPet = covers[PanelGameplay::kPagePets];

  // The toggle at the right end of the tab row: Hide while open, Items while closed.
  const Vec2 toggleAt{-2 * look.margin, -(look.catalogueTop + look.margin)};
  platform::Button* hide = MakeButton(rt, art, "BtnOnItem", canvas, {1, 1}, toggleAt, look.toggleSize, look.tool,
                                      "Hide items", look.tabFont, look);
  hide->onClick.Bind(&panel, &PanelGameplay::BtnOnItem);
  platform::Button* show = MakeButton(rt, art, "BtnOffItem", canvas, {1, 1}, toggleAt, look.toggleSize, look.tool,
                                      "Show items", look.tabFont, look);
  show->onClick.Bind(&panel, &PanelGameplay::BtnOffItem);
  show->Owner().SetActive(false);
  panel.btnOnItem = &hide->Owner();
  panel.btnOffItem = &show->Owner();
}

// The coin display of campaign play, over Reset: a coin, the stored balance, and the
// button that offers more with its pointer.
void BuildCoins(platform::Runtime& rt, PanelArt& art, Object* tools, PanelGameplay& panel, GameController& books,
                const Look& look) {
  Object* coins = Element(rt, "Coin", tools, {0, 1}, {0, look.margin / 2 + look.coinSize.y}, look.coinSize);
  RoundFill(coins, art, look.panel, look.radius, false);
  const float coinSide = look.coinSize.y - 18;
  Object* coin = Element(rt, "CoinPicture", coins, {0, 0.5f}, {10, 0}, {coinSide, coinSide});
  RoundFill(coin, art, look.coinRim, static_cast<int>(coinSide / 2), false);
  Object* face = Element(rt, "Face", coin, {0.5f, 0.5f}, {0, 0}, {coinSide - 8, coinSide - 8});
  RoundFill(face, art, look.coin, static_cast<int>((coinSide - 8) / 2), false);
  Object* amount = Element(rt, "Amount", coins, {1, 0.5f}, {-10, 0}, {look.coinSize.x - coinSide - 30, look.coinSize.y});
  books.txt_Coin = Label(rt, amount, std::to_string(GameData::Coin()), look.toolFont, look.accent);
  coins->SetActive(false);  // shown by the panel in campaign mode
  panel.objCoin = coins;
  platform::Button* coinReward = MakeButton(rt, art, "BtnCoinReward", coins, {1, 0.5f}, {look.toolSize.x + look.margin / 2, 0},
                                            {look.toolSize.x, look.coinSize.y}, look.battle, "+ Coins", look.tabFont, look);
  coinReward->onClick.Bind(&panel, &PanelGameplay::Coin_Reward);
  // The pointer at the coin button: a bobbing arrow just right of it.
  Object* handCoin = Element(rt, "HandCoin", &coinReward->Owner(), {1, 0.5f}, {look.margin + 44, 0}, {44, look.coinSize.y});
  Label(rt, handCoin, "\u25C0", look.toolFont + 10, look.hand);
  handCoin->Add<PointerBob>();
  handCoin->SetActive(false);
  panel.handCoin = handCoin;
}

void BuildCanvas(platform::Runtime& rt, GameManager& game, GameController& books) {
  const Look look;
  PanelArt art;
  Object* canvasObject = platform::CreateUiObject(rt, "CanvasGameplay", nullptr);
  auto* canvas = canvasObject->Add<platform::Canvas>();
  canvas->referenceResolution = look.reference;
  canvas->SetMatchWidthOrHeight(look.match);
  FitToScreen(*canvasObject);
  auto* panel = canvasObject->Add<PanelGameplay>();
  panel->dataText = game.dataText;
  panel->textOption = TemplateRef(kCategoryTitleTemplate);
  game.panelGame = panel;
  auto* fit = canvasObject->Add<PanelFit>();
  fit->metrics = look;

  BuildCatalogue(rt, art, canvasObject, *panel, game, books, *fit, look);

  // The bottom row, clear of the arena's upper part where fighters are dropped: Reset and
  // Settings at the left, the remove buttons around the two counts in the middle, Battle at
  // the right; the coins over Reset in campaign mode. Each group shrinks about its own
  // corner where the screen is too narrow for the row (PanelFit).
  const float rowBottom = look.margin;
  Object* tools = Element(rt, "Tools", canvasObject, {0, 0}, {look.margin, rowBottom}, {look.ToolsWidth(), look.rowHeight});
  fit->tools = tools->Get<platform::RectTransform>();
  platform::Button* reset = MakeButton(rt, art, "BtnReset", tools, {0, 0}, {0, 0}, look.toolSize, look.tool, "Reset",
                                       look.toolFont, look);
  reset->onClick.Bind(panel, &PanelGameplay::Btn_Reset);
  books.btnReset = reset;
  platform::Button* settings = MakeButton(rt, art, "BtnSetting", tools, {1, 0}, {0, 0}, look.toolSize, look.tool,
                                          "Settings", look.toolFont, look);
  settings->onClick.Bind(panel, &PanelGameplay::Btn_Setting);
  BuildCoins(rt, art, tools, *panel, books, look);

  Object* counts = Element(rt, "Counts", canvasObject, {0.5f, 0}, {0, rowBottom}, {look.CountsWidth(), look.rowHeight});
  fit->counts = counts->Get<platform::RectTransform>();
  books.txtNumberObj_Left = CountBox(rt, art, counts, true, look);
  books.txtNumberObj_Right = CountBox(rt, art, counts, false, look);
  platform::Button* clearLeft = MakeButton(rt, art, "BtnXoaL", counts, {0, 0.5f}, {0, 0}, look.toolSize, look.darkGreen,
                                           "Clear", look.toolFont, look);
  clearLeft->onClick.Bind(panel, &PanelGameplay::Btn_RemoveObject_L);
  books.btnXoaL = clearLeft;
  platform::Button* clearRight = MakeButton(rt, art, "BtnXoaR", counts, {1, 0.5f}, {0, 0}, look.toolSize, look.darkRed,
                                            "Clear", look.toolFont, look);
  clearRight->onClick.Bind(panel, &PanelGameplay::Btn_RemoveObject_R);
  books.btnXoaR = clearRight;
  panel->btnXoaR = &clearRight->Owner();

  platform::Button* battle = MakeButton(rt, art, "BtnBattle", canvasObject, {1, 0}, {-look.margin, rowBottom},
                                        look.battleSize, look.battle, "BATTLE", look.battleFont, look);
  battle->onClick.Bind(&game, &GameManager::Btn_Battle);
  battle->onClick.Bind(panel, &PanelGameplay::Battle);
  books.btn_Battle = battle;
  books.btnBattle = battle;
  fit->battle = battle->Owner().Get<platform::RectTransform>();

  // Win panels, the pointer that offers another round at Reset, and the notices.
  books.panelGreenWin = WinBanner(rt, art, true, canvasObject, *panel, look);
  books.panelRedWin = WinBanner(rt, art, false, canvasObject, *panel, look);
  // Window tests wait for a win by these rectangles.
  books.panelGreenWin->Add<platform::LoggedRect>();
  books.panelRedWin->Add<platform::LoggedRect>();
  platform::Ref<platform::Button> resetRef(reset);
  Object* hand = BuildPointer(rt, canvasObject, "Hand", "Play again?", {look.hand, look.ink}, [resetRef]() -> Object* {
    platform::Button* live = resetRef.Get();
    return live && live->Owner().ActiveInHierarchy() ? &live->Owner() : nullptr;
  });
  books.hand = hand;
  const auto notice = [&](const char* name, float x, const char* text, PanelFit::Rounded& fitted) {
    Object* o = Banner(rt, art, name, canvasObject, {x, -140.0f}, look.noticeSize, look.banner, text, look.noticeFont,
                       look, true);
    fitted = {o->Get<platform::RectTransform>(), o->Get<platform::Image>(), look.radius * 2};
    return o;
  };
  books.panelLimitHumanGreen = notice("PanelLimitGreen", -480.0f, "Green side is full", fit->noticeLeft);
  books.panelLimitHumanRed = notice("PanelLimitRed", 480.0f, "Red side is full", fit->noticeRight);
  books.panelLimitCoin = notice("PanelLimitCoin", 0.0f, "Not enough coins", fit->noticeMiddle);
  panel->hand = hand;
  panel->panelGreen = books.panelGreenWin;
  panel->panelRed = books.panelRedWin;

  // The name pop-up shows above the arena's middle, under the catalogue. Its anchor comes
  // after the win panels and the notices, so a name picked while one of them is up draws over it.
  Object* anchor = Element(rt, "PopupAnchor", canvasObject, {0.5f, 1.0f},
                           {0, -(look.catalogueTop + look.catalogueSize.y + 4 * look.margin)}, {10.0f, 10.0f});
  game.pos = anchor;
  BuildTutorialHints(rt, canvasObject, books);
  // The reward pop-ups and their notice, over the catalogue, under the settings pop-up.
  BuildRewardPopups(rt, canvasObject, books, *panel);

  // The settings pop-up last, over everything.
  PanelSettings* popup = CreatePanelSettings(rt, canvasObject);
  popup->panelGameExit = [gameplayPanel = platform::Ref<PanelGameplay>(panel)] {
    if (PanelGameplay* gameplay = gameplayPanel.Get()) gameplay->Btn_Exit();
  };
  panel->panelSetting = &popup->Owner();
  // Over the pop-up: the home-loading panel its Exit shows.
  popup->panelLoadHome = CreateHomeLoadingPanel(rt, canvasObject);
}

// The category title that flashes over a tab when its page opens: an accent pill the size
// of the tab, standing on the tab's marker, with the title in it.
Object* BuildCategoryTitle(platform::Runtime& rt, const platform::Spawn&) {
  const Look look;
  PanelArt art;
  Object* title = platform::CreateUiObject(rt, kCategoryTitleTemplate, nullptr);
  auto* rect = title->Get<platform::RectTransform>();
  rect->pivot = {0.5f, 0.0f};
  rect->sizeDelta = look.tabSize;
  RoundFill(title, art, look.battle, look.radius, false);
  platform::Text* label = Label(rt, title, "", look.tabFont + 2, look.text);
  title->Add<TextNameObj>()->txtName = label;
  return title;
}

}  // namespace

void BuildGameplayScene(platform::Runtime& rt) {
  // Started without the splash scene: the switchboard it would have made.
  if (!RootManager::Instance()) CreateRootManager(rt);
  CreateAudioManager(rt);
  MakeCamera(rt);
  BuildBackdrop(rt, kSky);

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

void RegisterGameplayScene(platform::Runtime& runtime) {
  runtime.RegisterScene(kGameplayScene, BuildGameplayScene);
  runtime.RegisterTemplate(kCategoryTitleTemplate, BuildCategoryTitle);
}

}  // namespace game
