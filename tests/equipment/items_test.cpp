// Pickable items: every kind removes itself when nobody took it up at 10 s and stays when
// taken in time; armor and shield give their strength once, to the first fighter touching
// them; the melee item's sound switch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/game_data.h"
#include "core/item_tags.h"
#include "equipment/armor_manager.h"
#include "equipment/bomb_manager.h"
#include "equipment/ranged_manager.h"
#include "equipment/shield_manager.h"
#include "equipment/stabbing_manager.h"
#include "equipment/xmen_manager.h"
#include "fighter/fighter_scene.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/contact.h"

namespace equipment_test {
namespace {

using game::BodyPart;
using game::FighterKind;

// Puts one item component on `item` and hands back its picked flag.
struct ItemCase {
  // Serves twice: PlaceItem names the placed object with it, and the loops over kItems hand it to
  // SCOPED_TRACE, so a failure tells which component it came from.
  const char* name;
  std::function<bool*(platform::Object&)> add;
};

// Builds the table row for component type T, which must have a bool member isPicked. The lambda
// adds T to the given object and returns the address of that component's own flag, so a test can
// set it without knowing the type. The pointer is valid only while the component lives.
template <class T>
ItemCase CaseOf(const char* name) {
  return {name, [](platform::Object& item) { return &item.Add<T>()->isPicked; }};
}

// Both ten-second tests walk this table, so an item kind added here is held to the same lifetime
// rule without a test of its own.
const ItemCase kItems[] = {
    CaseOf<game::StabbingManager>("StabbingManager"), CaseOf<game::RangedManager>("RangedManager"),
    CaseOf<game::ArmorManager>("ArmorManager"),       CaseOf<game::ShieldManager>("ShieldManager"),
    CaseOf<game::XMenManager>("XMenManager"),         CaseOf<game::BombManager>("BombManager"),
};

class Items : public fighter_test::FighterTest {
 protected:
  // A placed item lying in the arena: its component started in the frame run here.
  platform::Object* PlaceItem(const ItemCase& kind, bool** picked) {
    platform::Object* item = rt().CreateObject(kind.name);
    item->SetLayer(game::kLayerItem);
    item->GetTransform().SetPosition2D({20, 1});
    *picked = kind.add(*item);
    // The waits in the tests come on top of this one frame, so their margins have to absorb it:
    // 9.9 s plus a frame must still be short of 10 s.
    Step(1);
    return item;
  }
};

TEST_F(Items, AnItemNobodyTookUpRemovesItselfAtTenSeconds) {
  for (const ItemCase& kind : kItems) {
    SCOPED_TRACE(kind.name);
    bool* picked = nullptr;
    // A Ref turns false when its object is destroyed, so the item can be asked for after it may
    // have gone. A raw pointer would dangle there.
    platform::Ref<platform::Object> item = PlaceItem(kind, &picked);
    StepSeconds(9.9f);
    ASSERT_TRUE(item) << "still lying at 9.9 s";
    // The two waits bracket the limit: present after 9.9 s, gone after 10.1 s. An item that went
    // too early fails the ASSERT above, one that lingers fails the check below.
    StepSeconds(0.2f);
    EXPECT_FALSE(item) << "gone at 10 s";
  }
}

TEST_F(Items, AnItemTakenUpBeforeTenSecondsStays) {
  for (const ItemCase& kind : kItems) {
    SCOPED_TRACE(kind.name);
    bool* picked = nullptr;
    platform::Ref<platform::Object> item = PlaceItem(kind, &picked);
    StepSeconds(9.9f);
    *picked = true;
    // The flag was set only at 9.9 s, so the item must look at it when its time runs out, not just
    // when it was placed. This wait carries the test to 14.9 s, well past the limit.
    StepSeconds(5.0f);
    EXPECT_TRUE(item);
  }
}

TEST_F(Items, TheRangedHolderFieldsStartCleared) {
  platform::Object* item = rt().CreateObject("Gun");
  auto* gun = item->Add<game::RangedManager>();
  // No frame has run since Add, so these checks see the fields before any update could write them.
  EXPECT_FALSE(gun->isPicked);
  EXPECT_FALSE(gun->isStop);
  EXPECT_EQ(gun->direction, 0) << "0 until the holder first turns to its enemy";
}

// An armor set's trigger lying over a standing fighter's torso and head.
platform::Object* MakeArmor(platform::Runtime& rt, platform::Vec2 at, int strength, const char* tag) {
  platform::Object* armor = rt.CreateObject("Armor");
  armor->SetTag(tag);
  armor->SetLayer(game::kLayerItem);
  armor->GetTransform().SetPosition2D(at);
  armor->Add<platform::BoxCollider>(platform::Vec2(3.0f, 3.0f))->SetTrigger(true);
  // The strength is set before any step runs, so the first part to enter the trigger already finds
  // the wanted value.
  armor->Add<game::ArmorManager>()->healthy = strength;
  return armor;
}

TEST_F(Items, ArmorGivesItsStrengthOnceAlthoughSeveralPartsEnterInOneStep) {
  MakeFloor();
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  // Health is read before the set exists, because the checks below compare gains, not absolute
  // values. The head lies near the trigger and the shin away from it, which shows that the grant
  // reaches the whole fighter.
  const float head = Part(fighter, BodyPart::Head).healthy;
  const float shin = Part(fighter, BodyPart::LowerLegLeft).healthy;
  platform::Object* armor = MakeArmor(rt(), {0, 4}, 250, game::ItemTag(game::PickKind::Armor, true));
  const platform::Ref<platform::Object> armorRef(armor);
  Step(3);
  // Once: several parts entered, every part got the strength one time.
  EXPECT_FLOAT_EQ(Part(fighter, BodyPart::Head).healthy, head + 250);
  // A grant per entering part would show up here as a multiple, such as 500 for two parts, instead
  // of 250.
  EXPECT_FLOAT_EQ(Part(fighter, BodyPart::LowerLegLeft).healthy, shin + 250) << "every part, also those outside";
  EXPECT_TRUE(fighter.isArmor) << "taken by its own side's fighter";
  EXPECT_FALSE(armorRef) << "the fighter put the set on, the placed set went";
}

TEST_F(Items, ArmorOfTheOtherSideStillGrantsTheFirstFighterButStaysForItsOwnSide) {
  MakeFloor();
  game::CharacterController& fighter = Place(FighterKind::Android, true);
  const float before = Part(fighter, BodyPart::Body2).healthy;
  const char* rightTag = game::ItemTag(game::PickKind::Armor, false);
  // The raw pointer is read again after the steps. That holds only because a Left fighter leaves a
  // set with the Right tag in place; in the test above, where the sides match, the set is
  // destroyed.
  platform::Object* armor = MakeArmor(rt(), {0, 4}, 100, rightTag);
  Step(3);
  EXPECT_FLOAT_EQ(Part(fighter, BodyPart::Body2).healthy, before + 100);
  EXPECT_STREQ(armor->Tag().c_str(), rightTag);
}

// A direct touch of the shield by a body part or by something else.
platform::Contact Touching(platform::Object& other) {
  // Only `object` is filled in; the other fields keep their defaults. The shield tests pass this
  // straight to OnContactEnter, so no physics step is needed and the order of touches is exact.
  platform::Contact contact;
  contact.object = &other;
  return contact;
}

TEST_F(Items, AShieldGrantsOnTheFirstSolidTouchOfABodyPartOnly) {
  game::CharacterController& first = Place(FighterKind::Bambo, false);
  game::CharacterController& second = Place(FighterKind::Bambo, true, {10, 0});
  auto* shield = rt().CreateObject("Shield")->Add<game::ShieldManager>();
  shield->healthy = 70;
  const float firstBefore = Part(first, BodyPart::Head).healthy;
  const float secondBefore = Part(second, BodyPart::Head).healthy;

  // An object without any fighter behind it goes first: had it used up the grant, the touch by the
  // first fighter below would give nothing.
  platform::Object* stone = rt().CreateObject("Stone");
  shield->OnContactEnter(Touching(*stone));
  EXPECT_EQ(shield->i, 0) << "no body part: the guard stays";
  shield->OnContactEnter(Touching(*first.body[0]));
  // The second fighter touches after `i` has become 1, so its health must stay as it was, although
  // its touch is as valid as the first.
  shield->OnContactEnter(Touching(*second.body[0]));
  EXPECT_EQ(shield->i, 1);
  EXPECT_FLOAT_EQ(Part(first, BodyPart::Head).healthy, firstBefore + 70);
  EXPECT_FLOAT_EQ(Part(second, BodyPart::Head).healthy, secondBefore) << "one grant in the shield's life";
}

TEST_F(Items, AZeroOrNegativeStrengthIsPassedOnAndUsesTheGrant) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  const float before = Part(fighter, BodyPart::Head).healthy;
  auto* shield = rt().CreateObject("Shield")->Add<game::ShieldManager>();
  // The amount is added as it stands, with no clamp at zero: -40 lowers the head's health by 40,
  // and `i` still goes to 1, so a later touch would grant nothing.
  shield->healthy = -40;
  shield->OnContactEnter(Touching(*fighter.body[0]));
  EXPECT_FLOAT_EQ(Part(fighter, BodyPart::Head).healthy, before - 40);
  EXPECT_EQ(shield->i, 1);
}

TEST_F(Items, AMeleeItemSoundsAtASwingUntilItIsSilencedForGood) {
  platform::Object* sword = rt().CreateObject("Sword");
  auto* weapon = sword->Add<game::StabbingManager>();
  auto* source = sword->Add<platform::AudioSource>();
  source->clip = std::make_shared<platform::AudioClip>();
  // The clip holds samples but no audible sound, which gives the source something to play without
  // loading a file.
  source->clip->samples.assign(platform::AudioClip::kSampleRate, 0.0f);
  weapon->audio = source;
  // The source is assigned before this frame, the one in which the weapon starts and isSound
  // becomes true.
  Step(1);
  ASSERT_TRUE(weapon->isSound) << "set when it enters the scene";

  game::GameData::SetSound(false);
  weapon->StabbAudioAtk();
  EXPECT_FALSE(source->IsPlaying()) << "the sound setting is off";
  // The setting is static and separate from the weapon's isSound. Switching it off only mutes the
  // swing, so the same weapon sounds again once it is back on.
  game::GameData::SetSound(true);
  weapon->StabbAudioAtk();
  EXPECT_TRUE(source->IsPlaying());

  weapon->StabbAudioOff();
  EXPECT_FALSE(source->IsPlaying());
  // The setting is still on here, so the silence can only come from StabbAudioOff, which a later
  // swing does not undo.
  weapon->StabbAudioAtk();
  EXPECT_FALSE(source->IsPlaying()) << "silenced for the rest of its life";
}

}  // namespace
}  // namespace equipment_test
