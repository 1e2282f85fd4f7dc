// The magic book: whom it holds (the first object with the enemy tag, if it is a fighter;
// one at a time; never a book holder), when it searches, and what its release does.
#include <gtest/gtest.h>

#include "fighter/battle_scene.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "ranged/book_magic.h"

namespace ranged_test {
namespace {

using fighter_test::BattleTest;
using game::CharacterController;
using game::FighterKind;

// The waits below build on this: a hold checked at 1.1 s, then kChange + 1.0, ends 5.1 s into the
// battle, a full second after a change asked for at 1 s falls due.
constexpr float kChange = 3.0f;  // the side change's delay

class BookTest : public BattleTest {
 protected:
  // A Left fighter whose own book is active (as taking up a book item leaves it).
  CharacterController& Holder(float x = -20.0f) {
    CharacterController& holder = PlaceUnit(FighterKind::Ragdoll, true, x);
    platform::Object* item = rt().CreateObject("BookItem");
    holder.Rang_BookMagic(item);
    // One frame passes before a test can start the battle, so the book is already up when
    // Btn_Battle is called, unlike in the test that takes a book in mid-battle.
    Step();
    return holder;
  }
  // Dereferences without a check, so it is for a fighter whose book reference is set.
  static game::BookMagic& BookOf(CharacterController& fighter) { return *fighter.book; }
  // The cast turns the fighter into the interface pointer that enemyList2 holds. With several
  // bases the two addresses can differ, so both sides must be of the interface type.
  static bool Held(game::BookMagic& book, CharacterController& fighter) {
    return book.enemyList2.Get() == static_cast<game::IRangedTarget*>(&fighter);
  }
};

TEST_F(BookTest, OnlyTheFirstTaggedObjectIsLookedAtAndOneWithoutAFighterHoldsNothing) {
  CharacterController& holder = Holder();
  // Made before the enemy, so it heads the list of tagged objects. Made after it, the fighter
  // would be first and would be held.
  platform::Object* decoy = rt().CreateObject("Decoy");
  decoy->SetTag(game::kTagPlayerRight);
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  game::BookMagic& book = BookOf(holder);
  manager->Btn_Battle();
  // The search comes one second after the battle starts; the extra 0.1 s carries the test just
  // past it. The waits of 1.0 s below each take in one further search, at about 2 s and 3 s.
  StepSeconds(1.1f);
  ASSERT_EQ(book.enemyList.size(), 2u);
  EXPECT_EQ(book.enemyList.front().Get(), decoy);
  EXPECT_FALSE(book.enemyList2) << "the first tagged object is no fighter: none is held";
  StepSeconds(1.0f);
  EXPECT_FALSE(book.enemyList2) << "the same first object, looked at again a second later";
  rt().Destroy(decoy);
  StepSeconds(1.0f);
  EXPECT_TRUE(Held(book, enemy)) << "the fighter now first is held";
  EXPECT_TRUE(book.isMagic);
  EXPECT_TRUE(enemy.Effect1->ActiveSelf()) << "its magic effect shows";
  // The call is still pending here: the search at about 3 s asked for it, and only some 0.1 s of
  // its 3 s delay has gone.
  EXPECT_TRUE(enemy.IsInvoking(&CharacterController::MagicChange_Right));
}

TEST_F(BookTest, OneFighterAtATimeAndANewOneOnceTheHeldOneIsGone) {
  CharacterController& holder = Holder();
  CharacterController& first = PlaceUnit(FighterKind::Ragdoll, false, 18.0f);
  CharacterController& second = PlaceUnit(FighterKind::Ragdoll, false, 24.0f);
  game::BookMagic& book = BookOf(holder);
  manager->Btn_Battle();
  StepSeconds(1.1f);
  ASSERT_TRUE(Held(book, first));
  StepSeconds(kChange + 1.0f);
  ASSERT_TRUE(first.isPlayer_Left) << "the held fighter joined the book's side";
  EXPECT_TRUE(Held(book, first)) << "and stays held, so the book goes on to nobody else";
  EXPECT_FALSE(second.isPlayer_Left);
  // The fighter goes at the end of the first of the two frames, so it takes the second for the
  // book to find its hold empty and clear isMagic.
  rt().Destroy(&first.Owner());
  Step(2);
  EXPECT_FALSE(book.isMagic) << "none held: the frame resets it";
  StepSeconds(1.0f);
  EXPECT_TRUE(Held(book, second));
}

TEST_F(BookTest, ABookHolderIsNeverChanged) {
  CharacterController& holder = Holder();
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  // Set before the battle starts, so it is in place at the first search. The fighter is still held
  // and isMagic is set, but neither the effect nor the pending side change follows.
  enemy.isBookMagic = true;
  game::BookMagic& book = BookOf(holder);
  manager->Btn_Battle();
  StepSeconds(1.1f);
  EXPECT_TRUE(Held(book, enemy));
  EXPECT_TRUE(book.isMagic) << "counted as acted on";
  EXPECT_FALSE(enemy.Effect1->ActiveSelf());
  EXPECT_FALSE(enemy.IsInvoking(&CharacterController::MagicChange_Right));
  // Runs past the moment a change would have landed, so the check shows that none came late
  // either.
  StepSeconds(kChange + 1.0f);
  EXPECT_FALSE(enemy.isPlayer_Left);
}

TEST_F(BookTest, ABookActivatedInARunningBattleSearchesFirstOneSecondLater) {
  CharacterController& holder = PlaceUnit(FighterKind::Ragdoll, true, -20.0f);
  PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  manager->Btn_Battle();
  // The battle is already running when the book is taken up, so its one second counts from the
  // activation and not from Btn_Battle. The waits of 0.9 s and 0.2 s bracket that second.
  Step(3);
  holder.Rang_BookMagic(rt().CreateObject("BookItem"));
  Step();
  game::BookMagic& book = BookOf(holder);
  StepSeconds(0.9f);
  EXPECT_TRUE(book.enemyList.empty()) << "no search yet";
  StepSeconds(0.2f);
  EXPECT_EQ(book.enemyList.size(), 1u);
  EXPECT_TRUE(book.enemyList2);
}

TEST_F(BookTest, ADisabledBookEmptiesTheSixteenBroadcastsAndItsFighterComesBack) {
  CharacterController& holder = Holder();
  // The other two stand far off, so nobody fights the held fighter (a swing's restart would
  // cancel its pending change).
  CharacterController& ally = PlaceUnit(FighterKind::Ragdoll, true, -90.0f);
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  PlaceUnit(FighterKind::Ragdoll, false, 90.0f);
  manager->Btn_Battle();
  StepSeconds(1.1f + kChange + 0.2f);
  ASSERT_TRUE(enemy.isPlayer_Left);
  // Two fighters started on each side. The held one moved over, which makes 2 + 1 = 3 on the Left
  // and 2 - 1 = 1 on the Right.
  ASSERT_EQ(controller->value_Left, 3);
  ASSERT_EQ(controller->value_Right, 1);
  // Subscribers to every broadcast, so the release has something to empty.
  for (platform::Signal* s : {&manager->m_StartAction_L, &manager->m_FindStab_L, &manager->m_FindBomb_R}) {
    // Empty handlers will do, since only Count() is read afterwards.
    s->Add([] {});
  }
  rt().Destroy(&holder.Owner());
  Step();
  for (const platform::Signal* s :
       {&manager->m_StartAction_L, &manager->m_FindStab_L, &manager->m_FindGun_L, &manager->m_FindPet_L,
        &manager->m_FindArmor_L, &manager->m_FindShile_L, &manager->m_FindXmen_L, &manager->m_FindBomb_L,
        &manager->m_StartAction_R, &manager->m_FindStab_R, &manager->m_FindGun_R, &manager->m_FindPet_R,
        &manager->m_FindArmor_R, &manager->m_FindShile_R, &manager->m_FindXmen_R, &manager->m_FindBomb_R}) {
    EXPECT_EQ(s->Count(), 0u);
  }
  EXPECT_FALSE(enemy.Effect1->ActiveSelf()) << "its effect is hidden";
  EXPECT_EQ(controller->value_Left, 2) << "the holder counted itself down";
  // The way back takes the same delay as the way over. The effect went off at once, but side, tag,
  // layer, sprite sheet and counts are checked only after this wait.
  StepSeconds(kChange + 0.1f);
  EXPECT_FALSE(enemy.isPlayer_Left) << "back on its first side";
  EXPECT_EQ(enemy.Owner().Tag(), game::kTagPlayerRight);
  EXPECT_EQ(enemy.Body2->Owner().Layer(), game::kLayerPlayerRight);
  auto sheet = platform::RenderService::Of(rt()).LoadTexture(game::FighterSheetPath(FighterKind::Ragdoll, false));
  // Compares texture pointers, not contents, so it relies on LoadTexture giving the same shared
  // texture for the same path.
  EXPECT_EQ(enemy.Head->Owner().Get<platform::SpriteRenderer>()->sprite->texture.get(), sheet.get());
  // The holder's removal took the Left from 3 to 2 and the returning fighter takes it to 1, the
  // ally alone. The Right goes from 1 back to 2.
  EXPECT_EQ(controller->value_Left, 1);
  EXPECT_EQ(controller->value_Right, 2);
  (void)ally;
}

TEST_F(BookTest, WithoutAGameManagerTheReleaseDoesNothing) {
  CharacterController& holder = Holder();
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  game::BookMagic& book = BookOf(holder);
  manager->Btn_Battle();
  StepSeconds(1.1f);
  ASSERT_TRUE(Held(book, enemy));
  StepSeconds(kChange + 0.2f);
  ASSERT_TRUE(enemy.isPlayer_Left);
  rt().Destroy(&manager->Owner());  // the managers go first, as when the scene unloads
  // This frame completes the manager's removal before the holder is destroyed. Destroyed in the
  // same frame, the holder's release could still find a manager.
  Step();
  rt().Destroy(&holder.Owner());
  Step();
  EXPECT_TRUE(enemy.Effect1->ActiveSelf()) << "nothing touched";
  EXPECT_FALSE(enemy.IsInvoking(&CharacterController::MagicChange_Left)) << "nothing asked";
}

TEST_F(BookTest, AFighterWithAnInactiveBookIsRemovedWithoutTouchingABroadcast) {
  CharacterController& plain = PlaceUnit(FighterKind::Ragdoll, true, -20.0f);
  PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  ASSERT_FALSE(plain.bookMagic->ActiveSelf());
  // Counts are taken while both fighters exist, so the checks below measure just what the removal
  // took away.
  const std::size_t left = manager->m_StartAction_L.Count(), right = manager->m_StartAction_R.Count();
  const std::size_t guns = manager->m_FindGun_R.Count();
  rt().Destroy(&plain.Owner());
  Step();
  // Only its own handlers went, with it; the other fighter's stay (nothing was emptied).
  EXPECT_EQ(manager->m_StartAction_L.Count(), left - 1);
  // The removed fighter is a Left one, yet the Right start broadcast loses a handler too: a
  // fighter listens to both.
  EXPECT_EQ(manager->m_StartAction_R.Count(), right - 1);
  EXPECT_EQ(manager->m_FindGun_R.Count(), guns - 1);
  // Tells removal from emptying. Had the count been 1 before, the line above would also pass on an
  // emptied broadcast.
  EXPECT_GE(manager->m_FindGun_R.Count(), 1u);
}

}  // namespace
}  // namespace ranged_test
