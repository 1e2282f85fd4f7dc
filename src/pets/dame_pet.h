// DamePet: a creature's hit-box. It keeps its own health, apart from the PetManager's, and
// reacts to a hit by the creature's kind once a battle runs: the ridden animals (Horse, Camel,
// Elephants) flinch with a hurt animation and drive on a second later; the motorbike dashes
// back for a second with its wheels turning the other way, then drives forward again.
// Health below 0 hands the whole creature to PetManager::DestroyMachine. An elephant's
// hit-box (isEle) also loses 200 to every collision with its side's contact tag.
//
// Its two timed calls (ResumeAttack, ReturnAtk) are its own: the PetManager's death cancels
// the PetManager's calls, not these, so they find the creature dead and act on that.
#pragma once

#include "core/damageable.h"
#include "platform/render/skeleton.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class PetManager;
class WheelDucati;

// The contact tags an elephant's hit-box (isEle) takes 200 from: the Left one hurts a Left
// elephant, the Right one a Right elephant. They sit on the other side's shins (the kick tags
// of core/item_tags.h): an enemy that kicks or treads on the elephant.
const char* ElephantContactTag(bool left);

class DamePet : public platform::Component, public IDamageablePet {
 public:
  platform::Ref<platform::Skeleton> anim;  // where the hurt animation plays
  int Healthy{};                           // the hit-box's own health points
  platform::Ref<PetManager> pet;           // the creature: its kind, drive fields and death
  bool isEle{};                            // collisions with the side's contact tag hurt by 200
  bool isLeft{};                           // side: picks the contact tag
  platform::Ref<WheelDucati> wheel_F;      // the motorbike's wheels
  platform::Ref<WheelDucati> wheel_A;
  int numAtk{};                            // 1 while a hurt reaction runs

  DamePet() { SkipFrameSteps(); }

  // Only during a battle: the kind's reaction first, then the health, then maybe death.
  void TakeDamage(int damage) override;
  // The motorbike's dash: wheels 100, speedMove -4, drive paused; ReturnAtk in 1 s.
  void Attack();
  // The dash's end: drive on, wheels -300, speedMove 6.
  void ReturnAtk();
  // The hurt reaction's end: one drive step of a Horse or Camel (Action_Horse) or an
  // Elephants (Action_Elephan); numAtk back to 0.
  void ResumeAttack();
  void OnContactEnter(const platform::Contact& contact) override;

 private:
  static void PlayAnim(const platform::Ref<platform::Skeleton>& skeleton, const char* name, bool loop);
  void SetWheels(int speed);
};

}  // namespace game
