#include "machines/machine_templates.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "core/template_ref.h"
#include "equipment/placed_item.h"
#include "machines/dame_drone.h"
#include "machines/effect_sound.h"
#include "machines/machine_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/render/clip.h"
#include "platform/render/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/arrow_ballisa.h"
#include "ranged/arrow_hawa.h"
#include "ranged/bullet_ak47.h"
#include "ranged/gun_templates.h"

namespace game {
namespace {

using K = ItemTypeMachine;
using platform::Object;
using platform::Vec2;

constexpr int kMachineSortingOrder = 4;  // behind the fighters and their items
constexpr int kPartSortingOrder = 3;     // wheels and arms behind the machine's body
constexpr int kShotSortingOrder = 21;
constexpr const char* kFlash = "MachineFlash";

// What a machine launches. Damage [min, max); push on half the hits on a head or torso.
enum class Flight { Body, Bolt, Arrow };
struct ShotTuning {
  const char* stem;
  const char* picture;  // sprites/machines/<picture>.xpm, pointing +x
  int pivotX, pivotY;
  Vec2 box;             // world units
  float gravity;        // gravity scale
  float mass;           // kg
  int damageMin, damageMax, push;
  bool isRocket;        // bursts on a body part or machine
  Flight flight;
};
constexpr std::array<ShotTuning, 6> kShots{{
    {"MachineBolt", "bolt", 11, 2, {2.0f, 0.3f}, 0.0f, 0.3f, 260, 360, 6000, false, Flight::Bolt},
    {"HwachaArrow", "fire_arrow", 9, 2, {1.6f, 0.25f}, 2.5f, 0.08f, 70, 110, 2000, false, Flight::Arrow},
    {"CanonShell", "shell", 4, 2, {0.6f, 0.35f}, 0.5f, 0.3f, 200, 300, 7000, true, Flight::Body},
    {"TankShell", "shell", 4, 2, {0.6f, 0.35f}, 0.2f, 0.3f, 260, 360, 8000, true, Flight::Body},
    {"TerminatorShell", "shell", 4, 2, {0.6f, 0.35f}, 0.2f, 0.2f, 120, 180, 4000, true, Flight::Body},
    {"TrebuchetStone", "stone", 4, 4, {0.6f, 0.6f}, 1.0f, 2.0f, 320, 420, 9000, false, Flight::Body},
}};

// One machine. Positions in world units from the root (the picture's centre) as the Left
// machine faces, +x toward the enemy; the Right one mirrors them.
struct MachineTuning {
  const char* stem;       // catalogue name without "_L" / "_R"
  K kind;
  const char* picture;    // sprites/machines/<picture>_L / _R.xpm
  int picW, picH;         // pixels
  Vec2 box, boxOffset;    // the chassis collider
  float mass;             // kg of the chassis
  float healthy;
  float farValue;         // range, world units
  float time;             // seconds (see MachineManager::time)
  float speed;            // launch speed (the Canon and Hwacha draw theirs)
  int wheels;             // 0, 2, or a tank's row of road wheels
  float wheelRadius;
  float wheelX;           // outermost wheel centres at ±wheelX
  float wheelY;
  Vec2 muzzle;            // the first muzzle
  float elevation;        // degrees above level of the first shot
  const char* shot;       // the projectile's stem
  const char* sound;      // AudioShoot's clip ("" for the tanks, which use drive and tank_shot)
};

// A machine is worth its price: heavier ones last longer and hit harder.
constexpr std::array<MachineTuning, 8> kMachines{{
    {"mcBallisa", K::Ballista, "ballista", 40, 22, {3.6f, 1.4f}, {0.0f, -0.2f}, 40.0f, 1500.0f, 26.0f, 3.0f, 0.0f,
     2, 0.6f, 1.3f, -1.1f, {1.4f, -0.1f}, 0.0f, "MachineBolt", "twang"},
    {"trebuchet", K::Trebuchet, "trebuchet", 40, 52, {3.6f, 3.6f}, {0.0f, -0.8f}, 70.0f, 1800.0f, 22.0f, 3.5f, 15.0f,
     2, 0.6f, 1.4f, -2.6f, {0.9f, 3.9f}, 45.0f, "TrebuchetStone", "whoosh"},
    {"canon", K::Canon, "canon", 38, 20, {3.4f, 1.4f}, {0.0f, -0.1f}, 50.0f, 2000.0f, 20.0f, 2.5f, 0.0f,
     2, 0.6f, 1.2f, -1.0f, {1.9f, 0.1f}, 3.0f, "CanonShell", "blast"},
    {"hwacha", K::Hwacha, "hwacha", 40, 28, {3.4f, 2.0f}, {0.0f, -0.4f}, 45.0f, 1800.0f, 18.0f, 3.0f, 0.0f,
     2, 0.6f, 1.3f, -1.4f, {-0.8f, 0.0f}, 10.0f, "HwachaArrow", "whoosh"},
    {"panzer", K::Panzer, "panzer", 54, 26, {5.0f, 1.8f}, {0.0f, -0.2f}, 120.0f, 3000.0f, 15.0f, 2.0f, 30.0f,
     5, 0.4f, 2.1f, -0.9f, {2.6f, 0.3f}, 3.0f, "TankShell", ""},
    {"Terminator", K::Terminator, "terminator", 66, 34, {6.2f, 2.6f}, {0.0f, -0.2f}, 200.0f, 5000.0f, 14.0f, 3.0f,
     35.0f, 6, 0.4f, 2.7f, -1.3f, {3.2f, 0.45f}, 2.0f, "TerminatorShell", ""},
    {"drone", K::Drone, "drone", 34, 14, {2.8f, 1.0f}, {0.0f, 0.0f}, 10.0f, 800.0f, 2.0f, 0.02f, 0.0f,
     0, 0.0f, 0.0f, 0.0f, {0.0f, 0.0f}, 0.0f, "", ""},
    {"robot", K::RobotBom, "robot", 26, 30, {1.8f, 4.0f}, {0.0f, -0.5f}, 60.0f, 2500.0f, 2.0f, 0.02f, 0.0f,
     0, 0.0f, 0.0f, 0.0f, {0.0f, 0.0f}, 0.0f, "", ""},
}};

// The strike of the drone and the robot (DameDrone on their root): the drone zaps with an
// edge below its belly that its hover clip switches on; the robot goes off as a rocket. The
// push acts on half the hits on a head or torso; neither tears a ragdoll apart.
struct StrikeTuning {
  K kind;
  int damageMin, damageMax;  // health points, [min, max)
  int force;                 // push on a body part, physics force units
  bool isRocket;             // leaves the burst where it struck
};
constexpr std::array<StrikeTuning, 2> kStrikes{{
    {K::Drone, 80, 130, 2000, false},
    {K::RobotBom, 250, 350, 6000, true},
}};
constexpr float kZapSeconds = 0.5f;       // from the drone's placing to its zap edge
constexpr float kHoverSeconds = 1.0f;     // the drone's bob
constexpr const char* kDroneHoverClip = "hover";
constexpr const char* kZapSound = "zap";

constexpr std::array<MachineStem, 8> kStems{{{"mcBallisa", K::Ballista},
                                              {"trebuchet", K::Trebuchet},
                                              {"canon", K::Canon},
                                              {"hwacha", K::Hwacha},
                                              {"panzer", K::Panzer},
                                              {"Terminator", K::Terminator},
                                              {"drone", K::Drone},
                                              {"robot", K::RobotBom}}};

std::string Sided(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }
std::string Picture(const std::string& file) { return "sprites/machines/" + file + ".xpm"; }

platform::SpriteRenderer* Sprite(Object& obj, const std::string& file, int pivotX, int pivotY, bool flip, int order) {
  auto* renderer = AddItemSprite(obj.GetRuntime(), obj, Picture(file), pivotX, pivotY);
  renderer->flipX = flip;
  renderer->sortingOrder = order;
  return renderer;
}

// The side's mirror of a local x, and of a turn for a child drawn pointing +x.
float X(bool left, float x) { return left ? x : -x; }
float Turn(bool left, float degrees) { return left ? degrees : -degrees; }
// The muzzle's turn: its right axis points away from the enemy for a Left machine (it
// launches along -right) and toward it for a Right one, both rising by `elevation`.
float MuzzleTurn(bool left, float elevation) { return left ? 180.0f + elevation : 180.0f - elevation; }

Object* Child(Object& root, const char* name, Vec2 at, float turn = 0.0f) {
  Object* child = root.GetRuntime().CreateObject(name, &root);
  child->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  child->GetTransform().SetLocalEuler({0.0f, 0.0f, turn});
  return child;
}

// ---- Projectiles and effects

Object* BuildShot(platform::Runtime& rt, const ShotTuning& t, bool left) {
  Object* obj = rt.CreateObject(Sided(t.stem, left));
  obj->SetLayer(BulletLayer(left));
  const bool bolt = t.flight == Flight::Bolt;
  auto* body = obj->Add<platform::RigidBody>(bolt ? platform::BodyType::Kinematic : platform::BodyType::Dynamic);
  body->SetGravityScale(t.gravity);
  body->SetMass(t.mass);
  body->SetContinuous(true);
  obj->Add<platform::BoxCollider>(t.box);
  // Arrows and bolts turn their tip along their flight; a shell keeps the muzzle's turn,
  // which for a Left machine points the shell's own -x forward.
  const bool flip = left && t.flight == Flight::Body;
  Sprite(*obj, t.picture, t.pivotX, t.pivotY, flip, kShotSortingOrder);
  if (bolt) obj->Add<ArrowBallisa>();
  if (t.flight == Flight::Arrow) obj->Add<ArrowHawa>();
  auto* bullet = obj->Add<Bullet_Ak47>();
  bullet->damage_Min = t.damageMin;
  bullet->damage_Max = t.damageMax;
  bullet->force = t.push;
  bullet->isMachine = true;
  bullet->isRocket = t.isRocket;
  bullet->effect = TemplateRef(kGunDustEffect);
  bullet->effectRock = TemplateRef(kGunExplosionEffect);
  return obj;
}

Object* BuildSmoke(platform::Runtime& rt) {
  Object* obj = rt.CreateObject(kMachineSmoke);
  Sprite(*obj, "smoke", 10, 2, false, kShotSortingOrder);
  return obj;
}

Object* BuildFlash(platform::Runtime& rt) {
  Object* obj = rt.CreateObject(kFlash);
  auto* renderer = AddItemSprite(rt, *obj, "sprites/guns/flash.xpm", 4, 4);
  renderer->sortingOrder = kShotSortingOrder;
  obj->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  return obj;
}

// ---- Clips

std::shared_ptr<platform::Clip> ShotClip(bool left) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kMachineShotState;
  clip->length = 0.5f;
  clip->properties.push_back({"Art", "position.x", {{0.0f, 0.0f}, {0.06f, X(left, -0.25f)}, {0.4f, 0.0f}}});
  return clip;
}

// The arm swings from behind and below over the top; the stone leaves at 0.4 s.
std::shared_ptr<platform::Clip> ThrowClip(bool left) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kMachineThrowState;
  clip->length = 0.9f;
  clip->properties.push_back({"Arm", "rotation.z",
                              {{0.0f, Turn(left, 215.0f)}, {0.4f, Turn(left, 70.0f)}, {0.55f, Turn(left, 45.0f)},
                               {0.9f, Turn(left, 215.0f)}}});
  clip->events.push_back({0.4f, "ActionAnim"});
  return clip;
}

std::shared_ptr<platform::Clip> WalkClip(bool left) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kMachineWalkClip;
  clip->length = 0.8f;
  clip->loop = true;
  const float a = Turn(left, 25.0f);
  clip->properties.push_back({"LegL", "rotation.z", {{0.0f, 0.0f}, {0.2f, a}, {0.6f, -a}, {0.8f, 0.0f}}});
  clip->properties.push_back({"LegR", "rotation.z", {{0.0f, 0.0f}, {0.2f, -a}, {0.6f, a}, {0.8f, 0.0f}}});
  return clip;
}

std::shared_ptr<platform::Clip> HoverClip() {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kDroneHoverClip;
  clip->length = kHoverSeconds;
  clip->loop = true;
  clip->properties.push_back({"Art", "position.y", {{0.0f, 0.0f}, {0.5f, 0.12f}, {1.0f, 0.0f}}});
  clip->events.push_back({kZapSeconds, "Elictric"});
  // The zap under the belly crackles twice a bob from the moment its edge comes on.
  const float z = kZapSeconds;
  clip->properties.push_back({"Art/Zap", "active", {{0.0f, 0.0f}, {z - 0.01f, 0.0f}, {z, 1.0f}, {z + 0.15f, 1.0f},
                                                    {z + 0.16f, 0.0f}, {z + 0.29f, 0.0f}, {z + 0.3f, 1.0f},
                                                    {z + 0.45f, 1.0f}, {z + 0.46f, 0.0f}}});
  return clip;
}

// ---- Machines

// The drone's zap picture along its strike edge, under the bobbing picture, with its sound
// the first time it shows.
void AddZap(Object& root, float edgeY) {
  Object* art = root.FindChild("Art");
  if (!art) return;
  Object* zap = Child(*art, "Zap", {0.0f, edgeY - 0.1f});
  AddItemSprite(root.GetRuntime(), *zap, "sprites/hazards/zap.xpm", 13, 3)->sortingOrder = kMachineSortingOrder + 1;
  zap->Add<EffectSound>()->clip = platform::AudioLibrary::Get(kZapSound);
  zap->SetActive(false);
}

// The drone's and the robot's strike on their root; the drone's zap edge and hover clip.
void AddStrike(Object& root, const MachineTuning& t) {
  for (const StrikeTuning& s : kStrikes) {
    if (s.kind != t.kind) continue;
    auto* strike = root.Add<DameDrone>();
    strike->damage_Min = s.damageMin;
    strike->damage_Max = s.damageMax;
    strike->force = s.force;
    strike->isRocket = s.isRocket;
    strike->effectRock = TemplateRef(kGunExplosionEffect);
    if (t.kind != K::Drone) continue;
    const float below = t.boxOffset.y - t.box.y * 0.5f - 0.1f;
    auto* edge = root.Add<platform::EdgeCollider>(
        std::vector<Vec2>{{-t.box.x * 0.4f, below}, {t.box.x * 0.4f, below}});
    edge->SetEnabled(false);
    strike->edgeCollider = edge;
    AddZap(root, below);
    auto* clips = root.Add<platform::ClipPlayer>();
    clips->AddClip(HoverClip());
    clips->Play(kDroneHoverClip);
  }
}

void AddWheels(Object& root, MachineManager& machine, const MachineTuning& t, bool left) {
  if (t.wheels == 0) return;
  const bool tank = t.kind == K::Panzer || t.kind == K::Terminator;
  const int count = tank ? t.wheels : 2;
  for (int n = 0; n < count; ++n) {
    // Left to right as the Left machine faces; wheelL is the rear one.
    const float along = -t.wheelX + 2.0f * t.wheelX * static_cast<float>(n) / static_cast<float>(count - 1);
    const Vec2 at(X(left, along), t.wheelY);
    Object* wheel = Child(root, "Wheel", at);
    wheel->SetLayer(root.Layer());
    auto* body = wheel->Add<platform::RigidBody>();
    body->SetMass(t.mass * 0.05f);
    wheel->Add<platform::CircleCollider>(t.wheelRadius);
    if (tank) {
      Sprite(*wheel, "road_wheel", 4, 4, false, kMachineSortingOrder + 1);
    } else {
      Sprite(*wheel, "wheel", 6, 6, false, kPartSortingOrder + 2);
    }
    auto* joint = root.Add<platform::WheelJoint>();
    joint->SetConnectedBody(body);
    joint->SetAnchor(at);
    joint->SetSuspension(6.0f, 0.8f);
    joint->SetMotor({0.0f, MachineManager::kMotorTorque});
    if (tank) {
      machine.wheel_Panzer.emplace_back(joint);
    } else if (n == 0) {
      (left ? machine.wheelL : machine.wheelR) = joint;
    } else {
      (left ? machine.wheelR : machine.wheelL) = joint;
    }
  }
}

void AddSound(Object& root, MachineManager& machine, const MachineTuning& t) {
  auto* audio = root.Add<platform::AudioSource>();
  if (*t.sound != '\0') audio->clip = platform::AudioLibrary::Get(t.sound);
  audio->SetVolume(0.8f);
  machine.audioShoot = audio;
  machine.panzerMove = platform::AudioLibrary::Get("drive");
  machine.panzerShoot = platform::AudioLibrary::Get("tank_shot");
}

// A loaded projectile shown on the machine (bolt, arrow, stone): a picture child.
Object* Loaded(Object& parent, const char* name, const char* picture, int px, int py, Vec2 at, float turn,
               bool left) {
  Object* child = Child(parent, name, {X(left, at.x), at.y}, Turn(left, turn));
  Sprite(*child, picture, px, py, !left, kMachineSortingOrder + 1);
  return child;
}

void AddFlash(Object& root, MachineManager& machine, Vec2 muzzle, bool left) {
  machine.effectTemplate = TemplateRef(kFlash);
  Object* flash = machine.effectTemplate.Instantiate(root.GetTransform().Position(), platform::Quat(1, 0, 0, 0), &root);
  if (!flash) return;
  flash->GetTransform().SetLocalPosition({X(left, muzzle.x + 0.3f), muzzle.y, 0.0f});
  flash->SetActive(false);
  machine.effect = flash;
}

void DressByKind(Object& root, MachineManager& machine, const MachineTuning& t, bool left) {
  platform::Runtime& rt = root.GetRuntime();
  const Vec2 muzzle(X(left, t.muzzle.x), t.muzzle.y);
  switch (t.kind) {
    case K::Ballista: {
      machine.point = Child(root, "Point", muzzle, MuzzleTurn(left, t.elevation));
      machine.pSpawn = Child(root, "LaunchPoint", muzzle);
      machine.arow = Loaded(root, "Bolt", "bolt", 11, 2, {0.4f, 0.0f}, 0.0f, left);
      break;
    }
    case K::Trebuchet: {
      Object* arm = Child(root, "Arm", {0.0f, 1.4f}, Turn(left, 215.0f));
      Sprite(*arm, std::string("arm_") + (left ? "L" : "R"), 8, 4, !left, kPartSortingOrder);
      machine.bulletTre = Loaded(*arm, "Stone", "stone", 4, 4, {2.7f, 0.0f}, 0.0f, left);
      machine.point = Child(root, "Point", muzzle, MuzzleTurn(left, t.elevation));
      auto* clips = root.Add<platform::ClipPlayer>();
      clips->AddClip(ThrowClip(left));
      clips->SetEnabled(false);
      machine.anim = clips;
      machine.animState = kMachineThrowState;
      break;
    }
    case K::Canon:
      machine.point = Child(root, "Point", muzzle, MuzzleTurn(left, t.elevation));
      machine.isCanon = true;
      AddFlash(root, machine, t.muzzle, left);
      break;
    case K::Hwacha: {
      // Four rows of the rack, rising toward the front, each a little steeper.
      MachineManager::ObjectRef* points[] = {&machine.point, &machine.point2, &machine.point3, &machine.point4};
      MachineManager::ObjectRef* arrows[] = {&machine.arow1, &machine.arow2, &machine.arow3, &machine.arow4};
      for (int n = 0; n < 4; ++n) {
        const float k = static_cast<float>(n);
        const Vec2 at(t.muzzle.x + 0.5f * k, t.muzzle.y + 0.15f * k);
        const float rise = t.elevation + 3.0f * k;
        *points[n] = Child(root, "Point", {X(left, at.x), at.y}, MuzzleTurn(left, rise));
        *arrows[n] = Loaded(root, "Arrow", "fire_arrow", 9, 2, at, rise, left);
      }
      break;
    }
    case K::Panzer:
    case K::Terminator: {
      machine.point = Child(root, "Point", muzzle, MuzzleTurn(left, t.elevation));
      AddFlash(root, machine, t.muzzle, left);
      auto* clips = root.Add<platform::ClipPlayer>();
      clips->AddClip(ShotClip(left));
      clips->SetEnabled(false);
      machine.anim = clips;
      machine.animState = kMachineShotState;
      break;
    }
    case K::Drone:
    case K::RobotBom: {
      // They move while the other side has anything near.
      machine.layerPoint = LayerBit(left ? kLayerPlayerRight : kLayerPlayerLeft);
      if (t.kind == K::RobotBom) {
        for (const char* leg : {"LegL", "LegR"}) {
          const float side = leg[3] == 'L' ? -0.35f : 0.35f;
          Object* limb = Child(root, leg, {X(left, side), -1.2f});
          Sprite(*limb, "robot_leg", 3, 13, !left, kPartSortingOrder);
        }
        auto* clips = root.Add<platform::ClipPlayer>();
        clips->AddClip(WalkClip(left));
        machine.animRobot = clips;
        machine.robotClip = kMachineWalkClip;
      }
      break;
    }
    default: break;
  }
  (void)rt;
}

Object* BuildMachine(platform::Runtime& rt, const MachineTuning& t, bool left) {
  Object* root = rt.CreateObject(Sided(t.stem, left));
  root->SetTag(left ? kTagPlayerLeft : kTagPlayerRight);
  root->SetLayer(left ? kLayerPlayerLeft : kLayerPlayerRight);
  const bool flies = t.kind == K::Drone;
  auto* body = root->Add<platform::RigidBody>(flies ? platform::BodyType::Kinematic : platform::BodyType::Dynamic);
  body->SetMass(t.mass);
  if (t.kind == K::RobotBom) body->SetConstraints(platform::kFreezeRotation);
  root->Add<platform::BoxCollider>(t.box)->SetOffset({t.boxOffset.x, t.boxOffset.y});
  // Child 0: the picture; child 1: the aim point at the middle.
  Object* art = Child(*root, "Art", {0.0f, 0.0f});
  Sprite(*art, Sided(t.picture, left), t.picW / 2, t.picH / 2, !left, kMachineSortingOrder);
  Child(*root, "AimPoint", {0.0f, 0.0f});

  auto* machine = root->Add<MachineManager>();
  machine->itemTypeMachine = t.kind;
  machine->isLeft = left;
  machine->str = left ? kTagPlayerRight : kTagPlayerLeft;
  machine->Healthy = t.healthy;
  machine->farValue = t.farValue;
  machine->time = t.time;
  machine->speed = t.speed;
  machine->Effect = TemplateRef(kMachineSmoke);
  if (*t.shot != '\0') {
    machine->bullet_L = TemplateRef(Sided(t.shot, true));
    machine->bullet_R = TemplateRef(Sided(t.shot, false));
  }
  AddWheels(*root, *machine, t, left);
  AddSound(*root, *machine, t);
  DressByKind(*root, *machine, t, left);
  AddStrike(*root, t);
  return root;
}

}  // namespace

std::span<const MachineStem> MachineStems() { return kStems; }

void RegisterMachineTemplates(platform::Runtime& runtime) {
  MachineManager::RegisterClipEvents();
  DameDrone::RegisterClipEvents();
  runtime.RegisterTemplate(kMachineSmoke, [](platform::Runtime& rt, const platform::Spawn&) { return BuildSmoke(rt); });
  runtime.RegisterTemplate(kFlash, [](platform::Runtime& rt, const platform::Spawn&) { return BuildFlash(rt); });
  for (bool left : {true, false}) {
    for (const ShotTuning& t : kShots) {
      runtime.RegisterTemplate(Sided(t.stem, left),
                               [&t, left](platform::Runtime& rt, const platform::Spawn&) { return BuildShot(rt, t, left); });
    }
    for (const MachineTuning& t : kMachines) {
      runtime.RegisterTemplate(Sided(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildMachine(rt, t, left);
      });
      SetItemPicture(Sided(t.stem, left), Picture(Sided(t.picture, left)));
    }
  }
}

}  // namespace game
