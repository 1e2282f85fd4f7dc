#include "machines/hazard_templates.h"

#include <memory>
#include <string>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "core/template_ref.h"
#include "equipment/placed_item.h"
#include "machines/effect_sound.h"
#include "machines/land_mine_collider.h"
#include "machines/trap_colider.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/render/clip.h"
#include "platform/render/clip_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Object;
using platform::Vec2;

constexpr int kHazardSortingOrder = 2;  // under the fighters' feet
constexpr int kBlastSortingOrder = 22;

// The land mine: it throws a fighter high, and a healthy one lives through it.
struct LandMineTuning {
  int damage = 40;          // health points on the touching part (a lower leg)
  int force = 0;            // push on the touching part (the throw does the rest)
  float mass = 3.0f;        // kg: heavy enough that a walk does not kick it away
  Vec2 box{1.4f, 0.4f};     // world units, the casing
  float blastSeconds = 1.0f;  // the blast's life
  const char* sound = "blast";  // the blast's bang
};
constexpr LandMineTuning kLandMine{};

// The clamp trap: a small bite that holds on.
struct TrapTuning {
  int damage = 15;          // health points on the touching part
  int force = 0;            // push on the touching part
  float mass = 1.0f;        // kg
  Vec2 box{1.6f, 0.5f};     // world units, the open jaws
  float shutSeconds = 0.2f;  // the shut clip: the jaws snap, then the clamp sound
  const char* sound = "clamp";
};
constexpr TrapTuning kTrap{};
constexpr const char* kTrapShutClip = "shut";

std::string Sided(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }
std::string Picture(const std::string& file) { return "sprites/hazards/" + file + ".xpm"; }

Object* HazardBody(platform::Runtime& rt, const std::string& name, float mass, Vec2 box) {
  Object* obj = rt.CreateObject(name);
  obj->SetLayer(kLayerItem);
  obj->Add<platform::RigidBody>()->SetMass(mass);
  obj->Add<platform::BoxCollider>(box);
  return obj;
}

Object* BuildLandMine(platform::Runtime& rt, bool left) {
  Object* mine = HazardBody(rt, Sided("landmine", left), kLandMine.mass, kLandMine.box);
  const std::string picture = Sided("landmine", left);
  AddItemSprite(rt, *mine, Picture(picture), 7, 2)->sortingOrder = kHazardSortingOrder;
  auto* collider = mine->Add<LandMineCollider>();
  collider->damage = kLandMine.damage;
  collider->force = kLandMine.force;
  collider->effect = TemplateRef(kLandMineBlast);
  return mine;
}

// The shut clip hides the open jaws, shows the shut ones and sounds the clamp.
std::shared_ptr<platform::Clip> ShutClip() {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kTrapShutClip;
  clip->length = kTrap.shutSeconds;
  clip->properties.push_back({"Open", "active", {{0.0f, 0.0f}}});
  clip->properties.push_back({"Shut", "active", {{0.0f, 1.0f}}});
  clip->events.push_back({0.0f, "AudioOn"});
  return clip;
}

Object* Jaws(platform::Runtime& rt, Object& trap, const char* name, const char* picture, bool shown) {
  Object* jaws = rt.CreateObject(name, &trap);
  AddItemSprite(rt, *jaws, Picture(picture), 8, 1)->sortingOrder = kHazardSortingOrder;
  jaws->SetActive(shown);
  return jaws;
}

Object* BuildTrap(platform::Runtime& rt, bool left) {
  Object* trap = HazardBody(rt, Sided("trap", left), kTrap.mass, kTrap.box);
  Jaws(rt, *trap, "Open", "trap_open", true);
  Jaws(rt, *trap, "Shut", "trap_shut", false);
  auto* colider = trap->Add<TrapColider>();
  colider->damage = kTrap.damage;
  colider->force = kTrap.force;
  auto* clips = trap->Add<platform::ClipPlayer>();
  clips->AddClip(ShutClip());
  clips->SetEnabled(false);
  colider->anim = clips;
  colider->animClip = kTrapShutClip;
  auto* audio = trap->Add<platform::AudioSource>();
  audio->clip = platform::AudioLibrary::Get(kTrap.sound);
  colider->adio = audio;
  return trap;
}

// The blast outlives the mine and removes itself.
Object* BuildBlast(platform::Runtime& rt) {
  Object* blast = rt.CreateObject(kLandMineBlast);
  AddItemSprite(rt, *blast, Picture("blast"), 12, 2)->sortingOrder = kBlastSortingOrder;
  blast->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
  blast->Add<EffectSound>()->clip = platform::AudioLibrary::Get(kLandMine.sound);
  rt.Destroy(blast, kLandMine.blastSeconds);
  return blast;
}

}  // namespace

void RegisterHazardTemplates(platform::Runtime& runtime) {
  TrapColider::RegisterClipEvents();
  runtime.RegisterTemplate(kLandMineBlast, [](platform::Runtime& rt, const platform::Spawn&) { return BuildBlast(rt); });
  for (bool left : {true, false}) {
    runtime.RegisterTemplate(Sided("landmine", left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildLandMine(rt, left); });
    SetItemPicture(Sided("landmine", left), Picture(Sided("landmine", left)));
    runtime.RegisterTemplate(Sided("trap", left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildTrap(rt, left); });
    SetItemPicture(Sided("trap", left), Picture("trap_open"));
  }
}

}  // namespace game
