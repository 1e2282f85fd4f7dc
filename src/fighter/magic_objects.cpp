#include "fighter/magic_objects.h"

#include "core/fighter_art.h"
#include "equipment/placed_item.h"
#include "fighter/character_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/book_magic.h"

namespace game {
namespace {

// Where the two sit, in world units from the middle torso's pivot (facing right).
constexpr platform::Vec2 kBookOffset{1.1f, 0.3f};  // before the chest, at the fists' height
constexpr platform::Vec2 kGlowOffset{0.0f, -0.3f}; // round the whole body
constexpr int kBookOrder = 24;  // in front of every part and held item
constexpr int kGlowOrder = 0;   // behind every part

// A child of `torso` with the part's scale undone, so its picture keeps its drawn size.
platform::Object* Child(platform::Object& torso, const char* name, platform::Vec2 offset) {
  platform::Object* child = torso.GetRuntime().CreateObject(name, &torso);
  child->GetTransform().SetLocalScale({1.0f / kFighterPartScale, 1.0f / kFighterPartScale, 1.0f});
  child->GetTransform().SetLocalPosition({offset.x / kFighterPartScale, offset.y / kFighterPartScale, 0.0f});
  return child;
}

}  // namespace

void AddMagicObjects(CharacterController& fighter, platform::Object& torso, bool left) {
  platform::Runtime& rt = torso.GetRuntime();
  platform::Object* book = Child(torso, "bookMagic", kBookOffset);
  book->SetLayer(torso.Layer());
  AddItemSprite(rt, *book, "sprites/magic/book_open.xpm", 9, 4)->sortingOrder = kBookOrder;
  auto* magic = book->Add<BookMagic>();
  magic->isLeft = left;
  book->SetActive(false);
  fighter.bookMagic = book;
  fighter.book = magic;

  platform::Object* glow = Child(torso, "Effect1", kGlowOffset);
  glow->SetLayer(torso.Layer());
  AddItemSprite(rt, *glow, "sprites/magic/glow.xpm", 20, 33)->sortingOrder = kGlowOrder;
  glow->SetActive(false);
  fighter.Effect1 = glow;
}

}  // namespace game
