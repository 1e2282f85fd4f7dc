// The armor-set and shield templates: every Armor piece of the sets and shields builds with
// its own drawn picture, every armor and shield button's templates build a placed item of
// the right kind, side and strength, and a set's strength makes its wearer last longer
// against the same attacker.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/data_armor.h"
#include "core/item_pictures.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "equipment/armor_manager.h"
#include "equipment/armor_templates.h"
#include "equipment/melee_templates.h"
#include "equipment/shield_manager.h"
#include "fighter/battle_scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "sandbox/item_table.h"

namespace equipment_test {
namespace {

using game::ItemTypeArmor;
using game::ItemTypeShield;

constexpr std::string_view kSetPrefixes[] = {"Military_", "Iron_", "Leather_", "Samurai_", "Roman_", "Persiden_",
                                             "Star_",     "China_", "Tarn_",   "WW_",      "Suit_",  "shield_"};

bool IsArmorOrShieldPiece(std::string_view name) {
  for (std::string_view prefix : kSetPrefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// True when `path` (under assets/) is a real picture of the given size.
::testing::AssertionResult IsDrawnFile(const std::string& path, int width, int height) {
  if (path.empty()) return ::testing::AssertionFailure() << "no picture";
  bool ok = false;
  auto texture = platform::Texture::Load(platform::Texture::AssetPath(path), &ok);
  if (!ok) return ::testing::AssertionFailure() << path << " did not load";
  if (texture->Width() != width || texture->Height() != height) {
    return ::testing::AssertionFailure() << path << " is " << texture->Width() << "x" << texture->Height()
                                         << ", the sprite shows " << width << "x" << height;
  }
  return ::testing::AssertionSuccess();
}

class ArmorTemplates : public fighter_test::FighterTest {};

TEST_F(ArmorTemplates, EveryArmorSetAndShieldPieceBuildsWithItsDrawnPicture) {
  const game::Armor armor = game::DataArmor::Catalogue().data;
  int pieces = 0;
  for (const auto& field : game::Armor::Fields()) {
    if (!IsArmorOrShieldPiece(field.name)) continue;
    ++pieces;
    SCOPED_TRACE(std::string(field.name));
    const game::TemplateRef& ref = armor.*field.member;
    ASSERT_TRUE(ref.Get());
    platform::Object* piece = ref.Instantiate({0, 0, 0});
    ASSERT_NE(piece, nullptr);
    auto* renderer = piece->Get<platform::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_TRUE(IsDrawnFile(game::ArmorPiecePicture(field.name), renderer->sprite->rect.width,
                            renderer->sprite->rect.height));
    // Worn and held pieces ride on their part: no body and no shape of their own.
    EXPECT_EQ(piece->Get<platform::RigidBody>(), nullptr);
    EXPECT_EQ(piece->Get<platform::BoxCollider>(), nullptr);
  }
  // Twelve pieces for eight sets, ten for Roman, China and Tarn, and six shields.
  EXPECT_EQ(pieces, 8 * 12 + 3 * 10 + 6);
}

TEST_F(ArmorTemplates, EveryArmorAndShieldButtonPlacesItsItemOnBothSides) {
  int items = 0;
  for (const game::ItemRow& row : game::ItemRows()) {
    const bool armor = row.placement == game::Placement::Armor;
    if (!armor && row.placement != game::Placement::Shield) continue;
    for (bool left : {true, false}) {
      const std::string name(left ? row.leftName : row.rightName);
      SCOPED_TRACE(name);
      ++items;
      platform::Object* obj = rt().Instantiate(name, {0, 5, 0});
      ASSERT_NE(obj, nullptr);
      EXPECT_EQ(obj->Layer(), game::kLayerItem);
      EXPECT_EQ(obj->Tag(), game::ItemTag(armor ? game::PickKind::Armor : game::PickKind::Shield, left));
      auto* rb = obj->Get<platform::RigidBody>();
      ASSERT_NE(rb, nullptr);
      EXPECT_EQ(rb->Type(), platform::BodyType::Dynamic);
      bool trigger = false, solid = false;
      for (auto* box : obj->GetAll<platform::BoxCollider>()) (box->IsTrigger() ? trigger : solid) = true;
      EXPECT_TRUE(solid) << "rests on the floor";
      EXPECT_EQ(trigger, armor) << "armor is taken and grants through a trigger, a shield on a solid touch";
      if (armor) {
        auto* item = obj->Get<game::ArmorManager>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(game::ArmorItemName(item->item, left), name);
        EXPECT_GT(item->healthy, 0);
        EXPECT_EQ(item->healthy, game::ArmorStrength(item->item));
      } else {
        auto* item = obj->Get<game::ShieldManager>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(game::ShieldItemName(item->item, left), name);
        EXPECT_GT(item->healthy, 0);
      }
      auto* renderer = obj->Get<platform::SpriteRenderer>();
      ASSERT_NE(renderer, nullptr);
      const std::string picture = game::ItemPictureOf(name);
      bool drawn = false;
      platform::Texture::Load(platform::Texture::AssetPath(picture), &drawn);
      EXPECT_TRUE(drawn) << "the catalogue button shows the item's own picture: " << picture;
    }
  }
  EXPECT_EQ(items, 2 * (game::kItemTypeArmorCount + game::kItemTypeShieldCount));
}

TEST_F(ArmorTemplates, HeavySetsGuardMostAndTheSuitLeast) {
  for (int s = 0; s < game::kItemTypeArmorCount; ++s) {
    const auto set = static_cast<ItemTypeArmor>(s);
    SCOPED_TRACE(s);
    EXPECT_LE(game::ArmorStrength(set), game::ArmorStrength(ItemTypeArmor::IronArmor));
    EXPECT_GE(game::ArmorStrength(set), game::ArmorStrength(ItemTypeArmor::SuitArmor));
  }
  EXPECT_GT(game::ArmorStrength(ItemTypeArmor::SamuraiArmor), game::ArmorStrength(ItemTypeArmor::LeatherArmor));
  EXPECT_GT(game::ArmorStrength(ItemTypeArmor::StarArmor), game::ArmorStrength(ItemTypeArmor::MilitaryArmor));
}

// ---- A fighter given a set's strength against an unarmored twin, same attacker, same seeds.

#ifdef LIMBCLASH_SANITIZED
constexpr std::uint64_t kSeeds[] = {7919};
#else
constexpr std::uint64_t kSeeds[] = {7919, 15838, 23757};
#endif
constexpr float kDuelCap = 60.0f;  // seconds of battle before a duel is called off

class ArmoredDuel : public fighter_test::BattleTest {
 protected:
  // Seconds the bare-handed Left Ragdoll lasts against a Right Ragdoll with a sword, after
  // an Iron set (of the other side, so nobody takes it up) dropped onto its head and gave
  // `strength` to every part. kDuelCap when it outlived the duel.
  float SecondsAlive(std::uint64_t seed, std::int32_t strength) {
    platform::Random::Seed(seed);
    game::CharacterController& victim = PlaceUnit(game::FighterKind::Ragdoll, true, -4.0f);
    game::CharacterController& attacker = PlaceUnit(game::FighterKind::Ragdoll, false, 4.0f);
    attacker.Pick_Stabbing(
        rt().Instantiate(game::MeleeTemplateName(game::ItemTypeStabbing::Sword, false), {4, 3, 0}));
    platform::Object* set = rt().Instantiate(game::ArmorItemName(ItemTypeArmor::IronArmor, false), {-3.9f, 11, 0});
    auto* grant = set->Get<game::ArmorManager>();
    grant->healthy = strength;
    const float headBefore = fighter_test::FighterTest::Part(victim, game::BodyPart::Head).healthy;
    EXPECT_TRUE(StepUntil([&] { return grant->i != 0; }, 180)) << "the set lands on the fighter";
    EXPECT_FLOAT_EQ(fighter_test::FighterTest::Part(victim, game::BodyPart::Head).healthy,
                    headBefore + static_cast<float>(strength));
    rt().Destroy(set);
    StepSeconds(0.5f);

    const platform::Ref<game::CharacterController> alive(&victim);
    manager->Btn_Battle();
    float t = 0.0f;
    for (; t < kDuelCap; t += kFrame) {
      Step(1);
      if (!alive || alive->isDie) break;
    }
    ClearArena();
    return t;
  }

  void ClearArena() {
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerLeft)) rt().Destroy(obj);
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerRight)) rt().Destroy(obj);
    manager->isBattle = false;
    Step(2);
  }
};

TEST_F(ArmoredDuel, AFighterInArmorOutlastsItsUnarmoredTwin) {
  const std::int32_t iron = game::ArmorStrength(ItemTypeArmor::IronArmor);
  for (std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const float bare = SecondsAlive(seed, 0);
    const float armored = SecondsAlive(seed, iron);
    EXPECT_LT(bare, kDuelCap) << "the sword kills a bare fighter";
    std::printf("seed %llu: bare %.2f s, armored %.2f s\n", static_cast<unsigned long long>(seed), bare, armored);
    EXPECT_GT(armored, bare) << "bare " << bare << " s, armored " << armored << " s";
  }
}

}  // namespace
}  // namespace equipment_test
