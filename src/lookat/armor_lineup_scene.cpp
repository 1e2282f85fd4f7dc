#include "lookat/armor_lineup_scene.h"

#include <memory>
#include <string>

#include "core/body_part.h"
#include "core/item_types.h"
#include "core/layers.h"
#include "core/data_armor.h"
#include "equipment/armor_templates.h"
#include "fighter/armor_sets.h"
#include "fighter/character_controller.h"
#include "lookat/plain_stage.h"
#include "fighter/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Vec3;

constexpr float kViewHalfHeight = 13.0f;
constexpr float kLowerFloorTop = -11.0f;  // shields and items
constexpr float kUpperFloorTop = 1.0f;    // the armored row
constexpr float kFighterSpacing = 3.7f;   // world units between fighters
constexpr float kShieldFighterSpacing = 3.1f;
constexpr float kItemSpacing = 1.4f;      // world units between lying items
constexpr float kShieldLift = 1.75f;      // a standing shield's centre above the floor

platform::Object* PartOf(platform::Object& fighter, BodyPart part) {
  return fighter.FindChild(std::string(PieceNameOf(static_cast<FighterPiece>(part))));
}

// Puts one piece on the way the fighter does: at the part's position plus the offset, with
// the part's rotation, then parented to the part keeping that pose.
void PutOn(platform::Runtime& rt, platform::Object& fighter, const std::string& piece, BodyPart part, float x,
           float y, bool faceRight) {
  platform::Object* body = PartOf(fighter, part);
  if (body == nullptr) return;
  const Vec3 at = body->GetTransform().Position() + Vec3(x, y, 0);
  platform::Object* made = rt.Instantiate(piece, at, body->GetTransform().Rotation());
  if (made == nullptr) return;
  made->GetTransform().SetLocalScale({faceRight ? 1.0f : -1.0f, 1.0f, 1.0f});
  made->SetParent(body, true);
}

// Hands a fighter its shield once its set-up has run, through the fighter's own take-up, so
// the row shows the guard pose the fighter really takes (the forearm raised forward).
class TakeUpShieldAfterSetUp : public platform::Component {
 public:
  ItemTypeShield kind = ItemTypeShield::Shield_Iron;
  void Start() override { Invoke(&TakeUpShieldAfterSetUp::TakeUp, kDelay); }

 private:
  static constexpr float kDelay = 0.1f;  // seconds, after the fighter's own set-up
  void TakeUp() {
    auto* fighter = Owner().Get<CharacterController>();
    if (fighter == nullptr) return;
    const std::string item = ShieldItemName(kind, fighter->isPlayer_Left);
    if (platform::Object* shield = Owner().GetRuntime().Instantiate(item, Owner().GetTransform().Position())) {
      fighter->Pick_Shield(shield);
    }
  }
};

// Puts every piece of `set` on the way the fighter's own take-up does, from its table.
void PutOnSet(platform::Runtime& rt, platform::Object& fighter, const ArmorSet& set, bool faceRight) {
  static const DataArmor catalogue = DataArmor::Catalogue();
  for (std::size_t i = 0; i < kArmorWearOrder.size(); ++i) {
    const ArmorPiece& piece = set.pieces[i];
    if (piece.piece == nullptr) continue;
    PutOn(rt, fighter, (catalogue.data.*piece.piece).Name(), kArmorWearOrder[i], piece.X(faceRight), piece.y,
          faceRight);
  }
}

// Puts a set on a fighter of the Right side after its set-up turned it to face left.
class DressAfterSetUp : public platform::Component {
 public:
  const ArmorSet* set = nullptr;
  void Start() override { Invoke(&DressAfterSetUp::Dress, kDelay); }

 private:
  static constexpr float kDelay = 0.1f;  // seconds, after the fighter's own set-up
  void Dress() {
    if (set != nullptr) PutOnSet(Owner().GetRuntime(), Owner(), *set, false);
  }
};

void AddShelf(platform::Runtime& rt, float top) {
  platform::Object* shelf = rt.CreateObject("Shelf");
  shelf->SetTag(kTagGround);
  shelf->SetLayer(kLayerGround);
  shelf->GetTransform().SetPosition({0, top - 0.5f, 0});
  shelf->GetTransform().SetLocalScale({60.0f, 1.0f, 1.0f});
  shelf->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
  auto ground = std::make_shared<platform::Texture>(1, 1);
  ground->SetPixel(0, 0, platform::Color::FromBytes(90, 70, 50));
  shelf->Add<platform::SpriteRenderer>(platform::Sprite::Whole(ground, 1.0f));
}

void BuildLineup(platform::Runtime& rt) {
  BuildPlainStage(rt, kLowerFloorTop, kViewHalfHeight);
  AddShelf(rt, kUpperFloorTop);
  const std::string fighter = FighterTemplateName(FighterKind::Ragdoll, true);

  // Every other set on a Right fighter, which faces left once its set-up has run.
  int slot = 0;
  for (int k = 0; k < kItemTypeArmorCount; ++k) {
    const ArmorSet* set = ArmorSetOf(static_cast<ItemTypeArmor>(k));
    const bool left = slot % 2 == 0;
    const float x = (static_cast<float>(slot++) - 5.0f) * kFighterSpacing;
    platform::Object* root = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, left), {x, kUpperFloorTop, 0});
    if (root == nullptr || set == nullptr) continue;
    if (left) {
      PutOnSet(rt, *root, *set, true);
    } else {
      root->Add<DressAfterSetUp>()->set = set;
    }
  }

  // The shield bearers: the first half Right fighters facing left, the rest Left fighters
  // facing right, so every shield has room in front of it.
  for (int k = 0; k < kItemTypeShieldCount; ++k) {
    const float x = -19.6f + static_cast<float>(k) * kShieldFighterSpacing;
    const bool left = k >= kItemTypeShieldCount / 2;
    platform::Object* root = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, left), {x, kLowerFloorTop, 0});
    if (root != nullptr) root->Add<TakeUpShieldAfterSetUp>()->kind = static_cast<ItemTypeShield>(k);
  }

  // The placed items as they lie, each held still where it was put.
  float x = -1.8f;
  auto lay = [&](const std::string& name, float lift) {
    platform::Object* obj = rt.Instantiate(name, {x, kLowerFloorTop + lift, 0});
    x += kItemSpacing;
    if (obj == nullptr) return;
    if (auto* rb = obj->Get<platform::RigidBody>()) rb->SetType(platform::BodyType::Static);
    obj->SetTag("Untagged");  // only to look at: no fighter walks to it
  };
  for (int s = 0; s < kItemTypeArmorCount; ++s) lay(ArmorItemName(static_cast<ItemTypeArmor>(s), true), 0.02f);
  x += 0.6f;
  for (int k = 0; k < kItemTypeShieldCount; ++k) lay(ShieldItemName(static_cast<ItemTypeShield>(k), true), kShieldLift);
}

}  // namespace

void RegisterArmorLineupScene(platform::Runtime& runtime) { runtime.RegisterScene(kArmorLineupScene, BuildLineup); }

}  // namespace game
