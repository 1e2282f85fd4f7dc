// The shared kinds: member counts and the values other subsystems rely on. The orders of
// the kinds, the placement catalogue and the text catalogue differ on purpose.
#include <gtest/gtest.h>

#include <string>

#include "core/body_part.h"
#include "core/campaign_level.h"
#include "core/damageable.h"
#include "core/data_equids.h"
#include "core/data_text.h"
#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/scene/runtime.h"

namespace {

template <class E>
constexpr int V(E value) {
  return static_cast<int>(value);
}

TEST(ItemTypes, MemberCountsAndLastValues) {
  struct Case {
    const char* kind;
    int count;     // the kind's declared count
    int last;      // value of its last member
    int expected;  // members the item tables give
  };
  const Case cases[] = {
      {"BodyPart", game::kBodyPartCount, V(game::BodyPart::LowerLegRight), 12},
      {"CampaignLevel", game::kCampaignLevelCount, V(game::CampaignLevel::level20), 20},
      {"ItemTypeStabbing", game::kItemTypeStabbingCount, V(game::ItemTypeStabbing::Blade), 25},
      {"ItemTypeRanged", game::kItemTypeRangedCount, V(game::ItemTypeRanged::bookMagic), 25},
      {"ItemTypeArmor", game::kItemTypeArmorCount, V(game::ItemTypeArmor::SuitArmor), 11},
      {"ItemTypeShield", game::kItemTypeShieldCount, V(game::ItemTypeShield::Shield_Wooden), 6},
      {"ItemTypeXMen", game::kItemTypeXMenCount, V(game::ItemTypeXMen::SpeakerBlast), 3},
      {"ItemTypeBomb", game::kItemTypeBombCount, V(game::ItemTypeBomb::Bomb), 1},
      {"ItemTypeBlast", game::kItemTypeBlastCount, V(game::ItemTypeBlast::Blast), 1},
      {"ItemTypeDoubleGun", game::kItemTypeDoubleGunCount, V(game::ItemTypeDoubleGun::M249), 2},
      {"ItemTypePet", game::kItemTypePetCount, V(game::ItemTypePet::Ducati), 10},
      {"ItemTypeMachine", game::kItemTypeMachineCount, V(game::ItemTypeMachine::RobotBom), 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.count, c.expected) << c.kind;
    EXPECT_EQ(c.last, c.expected - 1) << c.kind;
  }
}

TEST(ItemTypes, ValuesThatOtherSubsystemsTestFor) {
  const std::pair<int, int> cases[] = {
      {V(game::ItemTypeStabbing::ICE), 21},        {V(game::ItemTypeStabbing::Pollase2), 22},
      {V(game::ItemTypeStabbing::Dual_Sword), 18}, {V(game::ItemTypeRanged::Stone), 13},
      {V(game::ItemTypeRanged::hatche), 18},       {V(game::ItemTypeRanged::M1911), 22},
      {V(game::ItemTypeXMen::CameraBlast), 1},     {V(game::ItemTypeArmor::LeatherArmor), 2},
      {V(game::ItemTypePet::Elephants), 4},        {V(game::ItemTypeMachine::Dragon), 7},
      {V(game::BodyPart::LowerHandLeft), 6},       {V(game::BodyPart::UpLegLeft), 8},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

// The knife sits at different positions in the melee kinds, the placement catalogue and the
// text catalogue: a reader must go by name, never by position.
TEST(ItemTypes, CatalogueOrdersDifferFromTheKinds) {
  const auto equids = game::Equids::Fields();
  const auto items = game::TextManager::Items();
  const auto equidsIndex = [&](std::string_view name) {
    for (std::size_t i = 0; i < equids.size(); ++i)
      if (equids[i].name == name) return static_cast<int>(i);
    return -1;
  };
  const auto textIndex = [&](std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].name == name) return static_cast<int>(i);
    return -1;
  };
  const int meleeInEquids = (equidsIndex("knife_L") - equidsIndex("woon_L")) / 2;
  const int meleeInText = textIndex("knife") - textIndex("Wooden");
  EXPECT_EQ(V(game::ItemTypeStabbing::Knife), 8);
  EXPECT_EQ(meleeInEquids, 7);
  EXPECT_EQ(meleeInText, 1);
}

// Markers and damage interfaces are found on a component through the object, like any
// component type.
class Part : public platform::Component, public game::IDamageable, public game::IItemShield {
 public:
  void TakeDamage(int damage, int) override { taken += damage; }
  void TakeDamage_Stab(int damage, int) override { taken += damage; }
  void TakeDamage_Armor(int) override {}
  void TakeDamage_Shield(int) override {}
  int taken = 0;
};

TEST(DamageInterfaces, FoundOnTheObjectAndReachable) {
  platform::Runtime runtime;
  platform::Object* object = runtime.CreateObject("Part");
  Part* part = object->Add<Part>();
  ASSERT_EQ(object->Get<game::IDamageable>(), part);
  EXPECT_NE(object->Get<game::IItemShield>(), nullptr);
  EXPECT_EQ(object->Get<game::IItemArmor>(), nullptr);
  object->Get<game::IDamageable>()->TakeDamage_Stab(30, 1000);
  EXPECT_EQ(part->taken, 30);
  platform::Ref<game::IDamageable> kept = part;
  runtime.Destroy(object);
  runtime.Frame(1.0f / 60.0f);
  EXPECT_FALSE(kept);
}

}  // namespace
