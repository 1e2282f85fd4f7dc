// The dragon, the wolf, the saber, the eagle and the two toilets. Pictures come from tools/creature_sheets.py
// (sprites/creatures/, 10 pixels per world unit), every creature drawn facing right.
//
// The root's origin is at the creature's feet. A Left creature faces +x; a Right one's art
// is mirrored by a negative x scale on the art's object, and its probe, aim point and attack
// object sit on the -x side. Every collider that is looked up on a struck object sits on
// the root; the attack object is a child on the side's held-weapon layer, so it meets the
// other side's parts, creatures and machines and nothing of its own side.
#include "pets/creature_templates.h"

#include "pets/dame_eagle.h"
#include "core/toilet_shot.h"
#include "equipment/placed_item.h"
#include "platform/render/clip.h"
#include "platform/render/clip_player.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "pets/dame_pet.h"
#include "pets/dragon_dame.h"
#include "pets/pet_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_service.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Object;
using platform::Vec2;
using K = ItemTypePet;

// The attack events: where in the attack animation the blow lands and where it is over.
constexpr const char* kBlowEvent = "blow";
constexpr const char* kBlowEndEvent = "blow_end";

// How a creature's pieces hang together (world units, the creature facing +x).
struct CreatureShape {
  Vec2 body;                 // body centre from the feet
  Vec2 headAt, headPivot;    // where the head hangs on the body, and its picture's pivot
  float legFront, legBack;   // x of the legs on the body
  float legDrop;             // y of the legs' tops on the body
  Vec2 tailAt, tailPivot;
  bool wings;                // the dragon's two wings on its back
  Vec2 wingAt;
  float stride;              // degrees the legs swing on the move
};

// One creature: the health pools, its move, its probe, its blow and its shape.
struct CreatureTuning {
  const char* stem;         // Equids name without the side suffix; also the picture stem
  K kind;
  int health;               // the PetManager's pool (bumps, blasts, the other side's fire)
  int hitBoxHealth;         // the hit-box's pool (bullets, blades, arrows)
  float speedMove;          // world units per second per running moving routine
  int probeLength;          // i: how far ahead the attack step looks
  float mass;               // kg of the root's body
  Vec2 boxSize;             // the solid body, standing on the feet
  Vec2 probe;               // child 0 and child 1 (the attack step's probe and the aim point)
  Vec2 blowCentre, blowSize;  // the attack object's trigger box
  int damage;               // what the blow takes from each thing it touches
  int force;                // and the push it gives a body part
  float attackLength;       // the attack animation, seconds
  float blowAt, blowEndAt;  // the two events in it
  const char* blowPicture;  // what shows while the blow is on
  const char* shootSound;   // the attack sound
  CreatureShape shape;
};

// Tuned so a fighter's weapons beat each alone in the end while it costs the other side
// dearly: the wolf bites fast and often for little, the saber harder, the dragon's breath
// covers a fighter's every part at once for 18 units ahead. Every part of a fighter that
// bumps into a creature takes 30 from both pools, so the pools are a mount's. The moving
// routines pile up tick by tick (two timers before the first blow), so the speeds are low.
const std::array<CreatureTuning, 3> kCreatures{{
    {"dragon", K::Dragon, 9000, 8000, 0.6f, 650, 400.0f, {9.0f, 6.0f}, {6.0f, 2.5f}, {16.0f, 3.5f}, {20.0f, 6.0f},
     25, 250, 1.4f, 0.4f, 1.1f, "sprites/creatures/dragon_fire.xpm", "flame",
     {{0.0f, 4.0f}, {3.6f, 0.4f}, {0.05f, 0.05f}, 2.8f, -2.8f, -1.2f, {-4.2f, 0.2f}, {0.95f, 0.6f}, true,
      {-0.4f, 1.4f}, 18.0f}},
    {"wolf", K::Wolf, 3500, 3000, 1.2f, 650, 50.0f, {5.6f, 3.4f}, {3.0f, 2.0f}, {6.0f, 2.2f}, {7.0f, 3.4f},
     35, 150, 0.9f, 0.35f, 0.6f, "sprites/creatures/bite.xpm", "swish",
     {{0.0f, 2.2f}, {2.4f, 0.6f}, {0.15f, 0.35f}, 1.8f, -1.8f, -0.6f, {-2.6f, 0.6f}, {0.95f, 0.6f}, false,
      {0, 0}, 30.0f}},
    {"saber", K::Saber, 4500, 4000, 1.0f, 650, 90.0f, {6.4f, 4.0f}, {3.4f, 2.2f}, {7.0f, 2.4f}, {8.0f, 4.0f},
     55, 220, 1.0f, 0.4f, 0.7f, "sprites/creatures/bite.xpm", "swish",
     {{0.0f, 2.6f}, {2.8f, 0.7f}, {0.15f, 0.35f}, 2.0f, -2.0f, -0.7f, {-3.0f, 0.8f}, {0.95f, 0.6f}, false,
      {0, 0}, 26.0f}},
}};

std::string SideName(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }
std::string PicturePath(const char* stem, const char* part, bool left) {
  return std::string("sprites/creatures/") + stem + "_" + part + (left ? "_left" : "_right") + ".xpm";
}

platform::BoneData Bone(const char* name, const char* parent, Vec2 offset, const std::string& picture, Vec2 pivot,
                        int order) {
  platform::BoneData bone;
  bone.name = name;
  bone.parent = parent;
  bone.offset = offset;
  bone.spritePath = picture;
  bone.pivot = pivot;
  bone.pixelsPerUnit = 10.0f;
  bone.sortingOrder = order;
  return bone;
}

platform::BoneTimeline Turn(const char* bone, std::vector<platform::Keyframe> keys) {
  platform::BoneTimeline line;
  line.bone = bone;
  line.rotation = std::move(keys);
  return line;
}

// Four strides in the 2 s of the moving animation: every moving tick restarts it, once
// every 2 s, so the restart falls on the start of a stride.
std::vector<platform::Keyframe> Strides(float swing, float phase) {
  std::vector<platform::Keyframe> keys;
  for (int n = 0; n <= 8; ++n) keys.push_back({0.25f * static_cast<float>(n), (n % 2 == 0 ? swing : -swing) * phase});
  return keys;
}

std::vector<platform::SkeletonAnimation> CreatureAnimations(const CreatureTuning& t) {
  const float s = t.shape.stride;
  platform::SkeletonAnimation move{kPetMoveAnim, 2.0f, {}, {}};
  move.bones = {Turn("leg_front", Strides(s, 1)), Turn("leg_back", Strides(s, -1)),
                Turn("leg_front_far", Strides(s, -1)), Turn("leg_back_far", Strides(s, 1)),
                Turn("head", Strides(4, 1)), Turn("tail", Strides(10, -1))};
  platform::BoneTimeline bob;
  bob.bone = "body";
  for (int n = 0; n <= 8; ++n) bob.offsetY.push_back({0.25f * static_cast<float>(n), n % 2 == 0 ? 0.0f : 0.15f});
  move.bones.push_back(bob);
  if (t.shape.wings) {
    move.bones.push_back(Turn("wing", {{0, 0}, {0.5f, -14}, {1.0f, 0}, {1.5f, -14}, {2.0f, 0}}));
    move.bones.push_back(Turn("wing_far", {{0, 0}, {0.5f, -10}, {1.0f, 0}, {1.5f, -10}, {2.0f, 0}}));
  }
  platform::SkeletonAnimation idle{kPetIdleAnim, 1.6f, {}, {}};
  idle.bones = {Turn("head", {{0, 0}, {0.8f, 5}, {1.6f, 0}}), Turn("tail", {{0, 0}, {0.8f, 14}, {1.6f, 0}})};
  if (t.shape.wings) idle.bones.push_back(Turn("wing", {{0, 0}, {0.8f, -6}, {1.6f, 0}}));
  // The blow: the head draws back, lunges (the first event) and holds until the second.
  const float L = t.attackLength, at = t.blowAt, end = t.blowEndAt;
  platform::SkeletonAnimation attack{kPetAttackAnim, L, {}, {{at, kBlowEvent}, {end, kBlowEndEvent}}};
  platform::BoneTimeline lunge = Turn("head", {{0, 0}, {at * 0.7f, 18}, {at, -14}, {end, -10}, {L, 0}});
  lunge.offsetX = {{0, 0}, {at * 0.7f, -0.3f}, {at, 0.5f}, {end, 0.5f}, {L, 0}};
  attack.bones = {lunge, Turn("leg_front", {{0, 0}, {at, -12}, {L, 0}}), Turn("tail", {{0, 0}, {at, 20}, {L, 0}})};
  if (t.shape.wings) attack.bones.push_back(Turn("wing", {{0, 0}, {at, -25}, {end, -20}, {L, 0}}));
  platform::SkeletonAnimation hurt{kPetHurtAnim, 0.5f, {}, {}};
  hurt.bones = {Turn("head", {{0, 0}, {0.12f, 24}, {0.5f, 0}}), Turn("body", {{0, 0}, {0.12f, 5}, {0.5f, 0}})};
  platform::SkeletonAnimation die{kPetDieAnim, 0.8f, {}, {}};
  platform::BoneTimeline slump = Turn("body", {{0, 0}, {0.8f, 8}});
  slump.offsetY = {{0, 0}, {0.8f, -0.8f * t.shape.body.y * 0.5f}};
  die.bones = {slump, Turn("head", {{0, 0}, {0.8f, -40}}), Turn("leg_front", {{0, 0}, {0.8f, 70}}),
               Turn("leg_back", {{0, 0}, {0.8f, -70}}), Turn("tail", {{0, 0}, {0.8f, -20}})};
  return {idle, move, attack, hurt, die};
}

std::shared_ptr<const platform::SkeletonData> CreatureSkeleton(const CreatureTuning& t, bool left) {
  static std::map<std::string, std::shared_ptr<const platform::SkeletonData>> made;
  const std::string key = SideName(t.stem, left);
  if (auto found = made.find(key); found != made.end()) return found->second;
  auto data = std::make_shared<platform::SkeletonData>();
  data->name = key;
  const CreatureShape& s = t.shape;
  const Vec2 legPivot{0.5f, 0.9f};
  const Vec2 wingPivot{0.5f, 0.02f};
  data->bones.push_back(Bone("body", "", s.body, PicturePath(t.stem, "body", left), {0.5f, 0.5f}, -10));
  if (s.wings) {
    data->bones.push_back(
        Bone("wing_far", "body", s.wingAt + Vec2(0.8f, 0), PicturePath(t.stem, "wing_far", left), wingPivot, -15));
  }
  for (auto [name, x] : {std::pair{"leg_front_far", s.legFront}, std::pair{"leg_back_far", s.legBack}}) {
    data->bones.push_back(Bone(name, "body", {x - 0.6f, s.legDrop}, PicturePath(t.stem, "leg_far", left), legPivot, -14));
  }
  data->bones.push_back(Bone("tail", "body", s.tailAt, PicturePath(t.stem, "tail", left), s.tailPivot, -13));
  data->bones.push_back(Bone("head", "body", s.headAt, PicturePath(t.stem, "head", left), s.headPivot, -9));
  for (auto [name, x] : {std::pair{"leg_front", s.legFront}, std::pair{"leg_back", s.legBack}}) {
    data->bones.push_back(Bone(name, "body", {x, s.legDrop}, PicturePath(t.stem, "leg", left), legPivot, -8));
  }
  if (s.wings) data->bones.push_back(Bone("wing", "body", s.wingAt, PicturePath(t.stem, "wing", left), wingPivot, -7));
  data->animations = CreatureAnimations(t);
  made[key] = data;
  return data;
}

std::shared_ptr<platform::AudioClip> Sound(const char* name) { return platform::AudioLibrary::Get(name); }

Vec2 Sided(Vec2 v, bool left) { return {left ? v.x : -v.x, v.y}; }
void PlaceChild(Object& child, Vec2 at) { child.GetTransform().SetLocalPosition({at.x, at.y, 0}); }

// The parts every creature root shares: its side's tag and unit layer, its body, the probe
// and the aim point (children 0 and 1) at `probe`, and the art's object, mirrored on the Right.
struct CreatureRoot {
  Object* root;
  platform::RigidBody* body;
  Object* art;
};
CreatureRoot MakeCreatureRoot(platform::Runtime& rt, const std::string& name, bool left, float mass, Vec2 probe) {
  Object* root = rt.CreateObject(name);
  root->SetTag(left ? kTagPlayerLeft : kTagPlayerRight);
  root->SetLayer(left ? kLayerPlayerLeft : kLayerPlayerRight);
  auto* body = root->Add<platform::RigidBody>();
  body->SetMass(mass);
  PlaceChild(*rt.CreateObject("Probe", root), Sided(probe, left));
  PlaceChild(*rt.CreateObject("Aim", root), Sided(probe, left));
  Object* art = rt.CreateObject("Art", root);
  art->GetTransform().SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
  return {root, body, art};
}

// The PetManager's record that every creature fills alike: kind, side, move, health, the
// probe toward the other side's units and the four sounds (idle, move, attack, die).
struct PetRecord {
  K kind;
  int health;
  float speedMove;
  int probeLength;
  std::array<const char*, 4> sounds;
};
PetManager* AddPetManager(const CreatureRoot& made, bool left, const PetRecord& r) {
  auto* pet = made.root->Add<PetManager>();
  pet->itemTypePet = r.kind;
  pet->isLeft = left;
  pet->speedMove = r.speedMove;
  pet->Healthy = r.health;
  pet->parent = made.root;
  pet->parentRb2d = made.body;
  pet->i = r.probeLength;
  pet->a = left ? 1 : -1;
  pet->layer = LayerBit(left ? kLayerPlayerRight : kLayerPlayerLeft);
  pet->audioShoot = made.root->Add<platform::AudioSource>();
  pet->panzerIdle = Sound(r.sounds[0]);
  pet->panzerMove = Sound(r.sounds[1]);
  pet->panzerShoot = Sound(r.sounds[2]);
  pet->panzerDie = Sound(r.sounds[3]);
  return pet;
}

// The attack object: off until the blow lands; a trigger with the side's fire on it.
Object* BuildBlow(platform::Runtime& rt, Object& root, const CreatureTuning& t, bool left) {
  Object* blow = rt.CreateObject("Blow", &root);
  blow->SetLayer(HeldWeaponLayer(left));
  PlaceChild(*blow, Sided(t.blowCentre, left));
  blow->Add<platform::BoxCollider>(t.blowSize)->SetTrigger(true);
  auto* fire = blow->Add<DragonDame>();
  fire->damage = t.damage;
  fire->force = t.force;
  fire->isLeft = left;
  Object* look = rt.CreateObject("Look", blow);
  look->GetTransform().SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
  auto sprite = platform::RenderService::Of(rt).LoadSprite(t.blowPicture, 10.0f, {0.5f, 0.5f});
  auto* renderer = look->Add<platform::SpriteRenderer>(sprite);
  renderer->sortingOrder = 5;
  if (t.kind != K::Dragon) {
    // The bite's flash shows at the jaws, not across the whole reach.
    PlaceChild(*look, {left ? -t.blowSize.x * 0.5f + 1.5f : t.blowSize.x * 0.5f - 1.5f, 0.0f});
  }
  blow->SetActive(false);
  return blow;
}

Object* BuildCreature(platform::Runtime& rt, const CreatureTuning& t, bool left) {
  const CreatureRoot made = MakeCreatureRoot(rt, SideName(t.stem, left), left, t.mass, t.probe);
  Object* root = made.root;
  root->Add<platform::BoxCollider>(t.boxSize)->SetOffset({0, t.boxSize.y * 0.5f});
  auto* skeleton = made.art->Add<platform::Skeleton>();
  skeleton->SetData(CreatureSkeleton(t, left));

  PetManager* pet =
      AddPetManager(made, left, {t.kind, t.health, t.speedMove, t.probeLength, {"step", "walk", t.shootSound, "thud"}});
  pet->anim = skeleton;
  pet->skeletonDataAsset = CreatureSkeleton(t, left);
  if (t.kind == K::Dragon) pet->animDragon = skeleton;
  if (t.kind == K::Wolf) pet->animWolf = skeleton;
  if (t.kind == K::Saber) pet->animSaber = skeleton;
  pet->bone2 = skeleton->Bone("body");
  pet->eventNameDragon = kBlowEvent;
  pet->eventNameDragon2 = kBlowEndEvent;
  pet->effect_Fire = BuildBlow(rt, *root, t, left);

  auto* hitBox = root->Add<DamePet>();
  hitBox->Healthy = t.hitBoxHealth;
  hitBox->pet = pet;
  hitBox->isLeft = left;
  hitBox->anim = skeleton;
  return root;
}


// ---- The eagle: it hangs where it is placed, its root frozen, and dives onto its target.

struct EagleTuning {
  int health = 3000;         // the PetManager's pool
  int hitBoxHealth = 2600;   // DameEagle's pool
  float speedMove = 1.5f;
  int probeLength = 650;
  float mass = 20.0f;
  Vec2 bodySize{4.6f, 2.4f};   // the trigger it is struck on while it flies
  Vec2 landSize{4.6f, 2.0f};   // the solid box it falls on, off while it flies
  Vec2 probe{2.2f, 0.0f};
  Vec2 talonsCentre{0.4f, -1.6f}, talonsSize{6.0f, 5.0f};
  int damage = 45;
  int force = 200;
  float diveLength = 1.2f;
  float strikeAt = 0.6f, strikeEndAt = 1.0f;  // the talons in the dive
};
constexpr EagleTuning kEagle{};

std::shared_ptr<const platform::SkeletonData> EagleSkeleton(bool left) {
  static std::map<bool, std::shared_ptr<const platform::SkeletonData>> made;
  if (auto found = made.find(left); found != made.end()) return found->second;
  auto data = std::make_shared<platform::SkeletonData>();
  data->name = left ? "eagle_L" : "eagle_R";
  const Vec2 wingPivot{0.5f, 0.02f};
  data->bones = {
      Bone("body", "", {0, 0}, PicturePath("eagle", "body", left), {0.5f, 0.5f}, -10),
      Bone("wing_far", "body", {0.6f, 0.3f}, PicturePath("eagle", "wing_far", left), wingPivot, -12),
      Bone("tail", "body", {-2.1f, 0.1f}, PicturePath("eagle", "tail", left), {0.95f, 0.5f}, -11),
      Bone("talons", "body", {0.4f, -0.6f}, PicturePath("eagle", "talons", left), {0.5f, 1.0f}, -11),
      Bone("head", "body", {1.9f, 0.4f}, PicturePath("eagle", "head", left), {0.1f, 0.3f}, -9),
      Bone("wing", "body", {-0.2f, 0.3f}, PicturePath("eagle", "wing", left), wingPivot, -8),
  };
  auto flap = [](float length, int beats, float lift) {
    std::vector<platform::Keyframe> keys;
    for (int n = 0; n <= 2 * beats; ++n) {
      keys.push_back({length * static_cast<float>(n) / static_cast<float>(2 * beats), n % 2 == 0 ? 0.0f : -lift});
    }
    return keys;
  };
  platform::SkeletonAnimation idle{kPetIdleAnim, 1.0f, {}, {}};
  idle.bones = {Turn("wing", flap(1.0f, 2, 50)), Turn("wing_far", flap(1.0f, 2, 40)),
                Turn("head", {{0, 0}, {0.5f, 6}, {1.0f, 0}})};
  // Four beats in the 2 s that each flying tick restarts.
  platform::SkeletonAnimation fly{kEagleFlyAnim, 2.0f, {}, {}};
  fly.bones = {Turn("wing", flap(2.0f, 4, 60)), Turn("wing_far", flap(2.0f, 4, 50)),
               Turn("tail", {{0, 0}, {1.0f, 8}, {2.0f, 0}})};
  const float L = kEagle.diveLength, at = kEagle.strikeAt, end = kEagle.strikeEndAt;
  platform::SkeletonAnimation dive{kEagleDiveAnim, L, {}, {{at, kBlowEvent}, {end, kBlowEndEvent}}};
  dive.bones = {Turn("wing", {{0, 0}, {at * 0.5f, 70}, {at, 40}, {L, 0}}),
                Turn("wing_far", {{0, 0}, {at * 0.5f, 60}, {at, 30}, {L, 0}}),
                Turn("body", {{0, 0}, {at * 0.5f, -25}, {at, 0}, {L, 0}}),
                Turn("talons", {{0, 0}, {at, 35}, {end, 35}, {L, 0}})};
  platform::SkeletonAnimation hurt{kPetHurtAnim, 0.4f, {}, {}};
  hurt.bones = {Turn("head", {{0, 0}, {0.1f, 20}, {0.4f, 0}})};
  platform::SkeletonAnimation die{kPetDieAnim, 0.8f, {}, {}};
  die.bones = {Turn("body", {{0, 0}, {0.8f, 160}}), Turn("wing", {{0, 0}, {0.8f, 80}})};
  data->animations = {idle, fly, dive, hurt, die};
  made[left] = data;
  return data;
}

Object* BuildEagle(platform::Runtime& rt, bool left) {
  const EagleTuning& t = kEagle;
  const CreatureRoot made = MakeCreatureRoot(rt, left ? "eagle_L" : "eagle_R", left, t.mass, t.probe);
  Object* root = made.root;
  root->Add<platform::BoxCollider>(t.bodySize)->SetTrigger(true);
  auto* land = root->Add<platform::BoxCollider>(t.landSize);
  land->SetEnabled(false);
  auto* skeleton = made.art->Add<platform::Skeleton>();
  skeleton->SetData(EagleSkeleton(left));

  PetManager* pet =
      AddPetManager(made, left, {K::Eagle, t.health, t.speedMove, t.probeLength, {"whoosh", "whoosh", "swish", "thud"}});
  pet->anim = skeleton;
  pet->animEgle = skeleton;
  pet->skeletonDataAsset = EagleSkeleton(left);
  pet->bone2 = skeleton->Bone("body");
  // The Eagle reads the two names the other way round: the second strikes, the first ends.
  pet->eventNameDragon = kBlowEndEvent;
  pet->eventNameDragon2 = kBlowEvent;
  Object* talons = rt.CreateObject("Talons", root);
  talons->SetLayer(HeldWeaponLayer(left));
  PlaceChild(*talons, Sided(t.talonsCentre, left));
  talons->Add<platform::BoxCollider>(t.talonsSize)->SetTrigger(true);
  auto* strike = talons->Add<DragonDame>();
  strike->damage = t.damage;
  strike->force = t.force;
  strike->isLeft = left;
  talons->SetActive(false);
  pet->effect_Fire = talons;

  auto* hitBox = root->Add<DameEagle>();
  hitBox->Healthy = t.hitBoxHealth;
  hitBox->pet = pet;
  hitBox->rb = made.body;
  hitBox->box = land;
  return root;
}


// ---- The toilets: they rise from the floor, walk and shoot from one or three barrels.

struct ToiletTuning {
  const char* stem;
  K kind;
  int health, hitBoxHealth;
  float speedMove;
  int barrels;
};
constexpr ToiletTuning kToilets[] = {
    {"toilet1", K::Toilet_1, 2500, 2200, 1.0f, 1},
    {"toilet3", K::Toilet_3, 3500, 3000, 0.8f, 3},
};
constexpr Vec2 kToiletBox{4.4f, 5.6f};
constexpr float kToiletArtY = 2.8f;     // the picture's centre above the feet
constexpr Vec2 kToiletProbe{2.4f, 2.5f};
constexpr int kToiletProbeLength = 650;

constexpr const char* kToiletBurst = "ToiletBurst";  // what a toilet leaves when it goes

std::shared_ptr<const platform::Clip> ToiletClip(const char* name, float length, bool loop,
                                                 std::vector<platform::Keyframe> rise,
                                                 std::vector<platform::Keyframe> tilt) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->properties.push_back({"Body", "position.y", std::move(rise)});
  clip->properties.push_back({"Body", "rotation.z", std::move(tilt)});
  return clip;
}

void AddToiletClips(platform::ClipPlayer& clips) {
  const float y = kToiletArtY;
  clips.AddClip(ToiletClip(kToiletStartClip, 0.8f, false, {{0, y - 3.0f}, {0.6f, y + 0.4f}, {0.8f, y}}, {{0, 0}, {0.8f, 0}}));
  clips.AddClip(ToiletClip(kToiletSecondClip, 1.0f, true, {{0, y}, {0.5f, y + 0.2f}, {1.0f, y}}, {{0, 0}, {0.5f, 2}, {1.0f, 0}}));
  clips.AddClip(ToiletClip(kToiletDieClip, 0.8f, false, {{0, y}, {0.8f, y - 1.5f}}, {{0, 0}, {0.8f, -80}}));
}

Object* BuildToilet(platform::Runtime& rt, const ToiletTuning& t, bool left) {
  const CreatureRoot made = MakeCreatureRoot(rt, SideName(t.stem, left), left, 120.0f, kToiletProbe);
  Object* root = made.root;
  root->Add<platform::BoxCollider>(kToiletBox)->SetOffset({0, kToiletBox.y * 0.5f});
  Object* picture = rt.CreateObject("Body", made.art);
  PlaceChild(*picture, {0, kToiletArtY});
  auto sprite = platform::RenderService::Of(rt).LoadSprite(PicturePath(t.stem, "body", left), 10.0f, {0.5f, 0.5f});
  picture->Add<platform::SpriteRenderer>(sprite)->sortingOrder = -10;
  auto* clips = made.art->Add<platform::ClipPlayer>();
  AddToiletClips(*clips);

  PetManager* pet =
      AddPetManager(made, left, {t.kind, t.health, t.speedMove, kToiletProbeLength, {"step", "walk", "pistol", "blast"}});
  pet->animToilet = clips;
  pet->bone2 = picture;
  pet->effect_Burst = TemplateRef(kToiletBurst);
  PetManager::ObjectRef* muzzles[] = {&pet->bulletSpawnPoint, &pet->bulletSpawnPoint2, &pet->bulletSpawnPoint3};
  for (int n = 0; n < t.barrels; ++n) {
    Object* muzzle = rt.CreateObject("Muzzle", root);
    PlaceChild(*muzzle, Sided({2.4f, 3.35f + 0.7f * static_cast<float>(n)}, left));
    *muzzles[n] = muzzle;
  }
  pet->bulletObj_L = TemplateRef(kToiletShotLeft);
  pet->bulletObj_R = TemplateRef(kToiletShotRight);

  auto* hitBox = root->Add<DamePet>();
  hitBox->Healthy = t.hitBoxHealth;
  hitBox->pet = pet;
  hitBox->isLeft = left;
  return root;
}

}  // namespace

void RegisterCreatureTemplates(platform::Runtime& runtime) {
  for (const CreatureTuning& t : kCreatures) {
    for (bool left : {true, false}) {
      SetItemPicture(SideName(t.stem, left), PicturePath(t.stem, "icon", left));
      runtime.RegisterTemplate(SideName(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildCreature(rt, t, left);
      });
    }
  }
  for (bool left : {true, false}) {
    const std::string name = left ? "eagle_L" : "eagle_R";
    SetItemPicture(name, PicturePath("eagle", "icon", left));
    runtime.RegisterTemplate(name, [left](platform::Runtime& rt, const platform::Spawn&) { return BuildEagle(rt, left); });
    for (const ToiletTuning& t : kToilets) {
      SetItemPicture(SideName(t.stem, left), PicturePath(t.stem, "icon", left));
      runtime.RegisterTemplate(SideName(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildToilet(rt, t, left);
      });
    }
  }
  runtime.RegisterTemplate(kToiletBurst, [](platform::Runtime& rt, const platform::Spawn&) {
    Object* burst = rt.CreateObject(kToiletBurst);
    AddItemSprite(rt, *burst, "sprites/guns/explosion.xpm", 6, 6);
    return burst;
  });
}

}  // namespace game
