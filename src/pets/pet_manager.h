// PetManager: one placed creature or mount, for all ten kinds of ItemTypePet. It sits on the
// creature's root (see creature_wiring.h for how a creature template is put together) and
// keeps the creature's kind, side, skeletons or clip players, health and battle state.
//
// When it starts it freezes the root's turn, subscribes Battle to both battle-start
// broadcasts, idles by kind and joins a battle already running. Battle arms the kind's
// repeating step (a creature placed before the battle hears both broadcasts and so arms
// every step twice). FindEnemyGame picks the nearest enemy for the pets; MoveLoop carries
// the root along x; the sound, animation and effect helpers serve the kinds' steps.
//
// Health and death (pet_death.cpp): TakeDamage through IDamageableMount, DestroyMachine for
// every kind, DestroyEale for the eagle's fall, and the side's count lowered once when the
// component goes.
//
// The mounts' drive is in pet_mount.cpp, the bites and the breath in pet_attack.cpp; the
// eagle in pet_eagle.cpp, the toilets in pet_toilet.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/damageable.h"
#include "core/item_types.h"
#include "core/template_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip_player.h"
#include "platform/render/skeleton.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace game {

class CharacterController;

// Names of the creatures' skeleton animations and clips (every creature template uses them).
inline constexpr const char* kPetIdleAnim = "idle";  // the idle loop of every skeleton kind at start-up
inline constexpr const char* kPetHurtAnim = "hurt";  // the Wolf's and the Saber's first-hit reaction
inline constexpr const char* kPetDieAnim = "die";    // played once at death by every skeleton kind
inline constexpr const char* kPetMoveAnim = "move";      // the biting and fire-breathing kinds walking
inline constexpr const char* kPetAttackAnim = "attack";  // their bite or breath, played once
inline constexpr const char* kEagleFlyAnim = "fly";      // the eagle flying along
inline constexpr const char* kEagleDiveAnim = "dive";    // and diving, played once
inline constexpr const char* kDucatiStartClip = "start";  // the motorbike's engine start
inline constexpr const char* kToiletDieClip = "die";      // the toilets' death
inline constexpr const char* kToiletStartClip = "start";  // the toilets' rise at start-up
inline constexpr const char* kToiletSecondClip = "second";  // and their loop 2 s later
// The mounts' drive: the skeleton mounts' animations and the motorbike's clips.
inline constexpr const char* kMountRunAnim = "run";      // charging, one stride every 0.5 s
inline constexpr const char* kMountStandAnim = "stand";  // close to the enemy, the rider fights
inline constexpr const char* kMountIdleAnim = "idle";    // no enemy ahead
inline constexpr const char* kDucatiRunClip = "run";
inline constexpr const char* kDucatiStandClip = "stand";
inline constexpr const char* kDucatiIdleClip = "idle";

// The track every creature animation plays on.
inline constexpr int kPetTrack = 1;

class PetManager : public platform::Component, public IDamageableMount {
 public:
  using ObjectRef = platform::Ref<platform::Object>;
  using SkeletonRef = platform::Ref<platform::Skeleton>;
  using ClipRef = platform::Ref<platform::ClipPlayer>;
  using ClipSound = std::shared_ptr<platform::AudioClip>;

  // ---- The record, as a template sets it (nothing is set by construction)
  ItemTypePet itemTypePet{};          // the creature's kind
  bool isPicked{};                    // a fighter has taken the creature up (mounts drive only then)
  SkeletonRef anim;                   // where moving, idle, attack, hurt and die animations play
  bool isLeft{};                      // side: true on the Left template
  float speedMove{};                  // speed of the moving routine, world units per second
  SkeletonRef animDragon;             // the Dragon's skeleton
  std::shared_ptr<const platform::SkeletonData> skeletonDataAsset;  // kept with the template; unread
  std::string eventNameDragon;        // an animation event of the attack steps
  std::string eventNameDragon2;       // a second one
  ObjectRef effect_Fire;              // the Dragon's, Wolf's, Saber's and Eagle's attack object (a child)
  TemplateRef effect_Burst;           // the burst the Ducati and the toilets leave behind (placed unrotated)
  int Healthy{};                      // health points
  SkeletonRef animHorse;              // the idle skeleton of Horse, Camel and Elephants
  ObjectRef parent;                   // the root: moved, turned and destroyed
  ObjectRef parent2;                  // the rider's seat
  std::vector<ObjectRef> enemyList;   // what the latest target search found
  int closestStabbIndex{};            // index in enemyList of the closest target
  ObjectRef bone2;                    // the bone that arrows and bolts stick to
  platform::Ref<CharacterController> player;  // the rider, once a fighter takes the creature up
  platform::Ref<platform::RigidBody> parentRb2d;  // the root's rigid body
  SkeletonRef animSaber;              // the Saber's skeleton
  SkeletonRef animWolf;               // the Wolf's skeleton
  SkeletonRef animEgle;               // the Eagle's skeleton
  ClipRef animToilet;                 // the toilets' clip player
  ObjectRef bulletSpawnPoint, bulletSpawnPoint2, bulletSpawnPoint3;  // the toilets' muzzles
  TemplateRef bulletObj_L, bulletObj_R;  // the toilets' bullet per side
  ClipRef animDutica;                 // the Ducati's clip player
  bool isAttackDucati{};              // the Ducati dashes (its drive step waits)
  int i{};                            // length of the probe cast ahead, world units
  int a{};                            // direction of travel along x: -1 or +1
  std::uint32_t layer{};              // the layers the probe casts hit (bit mask)
  bool isDie{};                       // dead: no more damage, no second death
  int numAtk{};                       // the Wolf's and Saber's hurt latch
  platform::Ref<platform::AudioSource> audioShoot;  // the creature's own sound source
  ClipSound panzerIdle, panzerMove, panzerShoot, panzerDie;  // idle, moving, attack, die sounds
  int IndexAudio{};                   // sound latch: 0 lets the moving sound play, 1 the attack sound, 10 neither

  // ---- Engine
  void Start() override;
  void OnDestroy() override;

  // ---- Battle
  // Arms the kind's repeating step(s); a kind outside the ten does nothing.
  void Battle();
  // The pets' target search: the other side's fighter-tagged objects, the nearest by its aim
  // point (second child); sets a and turns the component's object about y to face it.
  void FindEnemyGame();

  // ---- Sounds on audioShoot, each only while the sound setting is on
  void AudioIdle();
  void AudioPanMove();  // only at IndexAudio 0, which then becomes 10 (also with the sound off)
  void AudioAttack();   // only at IndexAudio 1, likewise
  void AudioDie();

  // A copy of `effect` at the component's object, unrotated, removed 1 s later.
  void Spawn_Topping(const TemplateRef& effect);

  // ---- Health and death (pet_death.cpp)
  void TakeDamage(int damage) override;
  // Arrows and bolts that strike the creature stick to bone2.
  [[nodiscard]] platform::Object* StickBone() const override { return bone2.Get(); }
  void DestroyMachine();
  void DestroyEale();

  // ---- The mounts' drive (pet_mount.cpp): every 0.5 s of the battle while taken up (and not
  // dead, not while the motorbike dashes), a probe ahead; far: charge with the rider held;
  // near: stand while the rider fights; nothing: a new target. A mount whose rider is gone
  // dies.
  struct DriveKind;        // how one kind's drive step differs (pet_mount.cpp)
  void Action_Horse();    // Horse and Camel
  void Action_Elephan();  // Elephants: its body tilts free on the move, frozen otherwise
  void Action_Ducati();   // the motorbike: clips, no sound, never turns
  // The mounts' target search: the nearest enemy; the root turns to it by its scale
  // (exactly +-10; the motorbike keeps its scale), a points at it, the rider turns to its side.
  void FindEnemyGame_Horse();
  void FindEnemyGame_Elephan();

  // ---- The biting and fire-breathing kinds (pet_attack.cpp). Every 2 s of the battle a probe
  // ahead from child 1: a hit in the kind's band walks on, a nearer (or too far) one bites or
  // breathes, nothing ahead looks for a new target. The attack animation's first event
  // (eventNameDragon) switches effect_Fire on and cancels the timers, its second
  // (eventNameDragon2) switches it off and arms the step again.
  struct AttackKind;  // how one kind's attack step differs (pet_attack.cpp)
  void Attack_Dragon();
  void Attack_Wolf();
  void Attack_Saber();
  // One attack step of a hurt Wolf or Saber, a second after the hurt; numAtk cleared. Before
  // the battle it takes no step and goes back to the idle loop.
  void ResumeAttack();
  void OnDragonEvent(const platform::TrackEntry& entry, const platform::SkeletonEvent& event);
  void OnBiteEvent(const platform::TrackEntry& entry, const platform::SkeletonEvent& event);

  // ---- The eagle (pet_eagle.cpp). Every 2 s of the battle a circle of 100 around child 1,
  // swept 10 along a: something 60 to 600 away flies it on, nearer (or farther) dives,
  // nothing looks for a new target and stops every routine. Its events play the other roles
  // of the Dragon's: eventNameDragon2 switches the talons on, eventNameDragon off.
  void Attack_Eagle();
  // The dive, counted from vaTimer to 600: a pull toward the closest target per 0.01 s step
  // (or a new search when it is gone), then a search, the attack step armed again and every
  // routine stopped. Returned unstarted.
  platform::Routine Dive_Eagle(float vaTimer);
  // A dive from 1 at once, in or out of a battle; nothing calls it.
  void EgleAttack();
  // How many pulls the dives have made (the Eagle's tests count them).
  [[nodiscard]] int DivePulls() const { return divePulls_; }

  // ---- The toilets (pet_toilet.cpp): the start clip, the second clip 2 s later; in the
  // battle a move step every 2 s (walk on at 18 < d < 600 with a fresh target, else stop)
  // and a volley every 0.6 s toward the side the toilet faces, nothing while enemyList is
  // empty or the toilet is on neither side's unit layer.
  void Start_Toilet();
  void ToiletAnim();
  void Move_Toilet();
  void Shoot_Toilet();   // bulletSpawnPoint
  void Shoot_Toilet3();  // bulletSpawnPoint, 2 and 3, in that order
  void OnEagleEvent(const platform::TrackEntry& entry, const platform::SkeletonEvent& event);

  // The moving routine: waits `seconds`, then at every step moves the root along x by
  // speedMove x a x the game time since its previous step, and waits again; endless.
  // Returned unstarted: the caller starts it on this component.
  platform::Routine MoveLoop(float seconds);
  // The entry of enemyList at closestStabbIndex when it still exists with an aim point
  // (second child); nullptr otherwise (the target is gone).
  [[nodiscard]] platform::Object* ClosestEnemy() const;

 private:
  // One drive step by the kind's row (pet_mount.cpp); the mounts' search.
  void Drive(const DriveKind& kind);
  void MountSearch(bool keepScale);
  // The rider's head, shins and weapons to the mount's side's facing, while it exists.
  void TurnRiderToSide();
  // Steps 1 to 3 of every target search: enemyList from the other side's fighter tag and
  // closestStabbIndex the nearest aim point; false when nothing was measured.
  bool CollectTargets();
  // Named animation on track 1 of `skeleton`, replacing what it played.
  static void PlayAnim(const SkeletonRef& skeleton, const std::string& name, bool loop);
  // The skeleton from its data, no tracks, `name` looping on track 1, setup pose.
  static void SetAnimLoop(const SkeletonRef& skeleton, const std::string& name);
  // Plays `clip` on audioShoot while the sound setting is on.
  void PlaySound(const ClipSound& clip);
  // Kind-by-kind idle and event handlers of start-up.
  void IdleByKind();
  void DestroyAfterDie();
  // The line cast ahead of the walking pets: from child 1 along x by i x a on `layer`; on a
  // hit, `distance` is how far from child 1 it lies.
  platform::RaycastHit ProbeAhead(float& distance);
  // One attack step by the kind's row (pet_attack.cpp), and both attack events.
  void AttackStep(const AttackKind& kind);
  void OnAttackEvent(const platform::SkeletonEvent& event, void (PetManager::*restart)());
  void SetAttackObject(bool on);
  // One pull of a dive toward the closest target's aim point, `elapsed` seconds after the last.
  void PullToTarget(float elapsed);
  // One volley from `muzzles` in order, by the own object's layer.
  void ShootFrom(std::initializer_list<const ObjectRef*> muzzles);
  int divePulls_ = 0;
  // The root's rigid body kinematic and fully frozen, where it died.
  void FreezeBody();
};

}  // namespace game
