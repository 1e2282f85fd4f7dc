// CharacterController: one ragdoll fighter. It sits on the root of a fighter template; the
// twelve body parts (each with a rigid body, a hinge joint, a sprite and a Blance) are its
// children. Set-up runs once when the fighter starts: walk-clip speed by body kind, gravity,
// the side broadcasts, mirroring of Right fighters, the rest pose, the first arming of the
// item searches, the two walking routines, and joining a battle already running.
//
// All fields are public: every fighter behaviour (searches, battle loop, pick-ups, riding,
// side change, death) reads and writes them. Operations that the battle loop, the searches,
// the pick-ups and the death sequence fill in exist here as members that do what set-up and
// the body parts need of them so far.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/body_part.h"
#include "core/data_armor.h"
#include "core/data_magic.h"
#include "core/freezable.h"
#include "core/ranged_target.h"
#include "core/template_ref.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "ranged/book_magic.h"

namespace game {

// Clip names of every fighter template's ClipPlayer.
inline constexpr const char* kRestClip = "Idle";  // the standing pose (held at speed 0)
inline constexpr const char* kWalkRightClip = "Walk";     // the legs' stride to the right, looping
inline constexpr const char* kWalkLeftClip = "WalkLeft";  // the same stride mirrored, to the left
// The walk clip of a direction (the book changes no clip: one pair serves with and without it).
inline constexpr const char* WalkClipFor(bool toLeft) { return toLeft ? kWalkLeftClip : kWalkRightClip; }

class CharacterController : public platform::Component, public IFreezable, public IRangedTarget {
 public:
  using ObjectRef = platform::Ref<platform::Object>;
  using BodyRef = platform::Ref<platform::RigidBody>;

  // ---- Catalogues
  std::shared_ptr<const DataArmor> dataArmor;                // pieces the fighter puts on itself
  Data_Magic dataRagdoll, dataAndroid, dataBone, dataBambo;  // one skin per body kind (side change)

  // ---- Body
  std::vector<ObjectRef> body;               // the twelve part objects, in BodyPart order
  BodyRef Head, Body1, Body2, Body3;         // head and torso, Body1 upper, Body3 lowest
  BodyRef UpHandLeft, LowerHandLeft, UpHandRight, LowerHandRight;
  BodyRef UpLegLeft, LowerLegLeft, UpLegRight, LowerLegRight;
  // The rigid body of `part` (empty once that part is gone).
  [[nodiscard]] const BodyRef& PartBody(BodyPart part) const;
  platform::Ref<platform::SpriteRenderer> LegLeft, LegRight;  // the leg overlays
  platform::Ref<platform::FixedJoint> joint1, joint2;         // fasten a held weapon (right, left lower arm)

  // ---- Body kind (exactly one is true)
  bool isRagdoll = false, isAndroid = false, isBambo = false, isBone = false;

  // ---- Side, facing and battle geometry
  bool isPlayer_Left = false;  // Left (green) side
  bool isFaceR = false;        // faces right
  float i = 1.0f;              // direction sign of the battle line-casts
  std::uint32_t layer_L = 0;   // the Left side's layers (bit mask)
  std::uint32_t layer_R = 0;   // the Right side's layers
  float limitX1 = 0.0f;        // melee reach, world units
  float limitX2 = 0.0f;        // ranged reach, world units
  float force = 0.0f;          // strength of the lurch of a swing, physics force units

  // ---- Held and worn items
  bool isWeapon = false, isStabbing = false, isRanger = false, isArmor = false, isShield = false;
  bool isPetMounts = false, isXmen = false, isBomb = false;
  ObjectRef stabbing, ranged, petMounts;
  ObjectRef pointStabb_1, pointRanged_Type1;  // grip points
  bool isDouble = false, isBookMagic = false;
  ObjectRef bookMagic;                   // the fighter's own book object
  platform::Ref<BookMagic> book;         // the book's BookMagic component
  int LayerIgnoreRaycast = 0;            // layer given to held items
  bool breakHand = false;                // an arm part is lost

  // ---- Movement and animation
  float speed = 2.0f;    // one walking step moves the root by speed x frame time (world units)
  float legWait = 0.5f;  // seconds between walking steps
  platform::Ref<platform::ClipPlayer> anim;
  float speedAnim = 0.0f;  // playback speed of the walk clip
  platform::Routine Move_L, Move_R;
  double lastWalkStep = -1.0;  // game seconds of the last step of any walking routine
  // A walking routine stepped within the last period (plus a frame's slack).
  [[nodiscard]] bool IsWalking() const;

  // ---- Item searches
  std::vector<ObjectRef> listStabbing, listGun, listArmor, listShiled, listXmen, listBomb, listPet;
  int closestStabbIndex = 0, closestGunIndex = 0, closestArmorIndex = 0, closestShiledIndex = 0;
  int closestXmenIndex = 0, closestBombIndex = 0, closestPetIndex = 0;

  // ---- Battle state
  bool isBattle = false, isAttack = false, isDected = false, isHit = false, isIce = false;
  bool HaveL = false, HaveR = false;
  std::vector<ObjectRef> playerL, playerR;
  int closestStabbIndex2 = 0, closestStabbIndex3 = 0;
  float speed_Stabbing = 1.0f;   // seconds from a swing's recovery to the loop's restart
  float speed_Stabbing2 = 1.0f;  // seconds to a swing's follow-up
  bool walkFollowUpDue = false;  // a start's StartWalk has not run yet

  // ---- Health, death and effects
  bool isHealAll = false;  // the bleed-out of all parts has started
  bool isDie = false;
  ObjectRef Effect1;       // effect switched by the magic book
  TemplateRef Effect2;     // the side-change effect

  void Start() override { init(); }

  // Set-up, once, when the fighter starts.
  void init();
  // Standard masses of the head, arms and upper torso for the body kind (kg).
  void ResetVatLy();
  // The gravity scale of every body part's rigid body (6 standing, 1 walking).
  void SetBodyGravity(float scale);
  // The rest clip from its start, held at its first pose (speed 0).
  void HoldRestPose();
  // The side-change effect at Body2, removed 1 s later.
  void Spawn_Effect();

  // Walking routines of period `seconds`, made but not started.
  platform::Routine MoveLeft(float seconds);
  platform::Routine MoveRight(float seconds);

  // Hit-sound throttle: isHit clears 3 s after a hit sound.
  void HitSoundOn();
  void WaitHit() { isHit = false; }

  // ---- Battle start of each side (character_battle.cpp): the one way to start or restart
  // the battle loop. On a fighter of that side: the side's start broadcast emptied, every
  // timed call cancelled, every routine stopped, the loop armed; on any fighter the side's
  // seven find broadcasts are emptied.
  void Battle_L();
  void Battle_R();
  // ---- Find handlers of the item searches (character_search.cpp): on a fighter of the
  // handler's side, the kind's search runs 1 s later and its check at once, then every 0.1 s.
  void WaitStab_L();
  void WaitStab_R();
  void WaitGun_L();
  void WaitGun_R();
  void WaitArmor_L();
  void WaitArmor_R();
  void WaitShiled_L();
  void WaitShiled_R();
  void WaitPet_L();
  void WaitPet_R();
  void WaitXmen_L();
  void WaitXmen_R();
  void WaitBomb_L();
  void WaitBomb_R();
  // ---- Death and limb loss
  void Die();
  void Break_UpHand_L();
  void Break_LowHand_L();
  void Break_UpLeg_L();
  void Break_LowLeg_L();
  void Break_UpHand_R();
  void Break_LowHand_R();
  void Break_UpLeg_R();
  void Break_LowLeg_R();

  // ==== Life: pick-up by touch, limb loss, death and removal (character_life.cpp)
  // The pick-ups by touch of each kind, given the touched item's object; each kind's grip
  // or wear fills its own in (armor and shields: character_armor.cpp).
  // ==== Riding (character_riding.cpp)
  // Takes up a touched mount or creature (its PetManager): reach raised, the creature marked
  // taken by this fighter, a mount's seat taken (MomustPet), the riding clip held still,
  // the walk stopped. Ignored while riding.
  void Pick_PetMounst(platform::Object* item);
  // Fixes the fighter on the mount: riding masses, the lower torso held on the mount, the
  // torso welded, the root under the seat, the mount on the held-weapon layer, the pose.
  void MomustPet(platform::Object* mount);
  // The riding pose: steps every 0.05 s from `vaTimer` up to 80, seating at the last.
  platform::Routine MountPet_Pose(float vaTimer, ObjectRef obj);
  // The mount charges: head and upper torso held, legs held in place, upper arms kept
  // from turning, the torso on its hinges.
  void CharacterCuoiThu();
  // The mount stands: the upper arms swing freely again.
  void CharacterEndCuoiThu();
  // The head, shins and held weapons turned to the side's own facing (Left, Right rider).
  void Back_Horse_Green();
  void Back_Horse_Red();
  // 1 s after seating: a rider seated during a battle starts its loop afresh on the seat.
  void RideOn();
  // The mount under the fighter died: the fighter leaves the seat and fights on foot.
  void OutThu();
  // Death by a clip event: runs Die.
  void Die_Hand() { Die(); }
  // Relaxes the limbs: their target rotations go to 0 (not the arms while holding a weapon,
  // not the left forearm while holding a shield, not the legs while riding).
  void ResetAllBody();
  // Removal: the walking sound stops and the fighter's side counts one unit fewer (skipped
  // without a GameController and while the scene unloads).
  void OnDestroy() override;
  // ==== End of life

  // ==== Melee grip, special heads and worn bombs (character_grip.cpp, character_heads.cpp)
  // The pick-up of a touched melee weapon: per-kind gravity, arm masses, reach, swing delay,
  // grip and walk-clip speed, then the common ending. Ignored while isWeapon.
  void Pick_Stabbing(platform::Object* item);
  // Puts `weapon` on the fighter (held-item layer, child of the root) and starts the
  // one-hand grip (at pointStabb_1, fixed to LowerHandRight 0.01 s later) or the two-hand grip
  // (at pointRanged_Type1, hidden, fixed to both lower hands 0.1 s later).
  void GrapStabbing_Point(bool isOneHand, platform::Object* weapon);
  platform::Routine GrapStabbing_OneHand(float vaTimer, bool isPoint1, ObjectRef col);
  platform::Routine GrapStabbing_TwoHand(float vaTimer, bool isPoint1, ObjectRef col);
  // Hand-piece kinds: the picked object is hidden and Armor pieces go into the lower hands,
  // 0.5 units below each hand's centre.
  void Stab_Wood(platform::Object* item);
  void Stab_Blade(platform::Object* item);
  void Stab_Ruyi(platform::Object* item);
  void Spawn_Stabb(const TemplateRef& piece, const platform::Vec3& position, const BodyRef& hand,
                   const platform::Quat& rotation);
  // Re-grips the held weapon (melee first, else ranged) for the current facing.
  void ResetFace_Weapon();
  // Special heads on Head and the worn bomb on Body2; each ignored once one is worn.
  void Pick_Xmen(platform::Object* item);
  void Pick_Bomb(platform::Object* item);
  void Xmen_Blast(platform::Object* item);
  void Camera_Blast(platform::Object* item);
  void Speaker_Blast(platform::Object* item);
  void Bomb(platform::Object* item);
  // Places an Armor piece at `position` (world units) with the part's rotation, mirrored by
  // the facing (scale (1, 1, 1) facing right, (-1, 1, 1) left), as a child of the part.
  void Spawn_BodyArmor(const TemplateRef& piece, const platform::Vec3& position, const BodyRef& part);
  // The ending every pick-up shares: battle restart or standing still (legs only relaxed
  // when `relaxArms` is false), the fourteen searches re-armed in order, walking sound off.
  void FinishPickUp(bool relaxArms);
  // speedAnim from a row's walk speeds (Android, Bambo, Ragdoll and Bone); a negative one
  // keeps it as it is.
  void SetWalkSpeed(const std::array<float, 3>& byKind);
  // ==== End of melee grip, special heads and worn bombs

  // ==== Ranged pick-up and grip (character_ranged.cpp)
  // The pick-up of a touched ranged weapon by its kind's row (ranged_grip.h): the shield
  // rule, reach, gravity, arm masses, hold, walk-clip speed, the re-grips of the one-hand
  // guns, then the common pick-up ending and isWeapon.
  void Pick_Ranged(platform::Object* item);
  // Puts `weapon` on the fighter (held-item layer, frozen, child of the root) and starts the
  // two-hand grip (gripKind 1: hidden on pointRanged_Type1, fixed to both lower hands 0.1 s
  // later) or the one-hand grip (gripKind 2: on pointStabb_1, fixed to LowerHandRight a
  // frame later).
  void GrapRanged_Point(int gripKind, platform::Object* weapon);
  platform::Routine GrapRanged_TwoHand(float vaTimer, int isPoint1, ObjectRef col);
  platform::Routine GrapRanged_OneHand(float vaTimer, int isPoint1, ObjectRef col);
  // The re-grip of a loosened ranged weapon for the current facing, by its kind's hold.
  void RegripRanged(platform::Object& weapon);
  // Dual guns: the item is hidden under the fighter and the side's two catalogue guns go
  // into the lower hands; Spawn_DoubleGun places one, turned -90 degrees facing right and 90
  // facing left, mirrored by facing, as a child of the hand.
  void Rang_M1991(platform::Object* item);
  void Rang_M249(platform::Object* item);
  void Spawn_DoubleGun(const TemplateRef& piece, const platform::Vec3& position, const BodyRef& hand);
  // The magic book: the item is hidden under Body2 and, holding nothing yet, the fighter's own
  // book is shown.
  void Rang_BookMagic(platform::Object* item);
  // What the bullets read: the armor flag, and the struck part's electric effect switched on.
  [[nodiscard]] bool IsArmored() const override { return isArmor; }
  void Electrify(platform::Object& part) override;
  [[nodiscard]] bool FacesLeft() const override { return HaveL; }
  // ==== End of ranged pick-up and grip

  // ==== Side change by magic (character_magic.cpp)
  // What the book reads and switches: the book-holder flag, Effect1 shown or hidden.
  [[nodiscard]] bool IsBookHolder() const override { return isBookMagic; }
  void ShowMagicEffect(bool shown) override;
  // The book's requests: the change from the Right side to the Left (Magic_Right) or from the
  // Left to the Right (Magic_Left), as a timed call 3 s from now.
  void Magic_Right() override;
  void Magic_Left() override;
  // The changes themselves; each does nothing on a rider, on a dead fighter and on one
  // already on the side it would join.
  void MagicChange_Right();
  void MagicChange_Left();
  // Dresses the fourteen pieces in the Left or the Right skin of `skin`.
  void MagicCharacter_L(const Data_Magic& skin);
  void MagicCharacter_R(const Data_Magic& skin);
  // ==== End of side change

  // ==== Armor and shields (character_armor.cpp)
  // Puts on the armor set of a touched armor item (ArmorManager::item): the item goes, the
  // set's pieces go onto the body parts (armor_sets.h), heavy sets slow the walk clip, then the
  // common pick-up ending. Ignored once an armor set is worn; an unknown set is not taken.
  void Pick_Armor(platform::Object* item);
  // The eleven sets, one per ItemTypeArmor: destroy the item, place the set's pieces.
  void Military_Leather(platform::Object* item);
  void Armor_Iron(platform::Object* item);
  void Armor_Letaher(platform::Object* item);
  void Armor_Samurai(platform::Object* item);
  void Armor_Roman(platform::Object* item);
  void Armor_Persiden(platform::Object* item);
  void Armor_Star(platform::Object* item);
  void Armor_China(platform::Object* item);
  void Armor_Tarn(platform::Object* item);
  void Armor_WW(platform::Object* item);
  void Armor_Suit(platform::Object* item);
  // Takes up a touched shield (ShieldManager::item) unless a shield is worn or the held
  // weapon needs the left forearm (most guns; chainsaw, blade pair, dual swords).
  void Pick_Shield(platform::Object* item);
  // The six shields, one per ItemTypeShield: destroy the item, raise the left forearm (90
  // degrees facing right, -90 facing left), hold the catalogue shield 1 unit below it.
  void Shield_Iron(platform::Object* item);
  void Shield_Magic(platform::Object* item);
  void Shield_Police(platform::Object* item);
  void Shield_Power(platform::Object* item);
  void Shield_Roman(platform::Object* item);
  void Shield_Wooden(platform::Object* item);
  // Places a shield at `position` (world units), turned (0, 0, -90) facing right and
  // (180, 0, 90) facing left, as a child of `part` on the side's held-item layer (also
  // LayerIgnoreRaycast); LowerHandLeft becomes light (0.2 kg).
  void Spawn_Shield(const TemplateRef& shield, const platform::Vec3& position, const BodyRef& part);
  // ==== End of armor and shields

  // ==== Battle loop and attacks (character_battle.cpp) ====================================
  // Random integers of the swings, [min, max); platform::Random unless a test injects bounds.
  using RangeDraw = int (*)(int minInclusive, int maxExclusive);
  RangeDraw drawRange = nullptr;  // nullptr: platform::Random::Range

  // Per frame: the reach cast while isAttack (limitX1 bare-handed or melee, limitX2 ranged),
  // and the riding leg pose.
  void Update() override;
  // Turns the fighter toward the nearest enemy (by the other side's fighter tag; the aim
  // point is the candidate's second child, Body1) and sets HaveL / HaveR.
  void FaceNearestEnemy();
  // Schedules BattleReset 0.1 s from now.
  void WaitBattleReset();
  // 0.1 s after a start: undoes a kick that a cancelled recovery left (animation on, leg
  // masses back), so a restarted fighter always walks on its clip.
  void BattleReset();
  // 0.5 s after a start: walks toward the enemy the fighter faces (WalkToEnemy), unless the
  // enemy search found nobody in line (the next sighting starts the walk) or a bare-handed or
  // melee fighter already has the enemy where its swings land (bare fists: the reach cast's
  // length; a held weapon: as far as it sticks out past the fist), or it walks already. So a
  // fighter whose reach cast swings at an enemy still too far closes in between its swings.
  void StartWalk();
  // The enemy search every 0.3 s: one long line cast (200 x limitX1) along the probe sign i.
  // A miss stands the fighter still (isDected); the next hit walks it toward the enemy. A hit
  // while the fighter stands with the enemy beyond where its swings land (a limb loss stopped
  // its walk) walks it again, once the start's StartWalk has had its turn.
  //
  // A dead fighter's loop steps still run until its removal, but its search, reach cast,
  // walks, turns and swings do nothing.
  void FindEnemyRayCastXanh();  // Left fighters
  void FindEnemyRayCastDo();    // Right fighters
  // Melee or bare-handed attack: a swing toward the enemy's side, then recovery, restart.
  void AttackStab();
  void SwingStab_ToLeft();
  void SwingStab_ToRight();
  // speed_Stabbing2 s after a swing: arms to -10 / 10 degrees, kick undone; ResumeBattle in
  // speed_Stabbing s.
  void SwingRecover_ToLeft();
  void SwingRecover_ToRight();
  // Restarts the loop of the fighter's side, then clears the ice lock 3 s later.
  void ResumeBattle();
  // Ranged attack: pose by weapon kind (dual guns by their table), fire, AfterThrow in 1 s.
  void AttackRanged();
  // 1 s after a ranged attack: a thrown weapon leaves the fighter bare-handed (isWeapon off).
  void AfterThrow();
  // Walks toward the enemy side found by the last facing step (drift routine of legWait s).
  void WalkToEnemy();
  // Back to the home facing unless the enemy is behind; re-grips a held weapon.
  void ResetFacing();
  // Mirrors the fighter to the other facing; WalkForward 0.2 s later.
  void TurnAround();
  // The ice weapon froze the fighter: 1.2 s in the ice clip, then ResumeBattle.
  void ICE_Attack() override;
  [[nodiscard]] bool IsPlayerLeft() const override { return isPlayer_Left; }
  void WaitIce() { isIce = false; }
  // The body kind's walking loop on / off (AudioManager::PlayWalk); on does nothing riding.
  void OnActionSound();
  void OffActionSound();
  // Calls the fourteen find handlers in their fixed order (set-up and the pick-up ending).
  void ArmItemSearches();
  // The held melee weapon's attack sound (not for Point_2).
  void AudioManagerStab();
  // Walk-clip speed: the body kind's base (0.34 Android, 0.38 Bambo, 0.35 Ragdoll and Bone)
  // minus `amount`. Reached by clip events.
  void ChangeSpeed(float amount);

  // ==== Item search and walking (character_search.cpp) ====================================
  // Searches, run 1 s after an arming: the nearest item of the kind with the side's item tag
  // strictly within the kind's radius (10 melee, 7 shield, 15 the rest) of LowerLegRight;
  // the fighter turns toward it and walks.
  void FindWeapon();
  void FindGun();
  void FindPet();
  void FindArmor();
  void FindShiled();
  void FindXmen();
  void FindBomb();
  // Checks, every 0.1 s after an arming: a target taken (melee, ranged, mount) or gone (the
  // rest) stops the walk, cancels every timed call and re-arms the kind (not for mounts).
  void CheckWeapon_Stabb();
  void CheckWeapon_Gun();
  void CheckWeapon_Pet();
  void CheckArmor();
  void CheckShiled();
  void CheckXmen();
  void CheckBomb();
  // Faces left (faceLeft) or right, plays the walk clip and starts Move_L / Move_R.
  void FaceCharacter(bool faceLeft);
  // Faces the enemy side and walks.
  void ResetPlayer();
  // Walks on in the current facing.
  void WalkForward();
  void WalkToLeft();
  // The checks' stop: rest clip held, limbs relaxed, Move_L and Move_R stopped.
  void StopWalking();
  // ==== end of battle loop and item search ===============================================

 private:
  void SubscribeToSideBroadcasts();
  // The battle start and the seven find handlers of one side, added to that side's broadcasts.
  void SubscribeSide(bool left);
  // The change to the side `toLeft` names: the sixteen steps in order.
  void MagicChange(bool toLeft);
  // The skin of the fighter's body kind (nullptr with no kind flag set).
  [[nodiscard]] const Data_Magic* SkinOfKind() const;
  void TakeDualGuns(platform::Object* item, bool pistols);
  [[nodiscard]] bool BattleAlreadyRunning() const;
};

}  // namespace game
