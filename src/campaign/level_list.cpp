#include "campaign/level_list.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "campaign/item_level.h"
#include "campaign/panel_win_all.h"
#include "core/campaign_level.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sandbox/win_banner_hook.h"
#include "screens/screen_scenes.h"
#include "screens/screen_widgets.h"

namespace game {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace screens_ui;

// The list's layout in canvas units of the 1920 x 1080 layout, inside the campaign panel's
// 1220 x 350 frame.
struct ListLook {
  int columns = 10;
  float side = 96.0f;               // a level button, square
  Vec2 gap{22.0f, 44.0f};           // between buttons, across and down
  int numberFont = 46;
  Color number = Color::FromBytes(255, 255, 255);
  Color numberShade = Color::FromBytes(20, 16, 28, 150);  // under the number, a little down
  float lockShade = 0.42f;                                // a locked tile's share of its group colour
  Vec2 padlock{50.0f, 60.0f};                             // 20 x 24 pixel art, 2.5 times
  platform::ButtonColors colors{{1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.6f, 0.6f, 0.66f, 1}};  // a locked tile stays solid
};

// The tiles' colours by map group: levels 1-3, 4-6, 7-10, 11-15, 16-20.
constexpr std::array<std::array<std::uint8_t, 3>, 5> kGroupColours = {{
    {92, 176, 84}, {222, 168, 72}, {86, 156, 210}, {178, 98, 196}, {72, 86, 168},
}};

std::size_t GroupOf(int index) {
  if (index < 3) return 0;
  if (index < 6) return 1;
  if (index < 10) return 2;
  if (index < 15) return 3;
  return 4;
}

std::shared_ptr<platform::Sprite> Picture(const char* path, const char* name) {
  auto sprite = platform::Sprite::Whole(platform::Texture::Load(platform::Texture::AssetPath(path)));
  sprite->name = name;
  return sprite;
}
std::shared_ptr<platform::Sprite> TilePicture() {
  static const std::shared_ptr<platform::Sprite> tile = Picture("sprites/campaign/level_tile.svg", "level tile");
  return tile;
}
std::shared_ptr<platform::Sprite> LockPicture() {
  static const std::shared_ptr<platform::Sprite> lock = Picture("sprites/campaign/level_lock.xpm", "level lock");
  return lock;
}

// The centre of button `index` from the frame's centre: two rows of ten, level 1 at the
// upper left.
Vec2 CentreOf(int index, const ListLook& look) {
  const int column = index % look.columns;
  const int row = index / look.columns;
  const float across = look.side + look.gap.x;
  const float down = look.side + look.gap.y;
  return {(static_cast<float>(column) - static_cast<float>(look.columns - 1) / 2) * across,
          (0.5f - static_cast<float>(row)) * down};
}

// One level button: the tinted tile with its number, the lock overlay over it (a darker
// tile and a padlock), its ItemLevel; a press selects the level.
void LevelButton(platform::Runtime& rt, Object* list, int index, const ListLook& look) {
  const std::string number = std::to_string(index + 1);
  Object* o = Element(rt, "BtnLevel" + number, list, {0.5f, 0.5f}, CentreOf(index, look), {look.side, look.side});
  const auto& rgb = kGroupColours[GroupOf(index)];
  screens_ui::Picture(o, TilePicture(), Color::FromBytes(rgb[0], rgb[1], rgb[2]), /*catchesPointer=*/true);
  Object* shade = Element(rt, "Shade", o, {0.5f, 0.5f}, {2, 1}, {look.side, look.side});
  Label(rt, shade, number, look.numberFont, look.numberShade);
  Object* face = Element(rt, "Number", o, {0.5f, 0.5f}, {0, 4}, {look.side, look.side});
  Label(rt, face, number, look.numberFont, look.number);

  // The lock: the same tile in a dark shade of the group's colour, over the number.
  Object* lock = Element(rt, "Lock", o, {0.5f, 0.5f}, {0, 0}, {look.side, look.side});
  const auto darker = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * look.lockShade); };
  screens_ui::Picture(lock, TilePicture(), Color::FromBytes(darker(rgb[0]), darker(rgb[1]), darker(rgb[2])));
  Object* padlock = Element(rt, "Padlock", lock, {0.5f, 0.5f}, {0, 0}, look.padlock);
  screens_ui::Picture(padlock, LockPicture());
  lock->SetActive(false);

  auto* button = o->Add<platform::Button>();
  button->colors = look.colors;
  auto* level = o->Add<ItemLevel>();
  level->Index = index;
  level->lockObj = lock;
  level->btnPress = button;
  button->onClick.AddListener([level = platform::Ref<ItemLevel>(level)] {
    if (ItemLevel* live = level.Get()) live->SelectItem(&live->Owner());
  });
}

Object* BuildLevelList(platform::Runtime& rt, const platform::Spawn&) {
  const ListLook look;
  Object* list = platform::CreateUiObject(rt, kLevelListTemplate, nullptr);
  for (int index = 0; index < kCampaignLevelCount; ++index) LevelButton(rt, list, index, look);
  return list;
}

}  // namespace

void RegisterCampaignInterface(platform::Runtime& runtime) {
  runtime.RegisterTemplate(kLevelListTemplate, BuildLevelList);
  SetWinBannerHook(AttachPanelWinAll);
}

}  // namespace game
