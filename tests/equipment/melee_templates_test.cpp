// The melee, head and bomb templates: every name the catalogues use is registered and builds
// a pickable item of the right kind and side, and the worn and held pieces carry their parts.
#include <gtest/gtest.h>

#include <string>

#include "core/data_armor.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "equipment/bomb_manager.h"
#include "equipment/dual_sword.h"
#include "equipment/melee_templates.h"
#include "equipment/melee_tuning.h"
#include "equipment/ruyi_rotation.h"
#include "equipment/stabbing_manager.h"
#include "equipment/xmen_attack.h"
#include "equipment/xmen_manager.h"
#include "fighter/fighter_scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace {

using K = game::ItemTypeStabbing;

class MeleeTemplates : public fighter_test::FighterTest {};

TEST_F(MeleeTemplates, EveryMeleeKindHasBothSidesAsPickableItems) {
  // Starts at 1, so the kind with value 0 is not asked for templates. Every other value below the
  // count must have both a Left and a Right one.
  for (int k = 1; k < game::kItemTypeStabbingCount; ++k) {
    const auto kind = static_cast<K>(k);
    for (bool left : {true, false}) {
      const std::string name = game::MeleeTemplateName(kind, left);
      SCOPED_TRACE(name);
      // Stops at an unregistered name, so the failure reads as a missing template and not as a
      // failed build.
      ASSERT_TRUE(rt().HasTemplate(name));
      platform::Object* obj = rt().Instantiate(name, {0, 5, 0});
      ASSERT_NE(obj, nullptr);
      EXPECT_EQ(obj->Layer(), game::kLayerItem);
      EXPECT_EQ(obj->Tag(), game::ItemTag(game::PickKind::Stabbing, left));
      ASSERT_NE(obj->Get<platform::RigidBody>(), nullptr);
      EXPECT_EQ(obj->Get<platform::RigidBody>()->Type(), platform::BodyType::Dynamic);
      EXPECT_NE(obj->Get<platform::BoxCollider>(), nullptr);
      EXPECT_NE(obj->Get<platform::SpriteRenderer>(), nullptr);
      auto* weapon = obj->Get<game::StabbingManager>();
      ASSERT_NE(weapon, nullptr);
      EXPECT_EQ(weapon->itemTypeStabbing, kind);
      EXPECT_EQ(weapon->isLeft, left);
      EXPECT_EQ(weapon->damge_Min, game::StabbingTuningOf(kind).damageMin);
      // For these three kinds the damage is looked up in the blade tuning, not in the item's own
      // StabbingManager. A Sword is judged by weapon->damge_Min, a Blade by
      // BladeTuningOf(Blade).damageMin.
      const bool handPieces = kind == K::Dual_Sword || kind == K::Ruyi || kind == K::Blade;
      const int strike = handPieces ? game::BladeTuningOf(kind).damageMin : weapon->damge_Min;
      EXPECT_GT(strike, 30) << "harder than a bare fist";
    }
  }
  // The name is pinned letter for letter because templates are looked up by it: a spelling changed
  // in one place only would no longer be found.
  EXPECT_EQ(game::MeleeTemplateName(K::Stormbreaker, false), "stormbreake_R");
  // A kind without a template answers with an empty name, which callers can test before they
  // instantiate.
  EXPECT_TRUE(game::MeleeTemplateName(K::Point_2, true).empty());
}

TEST_F(MeleeTemplates, HeadAndBombItemsAndEveryArmorPieceTheyUseAreRegistered) {
  struct Item {
    const char* stem;
    bool bomb;
  };
  for (const Item& item : {Item{"xmenBlast", false}, Item{"camera", false}, Item{"speakerBlast", false},
                           Item{"bomb", true}}) {
    for (bool left : {true, false}) {
      // The stem and side make the template name: "camera" on the Left gives "camera_L", which
      // must carry the Left Xmen tag, while "bomb_R" must carry the Right Bomb tag.
      const std::string name = std::string(item.stem) + (left ? "_L" : "_R");
      SCOPED_TRACE(name);
      platform::Object* obj = rt().Instantiate(name, {0, 5, 0});
      ASSERT_NE(obj, nullptr);
      EXPECT_EQ(obj->Tag(), game::ItemTag(item.bomb ? game::PickKind::Bomb : game::PickKind::Xmen, left));
      // Comparing the flag with the presence of the component checks both ways: a bomb must have a
      // BombManager and no XMenManager, a head item the reverse.
      EXPECT_EQ(item.bomb, obj->Get<game::BombManager>() != nullptr);
      EXPECT_EQ(!item.bomb, obj->Get<game::XMenManager>() != nullptr);
    }
  }
  const game::Armor armor = game::DataArmor::Catalogue().data;
  // The pointers refer to members of the local copy `armor`, which therefore has to outlive this
  // loop.
  for (const game::TemplateRef* ref : {&armor.stab_Woon, &armor.stab_arbiter, &armor.stab_blade_L, &armor.stab_blade_R,
                                       &armor.Xmen_Head_L, &armor.Xmen_Head_R, &armor.Camera_Head_L,
                                       &armor.Camera_Head_R, &armor.Speaker_Head_L, &armor.Speaker_Head_R,
                                       &armor.bomb_Body_L, &armor.bomb_Body_R}) {
    SCOPED_TRACE(ref->Name());
    EXPECT_TRUE(ref->Get());
  }
  EXPECT_NE(armor.stab_Woon.Instantiate({0, 0, 0})->Get<game::DualSword>(), nullptr);
  platform::Object* staff = armor.stab_arbiter.Instantiate({0, 0, 0});
  EXPECT_NE(staff->Get<game::RuyiRotation>(), nullptr);
  // The staff's strike comes from the DualSword on the held piece, so that component must carry
  // the Ruyi row of the blade tuning.
  EXPECT_EQ(staff->Get<game::DualSword>()->damge_Min, game::BladeTuningOf(K::Ruyi).damageMin);
  EXPECT_NE(armor.Xmen_Head_L.Instantiate({0, 0, 0})->Get<game::XmenAttack>(), nullptr);
  // Of the two heads built here only the Xmen one attacks by itself; the camera head must come
  // without an XmenAttack.
  EXPECT_EQ(armor.Camera_Head_L.Instantiate({0, 0, 0})->Get<game::XmenAttack>(), nullptr);
}

}  // namespace
