#include "sandbox/reward_popups.h"

#include <array>
#include <memory>
#include <string>

#include "ads/panel_not_internet.h"
#include "ads/panel_reward.h"
#include "ads/panel_reward_coin.h"
#include "ads/reward_texts.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sandbox/game_controller.h"
#include "sandbox/item_art.h"
#include "sandbox/item_table.h"
#include "sandbox/lock_badge.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/reward_preview.h"
#include "screens/panel_art.h"
#include "screens/screen_widgets.h"

namespace game {

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using screens_ui::Element;
using screens_ui::Label;
using screens_ui::RoundFill;

// The pop-ups' look, in units of the 1920 x 1080 layout.
struct PopupLook {
  Color veil = Color::FromBytes(6, 8, 16, 150);     // dims the arena and the catalogue behind
  Color card = Color::FromBytes(22, 28, 44, 246);
  Color rim = Color::FromBytes(255, 204, 64);        // the card's gold edge
  Color well = Color::FromBytes(52, 64, 96);         // an unlocked item's picture well
  Color title = Color::FromBytes(255, 204, 64);
  Color text = Color::FromBytes(226, 232, 244);
  Color watch = Color::FromBytes(58, 168, 84);
  Color close = Color::FromBytes(76, 88, 120);
  Color notice = Color::FromBytes(20, 24, 36, 235);
  Color amount = Color::FromBytes(255, 214, 64);
  Vec2 unlockCard{840.0f, 580.0f};
  Vec2 coinCard{840.0f, 540.0f};
  Vec2 button{330.0f, 104.0f};
  Vec2 slot{150.0f, 150.0f};
  float slotGap = 20.0f;
  Vec2 playMark{48.0f, 48.0f};      // 16 x 16 pixel art, x3
  Vec2 coinPile{168.0f, 132.0f};    // 28 x 22 pixel art, x6
  Vec2 noSignal{60.0f, 54.0f};      // 20 x 18 pixel art, x3
  Vec2 noticeSize{700.0f, 110.0f};
  float noticeY = -378.0f;          // under the cards, over the bottom row
  int radius = 30;
  int titleFont = 58;
  int bodyFont = 32;
  int buttonFont = 44;
  int amountFont = 50;
  int noticeFont = 40;
};

// One of the pop-ups' pictures, loaded once.
std::shared_ptr<platform::Sprite> UiPicture(const char* file) {
  auto sprite = platform::Sprite::Whole(platform::Texture::Load(platform::Texture::AssetPath(std::string("sprites/ui/") + file)));
  sprite->name = file;
  return sprite;
}
std::shared_ptr<platform::Sprite> PlayMark() {
  static const std::shared_ptr<platform::Sprite> picture = UiPicture("play_mark.xpm");
  return picture;
}

// A hidden pop-up: a veil over the whole canvas that catches every press, and the card.
Object* PopupCard(platform::Runtime& rt, PanelArt& art, const char* name, Object* canvas, Vec2 size,
                  const PopupLook& look) {
  Object* veil = screens_ui::FullElement(rt, name, canvas);
  screens_ui::Picture(veil, nullptr, look.veil, /*catchesPointer=*/true);
  Object* rim = Element(rt, "Rim", veil, {0.5f, 0.5f}, {0, 0}, size + Vec2{8, 8});
  RoundFill(rim, art, look.rim, look.radius + 4);
  Object* card = Element(rt, "Card", rim, {0.5f, 0.5f}, {0, 0}, size);
  RoundFill(card, art, look.card, look.radius);
  veil->SetActive(false);
  return card;
}

platform::Text* Line(platform::Runtime& rt, Object* card, const char* name, float top, Vec2 size, const std::string& text,
                     int font, const Color& color) {
  Object* o = Element(rt, name, card, {0.5f, 1}, {0, -top}, size);
  return Label(rt, o, text, font, color);
}

// Watch (with the play mark) at the card's lower right, Close at its lower left.
std::array<platform::Button*, 2> WatchAndClose(platform::Runtime& rt, PanelArt& art, Object* card, const char* watchCaption,
                                               const PopupLook& look) {
  const float x = look.button.x / 2 + 24;
  platform::Button* watch = screens_ui::RoundedButton(rt, art, "BtnWatch", card, {0.5f, 0}, {x, 44}, look.button,
                                                      look.watch, watchCaption, look.buttonFont, look.radius - 8);
  // The play mark at the left, the caption moved right to clear it.
  Object* mark = Element(rt, "PlayMark", &watch->Owner(), {0, 0.5f}, {36, 0}, look.playMark);
  screens_ui::Picture(mark, PlayMark());
  if (platform::Text* caption = watch->Owner().GetInChildren<platform::Text>()) {
    caption->Owner().Get<platform::RectTransform>()->anchoredPosition.x = look.playMark.x / 2 + 8;
  }
  platform::Button* close = screens_ui::RoundedButton(rt, art, "BtnClose", card, {0.5f, 0}, {-x, 44}, look.button,
                                                      look.close, reward_texts::kClose, look.buttonFont, look.radius - 8);
  return {watch, close};
}

// The premium item whose lock is the books' lock of `item`, or nullptr (the Dragon is free).
const ItemLock* LockFor(GameController& books, RewardItem item) {
  for (const ItemLock& lock : ItemLocks()) {
    if (&(books.*lock.lock) == &books.RewardLock(item)) return &lock;
  }
  return nullptr;
}

// The item pictures of what the video unlocks, one slot per premium item.
void PreviewRow(platform::Runtime& rt, PanelArt& art, Object* card, GameController& books, const PopupLook& look) {
  Object* row = Element(rt, "Unlocks", card, {0.5f, 1}, {0, -116}, {look.unlockCard.x - 40, look.slot.y});
  auto* preview = row->Add<RewardPreview>();
  preview->slotPitch = look.slot.x + look.slotGap;
  for (const RewardItem reward : kRewardItems) {
    const ItemLock* lock = LockFor(books, reward);
    if (!lock) continue;
    const ItemRow& item = RowOf(lock->item);
    Object* slot = Element(rt, std::string(item.handler), row, {0.5f, 0.5f}, {0, 0}, look.slot);
    RoundFill(slot, art, look.well, look.radius - 8, false);
    std::shared_ptr<platform::Sprite> picture = ItemButtonSprite(item.id);
    if (!picture) picture = CategoryIcon(item.page);
    const float side = look.slot.x - 30;
    Vec2 size{side, side};
    if (picture->rect.width > 0 && picture->rect.height > 0) {
      const float aspect = static_cast<float>(picture->rect.width) / static_cast<float>(picture->rect.height);
      size = aspect >= 1 ? Vec2{side, side / aspect} : Vec2{side * aspect, side};
    }
    screens_ui::Picture(Element(rt, "Picture", slot, {0.5f, 0.5f}, {0, 0}, size), picture);
    slot->SetActive(false);
    preview->slots.push_back({reward, slot});
  }
}

// The reward pop-up, and its markers: the premium buttons' padlocks.
PanelReward* BuildUnlockPopup(platform::Runtime& rt, PanelArt& art, Object* canvas, GameController& books,
                              const PopupLook& look) {
  Object* card = PopupCard(rt, art, "PanelReward", canvas, look.unlockCard, look);
  Object* popup = card->Parent()->Parent();
  auto* reward = popup->Add<PanelReward>();
  Line(rt, card, "Title", 28, {look.unlockCard.x - 60, 76}, reward_texts::kUnlockTitle, look.titleFont, look.title);
  PreviewRow(rt, art, card, books, look);
  platform::Text* body = Line(rt, card, "Body", 290, {look.unlockCard.x - 120, 110}, reward_texts::kUnlockBody,
                              look.bodyFont, look.text);
  body->wrap = true;
  const auto [watch, close] = WatchAndClose(rt, art, card, reward_texts::kUnlockWatch, look);
  watch->onClick.Bind(reward, &PanelReward::WatchVideo);
  close->onClick.Bind(reward, &PanelReward::Btn_OffPopup);
  // The markers: the padlock of each premium button, found by the lock it shows.
  for (const auto& object : rt.Objects()) {
    const LockBadge* badge = object->Get<LockBadge>();
    if (!badge || !badge->lock || !badge->padlock) continue;
    for (const RewardItem item : kRewardItems) {
      if (&(books.*badge->lock) == &books.RewardLock(item)) reward->LockMarker(item) = &badge->padlock->Owner();
    }
  }
  books.panelReward = popup;
  return reward;
}

PanelRewardCoin* BuildCoinPopup(platform::Runtime& rt, PanelArt& art, Object* canvas, PanelGameplay& panel,
                                const PopupLook& look) {
  Object* card = PopupCard(rt, art, "PanelRewardCoin", canvas, look.coinCard, look);
  Object* popup = card->Parent()->Parent();
  Line(rt, card, "Title", 28, {look.coinCard.x - 60, 76}, reward_texts::kCoinTitle, look.titleFont, look.title);
  Object* pile = Element(rt, "Coins", card, {0.5f, 1}, {0, -118}, look.coinPile);
  screens_ui::Picture(pile, UiPicture("coin_pile.xpm"));
  platform::Text* amount = Line(rt, card, "Amount", 272, {look.coinCard.x - 60, 80}, "", look.amountFont, look.amount);
  auto* coins = popup->Add<PanelRewardCoin>();
  coins->txtCoin = amount;
  const auto [watch, close] = WatchAndClose(rt, art, card, reward_texts::kCoinWatch, look);
  watch->onClick.Bind(coins, &PanelRewardCoin::WatchAds_Coin);
  close->onClick.Bind(coins, &PanelRewardCoin::BtnExit);
  panel.panelCoinReward = popup;
  return coins;
}

// The notice: a dark banner with the crossed-out signal and its line; it catches no press.
Object* BuildNotice(platform::Runtime& rt, PanelArt& art, Object* canvas, const PopupLook& look) {
  Object* notice = Element(rt, "PanelNotInternet", canvas, {0.5f, 0.5f}, {0, look.noticeY}, look.noticeSize);
  RoundFill(notice, art, look.notice, look.radius, false);
  Object* mark = Element(rt, "NoSignal", notice, {0, 0.5f}, {36, 0}, look.noSignal);
  screens_ui::Picture(mark, UiPicture("no_signal.xpm"));
  Object* line = Element(rt, "Line", notice, {1, 0.5f}, {-24, 0}, {look.noticeSize.x - look.noSignal.x - 84, look.noticeSize.y});
  Label(rt, line, reward_texts::kNotInternet, look.noticeFont, look.text);
  notice->Add<PanelNotInternet>();
  notice->SetActive(false);
  return notice;
}

}  // namespace

void BuildRewardPopups(platform::Runtime& rt, Object* canvas, GameController& books, PanelGameplay& panel) {
  const PopupLook look;
  PanelArt art;
  // The pop-ups first, their notice after them on the canvas, so it shows over either and
  // only its own timer hides it.
  PanelReward* reward = BuildUnlockPopup(rt, art, canvas, books, look);
  PanelRewardCoin* coins = BuildCoinPopup(rt, art, canvas, panel, look);
  Object* notice = BuildNotice(rt, art, canvas, look);
  reward->panelNotInternet = notice;
  coins->panelNotInternet = notice;
}

}  // namespace game
