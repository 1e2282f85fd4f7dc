// The mounts. Pictures come from tools/mount_sheets.py (sprites/mounts/, 10 pixels per world
// unit), every animal drawn facing left.
//
// A mount's root is built at scale magnitude 10, so its art faces toward smaller x at +10
// (a Right mount, facing the Left side) and toward larger x at -10 (a Left mount); the drive's
// target search writes exactly +-10 from then on. Everything below the root is in the
// root's units: a tenth of a world unit. The root's origin is the seat: where the rider's
// lower torso goes. Every collider sits on the root, so the one layer change of the seating
// moves them all.
#include "pets/mount_templates.h"

#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "core/item_pictures.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "equipment/placed_item.h"
#include "pets/dame_pet.h"
#include "pets/pet_manager.h"
#include "pets/wheel_ducati.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip.h"
#include "platform/render/clip_player.h"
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

constexpr float kRootScale = 10.0f;
constexpr const char* kMountBurst = "MountBurst";  // the motorbike's burst at its end

// One mount. Positions are in world units from the seat, the mount facing left; the builder
// turns them into the root's units.
struct MountTuning {
  const char* stem;       // Equids name without the side suffix; also the picture stem
  K kind;
  int health;             // the PetManager's pool (fighters' bumps, bullets, blades)
  int hitBoxHealth;       // the hit-box's pool (bullets, blades, the elephant's tread)
  float speedMove;        // world units per second per running moving routine
  int probeLength;        // i: how far ahead the drive looks, world units
  float mass;             // kg of the root's body
  Vec2 probe;             // child 0: where the probe starts
  Vec2 aim;               // child 1
  Vec2 boxCentre, boxSize;  // the solid body, down to the ground
  bool isEle;             // the tread of the other side's shins hurts it by 200
  int wheelSpeed;         // the motorbike's wheels at the start, degrees per second
};

// The probe starts where the stop leaves the enemy within a rider's raised reach (a fist
// with the mount's 3 more reaches 5.5 from the seat): 1.5 ahead of the seat for the horse,
// the camel and the motorbike (they stop at 4), 2.5 behind it for the elephant (it stops at 8).
constexpr std::array<MountTuning, 4> kMounts{{
    {"horse", K::Horse, 5000, 4500, 2.0f, 120, 80.0f, {-1.5f, -1.0f}, {0.0f, -2.2f}, {0.0f, -3.7f}, {7.0f, 6.2f},
     false, -300},
    {"camel", K::Camel, 5500, 5000, 1.8f, 120, 90.0f, {-1.5f, -1.0f}, {0.0f, -2.2f}, {0.0f, -3.7f}, {7.0f, 6.2f},
     false, -300},
    {"ele", K::Elephants, 9000, 8000, 1.2f, 120, 300.0f, {2.5f, -1.5f}, {0.0f, -3.4f}, {0.0f, -4.9f}, {11.0f, 8.2f},
     true, -300},
    {"ducati", K::Ducati, 3500, 3000, 3.0f, 120, 70.0f, {-1.5f, -1.0f}, {-2.2f, -1.5f}, {-2.2f, -2.4f}, {8.5f, 4.0f},
     false, -300},
}};

const MountTuning* TuningOf(K kind) {
  for (const MountTuning& t : kMounts) {
    if (t.kind == kind) return &t;
  }
  return nullptr;
}

std::string SideName(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }
std::string PicturePath(const char* stem, const char* part, bool left) {
  return std::string("sprites/mounts/") + stem + "_" + part + (left ? "_left" : "_right") + ".xpm";
}
// World units from the seat to the root's units.
Vec2 Local(Vec2 world) { return world / kRootScale; }

// ---- The animals' skeletons: body, the front (neck or head), four legs, tail.

struct AnimalShape {
  const char* front;           // the front piece's picture and bone name
  Vec2 body;                   // body centre (world units from the seat)
  Vec2 frontAt, frontPivot;    // where the front hangs on the body, and its picture's pivot
  Vec2 legFront, legBack;      // where the legs hang on the body
  Vec2 tailAt;
  float stride;                // degrees the legs swing in the run
};
constexpr AnimalShape kHorseShape{"neck", {0.0f, -2.2f}, {-3.0f, 0.8f}, {0.9f, 0.08f}, {-2.6f, -1.0f},
                                  {2.6f, -1.0f}, {3.9f, 1.0f}, 32.0f};
constexpr AnimalShape kElephantShape{"head", {0.0f, -3.4f}, {-5.0f, 0.9f}, {0.9f, 0.6f}, {-3.6f, -2.2f},
                                     {3.6f, -2.2f}, {6.0f, 1.2f}, 18.0f};

platform::BoneData Bone(const char* name, const char* parent, Vec2 worldOffset, const std::string& picture,
                        Vec2 pivot, int order) {
  platform::BoneData bone;
  bone.name = name;
  bone.parent = parent;
  bone.offset = Local(worldOffset);
  bone.spritePath = picture;
  bone.pivot = pivot;
  bone.pixelsPerUnit = 100.0f;  // a pixel is 0.01 of the root's units: 0.1 world units
  bone.sortingOrder = order;
  return bone;
}

platform::BoneTimeline Turn(const char* bone, std::initializer_list<platform::Keyframe> keys) {
  platform::BoneTimeline line;
  line.bone = bone;
  line.rotation = keys;
  return line;
}
platform::BoneTimeline Bob(const char* bone, std::initializer_list<platform::Keyframe> worldKeys) {
  platform::BoneTimeline line;
  line.bone = bone;
  for (platform::Keyframe k : worldKeys) line.offsetY.push_back({k.time, k.value / kRootScale});
  return line;
}

std::vector<platform::SkeletonAnimation> AnimalAnimations(const AnimalShape& shape) {
  const float s = shape.stride;
  const char* front = shape.front;
  // The run: one stride every 0.5 s, the drive's tick, so each tick's restart is seamless.
  platform::SkeletonAnimation run{kMountRunAnim, 0.5f, {}, {}};
  run.bones = {Turn("leg_front", {{0, s}, {0.25f, -s}, {0.5f, s}}),
               Turn("leg_back", {{0, -s}, {0.25f, s}, {0.5f, -s}}),
               Turn("leg_front_far", {{0, -s}, {0.25f, s}, {0.5f, -s}}),
               Turn("leg_back_far", {{0, s}, {0.25f, -s}, {0.5f, s}}),
               Turn(front, {{0, -6}, {0.25f, 4}, {0.5f, -6}}),
               Turn("tail", {{0, 20}, {0.25f, 30}, {0.5f, 20}}),
               Bob("body", {{0, 0}, {0.125f, 0.3f}, {0.25f, 0}, {0.375f, 0.3f}, {0.5f, 0}})};
  platform::SkeletonAnimation idle{kMountIdleAnim, 1.6f, {}, {}};
  idle.bones = {Turn(front, {{0, 0}, {0.8f, 5}, {1.6f, 0}}), Turn("tail", {{0, 0}, {0.8f, 12}, {1.6f, 0}})};
  // Close to the enemy: head down, weight back, the front legs stamping.
  platform::SkeletonAnimation stand{kMountStandAnim, 1.0f, {}, {}};
  stand.bones = {Turn(front, {{0, -12}, {0.5f, -4}, {1.0f, -12}}), Turn("leg_front", {{0, 0}, {0.5f, 14}, {1.0f, 0}}),
                 Turn("tail", {{0, 10}, {0.5f, 25}, {1.0f, 10}})};
  platform::SkeletonAnimation hurt{kPetHurtAnim, 0.4f, {}, {}};
  hurt.bones = {Turn(front, {{0, 0}, {0.1f, 22}, {0.4f, 0}}), Turn("body", {{0, 0}, {0.1f, -4}, {0.4f, 0}})};
  platform::SkeletonAnimation die{kPetDieAnim, 0.8f, {}, {}};
  platform::BoneTimeline slump = Bob("body", {{0, 0}, {0.8f, -1.5f}});
  slump.rotation = {{0, 0}, {0.8f, -12}};
  die.bones = {slump, Turn(front, {{0, 0}, {0.8f, -35}}), Turn("leg_front", {{0, 0}, {0.8f, 60}}),
               Turn("leg_back", {{0, 0}, {0.8f, -60}})};
  return {run, idle, stand, hurt, die};
}

std::shared_ptr<const platform::SkeletonData> AnimalSkeleton(const char* stem, const AnimalShape& shape, bool left) {
  static std::map<std::string, std::shared_ptr<const platform::SkeletonData>> made;
  const std::string key = SideName(stem, left);
  if (auto found = made.find(key); found != made.end()) return found->second;
  auto data = std::make_shared<platform::SkeletonData>();
  data->name = key;
  const Vec2 legPivot{0.5f, 0.9f};
  data->bones = {
      Bone("body", "", shape.body, PicturePath(stem, "body", left), {0.5f, 0.5f}, -20),
      Bone("leg_front_far", "body", shape.legFront + Vec2(0.6f, 0), PicturePath(stem, "leg_far", left), legPivot, -24),
      Bone("leg_back_far", "body", shape.legBack + Vec2(0.6f, 0), PicturePath(stem, "leg_far", left), legPivot, -24),
      Bone("tail", "body", shape.tailAt, PicturePath(stem, "tail", left), {0.5f, 0.95f}, -23),
      Bone(shape.front, "body", shape.frontAt, PicturePath(stem, shape.front, left), shape.frontPivot, -19),
      Bone("leg_front", "body", shape.legFront, PicturePath(stem, "leg", left), legPivot, -18),
      Bone("leg_back", "body", shape.legBack, PicturePath(stem, "leg", left), legPivot, -18),
  };
  data->animations = AnimalAnimations(shape);
  made[key] = data;
  return data;
}

// ---- The motorbike's clips: the frame bobs on its springs; the start rears up a little.

std::shared_ptr<const platform::Clip> BikeClip(const char* name, float length, bool loop,
                                               std::initializer_list<platform::Keyframe> bob,
                                               std::initializer_list<platform::Keyframe> tilt) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  platform::PropertyTrack y{"Body", "position.y", {}};
  for (platform::Keyframe k : bob) y.keys.push_back({k.time, (-1.5f + k.value) / kRootScale});
  clip->properties.push_back(y);
  clip->properties.push_back({"Body", "rotation.z", tilt});
  return clip;
}

void AddBikeClips(platform::ClipPlayer& clips) {
  clips.AddClip(BikeClip(kDucatiStartClip, 0.6f, false, {{0, 0}, {0.3f, 0.2f}, {0.6f, 0}}, {{0, 0}, {0.3f, -6}, {0.6f, 0}}));
  // One bounce every 0.5 s, the drive's tick.
  clips.AddClip(BikeClip(kDucatiRunClip, 0.5f, true, {{0, 0}, {0.25f, 0.15f}, {0.5f, 0}}, {{0, -2}, {0.5f, -2}}));
  clips.AddClip(BikeClip(kDucatiStandClip, 0.2f, true, {{0, 0}, {0.1f, 0.05f}, {0.2f, 0}}, {{0, 1}, {0.2f, 1}}));
  clips.AddClip(BikeClip(kDucatiIdleClip, 0.2f, true, {{0, 0}, {0.1f, 0.04f}, {0.2f, 0}}, {{0, 0}, {0.2f, 0}}));
}

// A picture under `parent` at `world` from the seat, drawn behind the fighters.
Object* Picture(platform::Runtime& rt, Object& parent, const char* name, const std::string& path, Vec2 world,
                Vec2 pivot, int order) {
  Object* obj = rt.CreateObject(name, &parent);
  obj->GetTransform().SetLocalPosition({Local(world).x, Local(world).y, 0});
  auto* renderer = obj->Add<platform::SpriteRenderer>(platform::RenderService::Of(rt).LoadSprite(path, 100.0f, pivot));
  renderer->sortingOrder = order;
  return obj;
}

std::shared_ptr<platform::AudioClip> Sound(const char* name) { return platform::AudioLibrary::Get(name); }

// ---- Building

Object* BuildMount(platform::Runtime& rt, const MountTuning& t, bool left) {
  Object* root = PlacedItem(rt, SideName(t.stem, left), PickKind::Mount, left, t.mass);
  root->GetTransform().SetLocalScale({left ? -kRootScale : kRootScale, kRootScale, kRootScale});
  auto* body = root->Get<platform::RigidBody>();
  root->Add<platform::BoxCollider>(Local(t.boxSize))->SetOffset(Local(t.boxCentre));
  // The pick-up: a fighter's part of the side touches this.
  auto* touch = root->Add<platform::BoxCollider>(Local(t.boxSize + Vec2(2.0f, 2.0f)));
  touch->SetOffset(Local(t.boxCentre));
  touch->SetTrigger(true);
  // Children 0 and 1: the probe and the aim point.
  rt.CreateObject("Probe", root)->GetTransform().SetLocalPosition({Local(t.probe).x, Local(t.probe).y, 0});
  rt.CreateObject("Aim", root)->GetTransform().SetLocalPosition({Local(t.aim).x, Local(t.aim).y, 0});
  Object* art = rt.CreateObject("Art", root);
  Object* seat = rt.CreateObject("Seat", root);

  auto* pet = root->Add<PetManager>();
  pet->itemTypePet = t.kind;
  pet->isLeft = left;
  pet->speedMove = t.speedMove;
  pet->Healthy = t.health;
  pet->parent = root;
  pet->parent2 = seat;
  pet->parentRb2d = body;
  pet->i = t.probeLength;
  pet->a = left ? 1 : -1;  // the home direction
  pet->layer = LayerBit(left ? kLayerPlayerRight : kLayerPlayerLeft);
  auto* sound = root->Add<platform::AudioSource>();
  pet->audioShoot = sound;
  pet->panzerIdle = Sound("step");
  pet->panzerMove = Sound("walk");
  pet->panzerShoot = Sound("hit");
  pet->panzerDie = Sound("thud");

  auto* hitBox = root->Add<DamePet>();
  hitBox->Healthy = t.hitBoxHealth;
  hitBox->pet = pet;
  hitBox->isEle = t.isEle;
  hitBox->isLeft = left;

  if (t.kind == K::Ducati) {
    auto* clips = art->Add<platform::ClipPlayer>();
    AddBikeClips(*clips);
    pet->animDutica = clips;
    Object* frame = Picture(rt, *art, "Body", PicturePath(t.stem, "body", left), {-2.2f, -1.5f}, {0.5f, 0.5f}, -20);
    pet->bone2 = frame;
    // The wheels are mirrored, so a negative speed rolls them the way the bike drives.
    for (auto [name, at, field] : {std::tuple{"WheelF", Vec2(-5.0f, -2.9f), &DamePet::wheel_F},
                                   std::tuple{"WheelA", Vec2(0.4f, -2.9f), &DamePet::wheel_A}}) {
      Object* wheel = Picture(rt, *art, name, PicturePath(t.stem, "wheel", left), at, {0.5f, 0.5f}, -19);
      wheel->GetTransform().SetLocalScale({-1, 1, 1});
      auto* spin = wheel->Add<WheelDucati>();
      spin->speed = t.wheelSpeed;
      hitBox->*field = spin;
    }
    pet->effect_Burst = TemplateRef(kMountBurst);
  } else {
    const AnimalShape& shape = t.kind == K::Elephants ? kElephantShape : kHorseShape;
    auto* skeleton = art->Add<platform::Skeleton>();
    skeleton->SetData(AnimalSkeleton(t.stem, shape, left));
    pet->anim = skeleton;
    pet->animHorse = skeleton;
    pet->skeletonDataAsset = AnimalSkeleton(t.stem, shape, left);
    pet->bone2 = skeleton->Bone("body");
    hitBox->anim = skeleton;
  }
  return root;
}

}  // namespace

std::string MountTemplateName(ItemTypePet kind, bool left) {
  const MountTuning* t = TuningOf(kind);
  return t ? SideName(t->stem, left) : std::string();
}

void RegisterMountTemplates(platform::Runtime& runtime) {
  for (const MountTuning& t : kMounts) {
    for (bool left : {true, false}) {
      SetItemPicture(SideName(t.stem, left), PicturePath(t.stem, "icon", left));
      runtime.RegisterTemplate(SideName(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildMount(rt, t, left);
      });
    }
  }
  runtime.RegisterTemplate(kMountBurst, [](platform::Runtime& rt, const platform::Spawn&) {
    Object* burst = rt.CreateObject(kMountBurst);
    AddItemSprite(rt, *burst, "sprites/guns/explosion.xpm", 6, 6);
    return burst;
  });
}

}  // namespace game
