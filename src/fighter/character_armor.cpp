// CharacterController: putting on an armor set or a shield.
//
// The placed item goes and Armor catalogue pieces take its place on the body: one piece per
// covered body part for a set, one shield on the left forearm, which is raised into a guard.
// The protection itself comes from the placed item on its first touch (ArmorManager,
// ShieldManager); nothing here reads the worn pieces again.
#include "core/audio_manager.h"
#include "equipment/armor_manager.h"
#include "equipment/ranged_manager.h"
#include "equipment/shield_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter/armor_sets.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/ranged_grip.h"
#include "fighter/melee_grip.h"
#include "fighter/part_pose.h"
#include "platform/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using C = CharacterController;
using A = ItemTypeArmor;
using S = ItemTypeShield;

// ---- The sets

constexpr ArmorPiece kBare{};
// A piece offset `y` upward (world units), the same for both facings.
constexpr ArmorPiece Up(TemplateRef Armor::*piece, float y = 0.0f) { return {piece, 0.0f, 0.0f, y}; }
// A piece whose x offset depends on the facing.
constexpr ArmorPiece Side(TemplateRef Armor::*piece, float xRight, float xLeft, float y = 0.0f) {
  return {piece, xRight, xLeft, y};
}

// Heavy sets slow the walking clip: Android, Bambo, Ragdoll and Bone.
constexpr WalkSpeeds kHeavyIron{0.29f, 0.33f, 0.3f};
constexpr WalkSpeeds kHeavyPlates{0.3f, 0.34f, 0.31f};

// clang-format off
// Columns in wear order: Head, UpHandLeft, UpHandRight, LowerHandLeft, LowerHandRight, Body1,
// Body2, Body3, UpLegLeft, UpLegRight, LowerLegLeft, LowerLegRight.
const std::array<ArmorSet, kItemTypeArmorCount> kArmorSets{{
    {A::MilitaryArmor, {{
        Up(&Armor::Military_Head, 0.2f), Up(&Armor::Military_Uphandleft, 0.15f), Up(&Armor::Military_UphandRight, 0.15f),
        Up(&Armor::Military_LowerHandLeft, -0.6f), Up(&Armor::Military_LowerHandRight, -0.6f),
        Up(&Armor::Military_Body1), Side(&Armor::Military_Body2, 0.1f, -0.1f), Up(&Armor::Military_Body3, 0.25f),
        Up(&Armor::Military_Uplegleft), Up(&Armor::Military_UplegRight),
        Up(&Armor::Military_Lowerlegleft, -0.8f), Up(&Armor::Military_LowerlegRight, -0.8f)}},
     kWalkSpeedKept},
    // The iron plates leave arms and thighs bare; the left greave sits a little forward of the
    // shin whichever way the fighter faces.
    {A::IronArmor, {{
        Up(&Armor::Iron_Head, 0.5f), kBare, kBare, kBare, kBare,
        Up(&Armor::Iron_Body1), Up(&Armor::Iron_Body2), Up(&Armor::Iron_Body3),
        kBare, kBare, Side(&Armor::Iron_Lowerlegleft, 0.1f, 0.1f), Up(&Armor::Iron_LowerlegRight)}},
     kHeavyIron},
    {A::LeatherArmor, {{
        Up(&Armor::Leather_Head, 0.2f), Up(&Armor::Leather_Uphandleft, 0.6f), Up(&Armor::Leather_UphandRight, 0.6f),
        kBare, kBare,
        Up(&Armor::Leather_Body1), Up(&Armor::Leather_Body2), Up(&Armor::Leather_Body3),
        kBare, kBare, Up(&Armor::Leather_Lowerlegleft), Up(&Armor::Leather_LowerlegRight)}},
     kWalkSpeedKept},
    {A::SamuraiArmor, {{
        Up(&Armor::Samurai_Head, 0.5f), Up(&Armor::Samurai_Uphandleft, 0.6f), Up(&Armor::Samurai_UphandRight, 0.6f),
        kBare, kBare,
        Up(&Armor::Samurai_Body1), Up(&Armor::Samurai_Body2), Up(&Armor::Samurai_Body3),
        Up(&Armor::Samurai_Uplegleft), Up(&Armor::Samurai_UplegRight),
        Up(&Armor::Samurai_Lowerlegleft), Up(&Armor::Samurai_LowerlegRight)}},
     kHeavyPlates},
    // The crested helmet sits a little to the +x side whichever way the fighter faces; only the
    // left shoulder is guarded.
    {A::RomanArmor, {{
        Side(&Armor::Roman_Head, 0.2f, 0.2f, 1.0f), Up(&Armor::Roman_Uphandleft, 0.6f), kBare, kBare, kBare,
        Up(&Armor::Roman_Body1), Up(&Armor::Roman_Body2), Up(&Armor::Roman_Body3),
        kBare, kBare, Up(&Armor::Roman_Lowerlegleft), Up(&Armor::Roman_LowerlegRight)}},
     kWalkSpeedKept},
    {A::PersidenArmor, {{
        Up(&Armor::Persiden_Head, 0.2f), Up(&Armor::Persiden_Uphandleft, 0.15f), Up(&Armor::Persiden_UphandRight, 0.15f),
        Up(&Armor::Persiden_LowerHandLeft, -0.4f), Up(&Armor::Persiden_LowerHandRight, -0.4f),
        Up(&Armor::Persiden_Body1), Up(&Armor::Persiden_Body2), Up(&Armor::Persiden_Body3),
        Up(&Armor::Persiden_Uplegleft), Up(&Armor::Persiden_UplegRight),
        Up(&Armor::Persiden_Lowerlegleft, -0.8f), Up(&Armor::Persiden_LowerlegRight, -0.8f)}},
     kWalkSpeedKept},
    {A::StarArmor, {{
        Up(&Armor::Star_Head, 0.2f), Up(&Armor::Star_Uphandleft, 0.6f), Up(&Armor::Star_UphandRight, 0.6f),
        Up(&Armor::Star_LowerHandLeft), Up(&Armor::Star_LowerHandRight),
        Up(&Armor::Star_Body1), Up(&Armor::Star_Body2), Up(&Armor::Star_Body3),
        Up(&Armor::Star_Uplegleft, -0.2f), Up(&Armor::Star_UplegRight, -0.2f),
        Up(&Armor::Star_Lowerlegleft, -0.8f), Up(&Armor::Star_LowerlegRight, -0.8f)}},
     kHeavyPlates},
    // The hat and the coat's tail hang behind the fighter, on the side it faces away from.
    {A::ChinaArmor, {{
        Side(&Armor::China_Head, -0.4f, 0.4f, 0.4f), Up(&Armor::China_Uphandleft, 0.6f), Up(&Armor::China_UphandRight, 0.6f),
        Up(&Armor::China_LowerHandLeft, -0.2f), Up(&Armor::China_LowerHandRight, -0.2f),
        Up(&Armor::China_Body1), Up(&Armor::China_Body2), Side(&Armor::China_Body3, -0.4f, 0.4f, 0.1f),
        kBare, kBare, Up(&Armor::China_Lowerlegleft), Up(&Armor::China_LowerlegRight)}},
     kWalkSpeedKept},
    {A::TarnArmor, {{
        Up(&Armor::Tarn_Head, 0.8f), Up(&Armor::Tarn_Uphandleft), Up(&Armor::Tarn_UphandRight),
        Up(&Armor::Tarn_LowerHandLeft, -0.2f), Up(&Armor::Tarn_LowerHandRight, -0.2f),
        Up(&Armor::Tarn_Body1), Up(&Armor::Tarn_Body2), Up(&Armor::Tarn_Body3),
        kBare, kBare, Up(&Armor::Tarn_Lowerlegleft), Up(&Armor::Tarn_LowerlegRight)}},
     kWalkSpeedKept},
    {A::WWArmor, {{
        Up(&Armor::WW_Head, 0.2f), Up(&Armor::WW_Uphandleft), Up(&Armor::WW_UphandRight),
        Up(&Armor::WW_LowerHandLeft, 0.3f), Up(&Armor::WW_LowerHandRight, 0.3f),
        Up(&Armor::WW_Body1), Up(&Armor::WW_Body2), Up(&Armor::WW_Body3),
        Up(&Armor::WW_Uplegleft, -0.3f), Up(&Armor::WW_UplegRight, -0.3f),
        Up(&Armor::WW_Lowerlegleft, 0.4f), Up(&Armor::WW_LowerlegRight, 0.4f)}},
     kWalkSpeedKept},
    {A::SuitArmor, {{
        Up(&Armor::Suit_Head), Up(&Armor::Suit_Uphandleft), Up(&Armor::Suit_UphandRight),
        Up(&Armor::Suit_LowerHandLeft, 0.4f), Up(&Armor::Suit_LowerHandRight, 0.4f),
        Up(&Armor::Suit_Body1), Up(&Armor::Suit_Body2), Up(&Armor::Suit_Body3),
        Up(&Armor::Suit_Uplegleft), Up(&Armor::Suit_UplegRight),
        Up(&Armor::Suit_Lowerlegleft), Up(&Armor::Suit_LowerlegRight)}},
     kWalkSpeedKept},
}};

// ---- The shields
const std::array<ShieldKind, kItemTypeShieldCount> kShields{{
    {S::Shield_Iron, &Armor::shield_Iron, kHeavyIron},
    {S::Shield_Magic, &Armor::shield_Magic, kWalkSpeedKept},
    {S::Shield_Police, &Armor::shield_Police, kHeavyPlates},
    {S::Shield_Power, &Armor::shield_Power, kHeavyPlates},
    {S::Shield_Roman, &Armor::shield_Roman, {0.31f, 0.35f, 0.32f}},
    {S::Shield_Wooden, &Armor::shield_Wooden, kWalkSpeedKept},
}};
// clang-format on

// The placed item goes (at the end of the frame, so the caller still reaches its component)
// and the set's pieces go on, in wear order.
void WearArmorSet(C& f, A kind, platform::Object* item) {
  if (item) item->GetRuntime().Destroy(item);
  const ArmorSet* set = ArmorSetOf(kind);
  if (!set || !f.dataArmor) return;
  for (std::size_t slot = 0; slot < kArmorWearOrder.size(); ++slot) {
    const ArmorPiece& piece = set->pieces[slot];
    const C::BodyRef& part = f.PartBody(kArmorWearOrder[slot]);
    if (!piece.piece || !part) continue;
    const platform::Vec3 offset{piece.X(f.isFaceR), piece.y, 0.0f};
    f.Spawn_BodyArmor(f.dataArmor->data.*piece.piece, part->Owner().GetTransform().Position() + offset, part);
  }
}

// The placed shield goes; the left forearm is raised toward the facing and takes the shield.
void HoldShield(C& f, S kind, platform::Object* item) {
  if (item) item->GetRuntime().Destroy(item);
  f.isShield = true;
  SetTarget(f.LowerHandLeft, f.isFaceR ? kShieldForearmTarget : -kShieldForearmTarget);
  const ShieldKind* shield = ShieldKindOf(kind);
  if (!shield || !f.dataArmor || !f.LowerHandLeft) return;
  f.Spawn_Shield(f.dataArmor->data.*shield->piece,
                 f.LowerHandLeft->Owner().GetTransform().Position() + platform::Vec3(0, -kShieldDrop, 0),
                 f.LowerHandLeft);
}

// The set method of each kind, in ItemTypeArmor order.
using WearCall = void (C::*)(platform::Object*);
constexpr std::array<WearCall, kItemTypeArmorCount> kArmorMethods{
    &C::Military_Leather, &C::Armor_Iron, &C::Armor_Letaher, &C::Armor_Samurai, &C::Armor_Roman, &C::Armor_Persiden,
    &C::Armor_Star,       &C::Armor_China, &C::Armor_Tarn,   &C::Armor_WW,      &C::Armor_Suit,
};
constexpr std::array<WearCall, kItemTypeShieldCount> kShieldMethods{
    &C::Shield_Iron, &C::Shield_Magic, &C::Shield_Police, &C::Shield_Power, &C::Shield_Roman, &C::Shield_Wooden,
};

// Whether the weapons in the fighter's hands leave its left forearm free for a shield.
bool HandsFreeForShield(const C& f) {
  if (f.ranged) {
    const auto* gun = f.ranged->Get<RangedManager>();
    if (gun && !RangedKindAllowsShield(gun->itemTypeRanged)) return false;
  }
  if (f.stabbing) {
    const auto* blade = f.stabbing->Get<StabbingManager>();
    if (blade && !StabbingKindAllowsShield(blade->itemTypeStabbing)) return false;
  }
  return true;
}

}  // namespace

// ---- Tables

const ArmorSet* ArmorSetOf(ItemTypeArmor kind) {
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kItemTypeArmorCount) return nullptr;
  return &kArmorSets[static_cast<std::size_t>(index)];
}

const ShieldKind* ShieldKindOf(ItemTypeShield kind) {
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kItemTypeShieldCount) return nullptr;
  return &kShields[static_cast<std::size_t>(index)];
}

bool RangedKindAllowsShield(ItemTypeRanged kind) { return RangedGripOf(kind).shield; }

bool StabbingKindAllowsShield(ItemTypeStabbing kind) {
  using K = ItemTypeStabbing;
  return kind != K::ChainSaw && kind != K::Blade && kind != K::Dual_Sword;
}

// ---- Armor

void C::Pick_Armor(platform::Object* item) {
  if (isArmor || item == nullptr) return;
  auto* armor = item->Get<ArmorManager>();
  if (!armor) return;
  const int kind = static_cast<int>(armor->item);
  if (kind < 0 || kind >= kItemTypeArmorCount) {
    // Left where it lies: its own timer removes it, and the fighter stays free to wear a real set.
    platform::Log().warn("armor item {} has unknown set {}; not taken", item->Name(), kind);
    return;
  }
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  (this->*kArmorMethods[static_cast<std::size_t>(kind)])(item);
  SetWalkSpeed(kArmorSets[static_cast<std::size_t>(kind)].walkSpeed);
  armor->isPicked = true;
  FinishPickUp(false);
  isArmor = true;
}

void C::Military_Leather(platform::Object* item) { WearArmorSet(*this, A::MilitaryArmor, item); }
void C::Armor_Iron(platform::Object* item) { WearArmorSet(*this, A::IronArmor, item); }
void C::Armor_Letaher(platform::Object* item) { WearArmorSet(*this, A::LeatherArmor, item); }
void C::Armor_Samurai(platform::Object* item) { WearArmorSet(*this, A::SamuraiArmor, item); }
void C::Armor_Roman(platform::Object* item) { WearArmorSet(*this, A::RomanArmor, item); }
void C::Armor_Persiden(platform::Object* item) { WearArmorSet(*this, A::PersidenArmor, item); }
void C::Armor_Star(platform::Object* item) { WearArmorSet(*this, A::StarArmor, item); }
void C::Armor_China(platform::Object* item) { WearArmorSet(*this, A::ChinaArmor, item); }
void C::Armor_Tarn(platform::Object* item) { WearArmorSet(*this, A::TarnArmor, item); }
void C::Armor_WW(platform::Object* item) { WearArmorSet(*this, A::WWArmor, item); }
void C::Armor_Suit(platform::Object* item) { WearArmorSet(*this, A::SuitArmor, item); }

// ---- Shields

void C::Pick_Shield(platform::Object* item) {
  if (item == nullptr || !HandsFreeForShield(*this) || isShield) return;
  auto* shield = item->Get<ShieldManager>();
  if (!shield) return;
  const int kind = static_cast<int>(shield->item);
  if (kind < 0 || kind >= kItemTypeShieldCount) {
    platform::Log().warn("shield item {} has unknown kind {}; not taken", item->Name(), kind);
    return;
  }
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  (this->*kShieldMethods[static_cast<std::size_t>(kind)])(item);
  SetWalkSpeed(kShields[static_cast<std::size_t>(kind)].walkSpeed);
  shield->isPicked = true;
  FinishPickUp(false);
  isShield = true;
}

void C::Shield_Iron(platform::Object* item) { HoldShield(*this, S::Shield_Iron, item); }
void C::Shield_Magic(platform::Object* item) { HoldShield(*this, S::Shield_Magic, item); }
void C::Shield_Police(platform::Object* item) { HoldShield(*this, S::Shield_Police, item); }
void C::Shield_Power(platform::Object* item) { HoldShield(*this, S::Shield_Power, item); }
void C::Shield_Roman(platform::Object* item) { HoldShield(*this, S::Shield_Roman, item); }
void C::Shield_Wooden(platform::Object* item) { HoldShield(*this, S::Shield_Wooden, item); }

void C::Spawn_Shield(const TemplateRef& shield, const platform::Vec3& position, const BodyRef& part) {
  if (LowerHandLeft) {
    LowerHandLeft->SetMass(kShieldForearmMass);
    // The guard is held up in front against gravity, not swung like a punch.
    if (auto* forearm = LowerHandLeft->Owner().Get<Blance>()) forearm->isHeldPose = true;
  }
  if (!part) return;
  platform::Object* made = shield.Instantiate(position, HandPieceRotation(isFaceR));
  if (made == nullptr) return;
  made->SetParent(&part->Owner(), true);
  LayerIgnoreRaycast = HandPieceLayer(isPlayer_Left, isFaceR);
  made->SetLayer(LayerIgnoreRaycast);
}

}  // namespace game
