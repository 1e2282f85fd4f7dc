#include "machines/blast_templates.h"

#include <memory>
#include <string>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "core/template_ref.h"
#include "equipment/melee_templates.h"
#include "equipment/placed_item.h"
#include "machines/bomb_attack.h"
#include "machines/claymore.h"
#include "machines/effect_sound.h"
#include "platform/audio/audio_service.h"
#include "platform/render/clip.h"
#include "platform/render/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Object;
using platform::Vec2;

constexpr int kClaymoreSortingOrder = 2;  // under the fighters' feet, like the mines
constexpr int kBlastSortingOrder = 22;    // over the fighters

// The claymore: lying on the floor it watches the ground ahead of it up to a standing
// fighter's waist. An enemy that walks in loses the legs the blast reaches and bleeds to
// death; one further in dies at once. The push throws the parts back at a speed a ragdoll
// holds together through (a 2 kg part 10 units off: 25 units/s).
struct ClaymoreTuning {
  float fieldoImpact = 5.0f;             // world units, the circle's radius
  platform::Vec3 far{5.0f, 0.0f, 0.0f};  // the circle's centre ahead of it (x, y): its front edge 10 ahead
  int force = 250;                       // push per unit of distance from the claymore
  float blinkSeconds = 0.6f;             // the armed lamp: on for half, off for half
};
constexpr ClaymoreTuning kClaymore{};

// The worn bomb: its blast reaches a little beyond the 3 units that set it off, so the enemy
// that came near is always in it, and it kills the wearer with it.
struct BombTuning {
  float fieldoImpact = 3.5f;  // world units, the blast's radius
  int force = 250;            // push per unit of distance from the bomb
};
constexpr BombTuning kBomb{};

// The blast effects: the fireball swells and fades in its second; the claymore's spray of
// sparks dies in half a second while its smoke drifts up and thins over two.
struct BlastLook {
  float blastScale = 2.0f;       // the fireball at its largest (24 x 22 pixels: 4.8 x 4.4 units)
  float sprayLength = 1.6f;      // the sparks' scale (48 pixels: 7.7 units, the circle's near half)
  float sparkSeconds = 0.5f;
  float smokeRise = 2.0f;        // world units over its two seconds
  float smokeScale = 3.0f;       // at its largest
  const char* sound = "blast";
};
constexpr BlastLook kLook{};

std::string Sided(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }
std::string Picture(const std::string& file) { return "sprites/hazards/" + file + ".xpm"; }
float X(bool left, float x) { return left ? x : -x; }

platform::SpriteRenderer* Sprite(Object& obj, const std::string& path, int pivotX, int pivotY, bool flip, int order) {
  auto* renderer = AddItemSprite(obj.GetRuntime(), obj, path, pivotX, pivotY);
  renderer->flipX = flip;
  renderer->sortingOrder = order;
  return renderer;
}

std::shared_ptr<platform::Clip> ArmedClip() {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kClaymoreArmedClip;
  clip->length = kClaymore.blinkSeconds;
  clip->loop = true;
  const float half = kClaymore.blinkSeconds * 0.5f;
  clip->properties.push_back({"Lamp", "active", {{0.0f, 1.0f}, {half - 0.01f, 1.0f}, {half, 0.0f},
                                                 {kClaymore.blinkSeconds, 0.0f}}});
  return clip;
}

Object* BuildClaymore(platform::Runtime& rt, bool left) {
  Object* clay = rt.CreateObject(Sided("clay", left));
  clay->SetLayer(kLayerItem);
  Sprite(*clay, Picture(Sided("claymore", left)), 8, 6, !left, kClaymoreSortingOrder);
  Object* lamp = rt.CreateObject("Lamp", clay);
  lamp->GetTransform().SetLocalPosition({X(left, -0.05f), 0.5f, 0.0f});
  Sprite(*lamp, Picture("lamp"), 2, 2, false, kClaymoreSortingOrder + 1);
  lamp->SetActive(false);
  auto* clips = clay->Add<platform::ClipPlayer>();
  clips->AddClip(ArmedClip());
  auto* claymore = clay->Add<Claymore>();
  claymore->anim = clips;
  claymore->animClip = kClaymoreArmedClip;
  claymore->isLeft = left;
  claymore->layerPoint_L = LayerBit(kLayerPlayerLeft);
  claymore->layerPoint_R = LayerBit(kLayerPlayerRight);
  claymore->fieldoImpact = kClaymore.fieldoImpact;
  claymore->force = kClaymore.force;
  claymore->far = kClaymore.far;
  claymore->effect = TemplateRef(kBlastEffect);
  claymore->effectL = TemplateRef(kBlastSprayLeft);
  claymore->effectR = TemplateRef(kBlastSprayRight);
  return clay;
}

Object* BuildBombBodyArmed(platform::Runtime& rt, bool left) {
  Object* body = BuildBombBody(rt, left);
  auto* bomb = body->Add<BombAttack>();
  bomb->isLeft = left;
  bomb->effect = TemplateRef(kBlastEffect);
  bomb->layerPoint = LayerBit(kLayerPlayerLeft);
  bomb->layerPoint_R = LayerBit(kLayerPlayerRight);
  bomb->fieldoImpact = kBomb.fieldoImpact;
  bomb->force = kBomb.force;
  return body;
}

void PlayOnStart(Object& obj, const char* sound) {
  obj.Add<EffectSound>()->clip = platform::AudioLibrary::Get(sound);
}

Object* BuildBlast(platform::Runtime& rt) {
  Object* blast = rt.CreateObject(kBlastEffect);
  Sprite(*blast, Picture("blast"), 12, 5, false, kBlastSortingOrder);  // its dust at the feet
  auto clip = std::make_shared<platform::Clip>();
  clip->name = "burst";
  clip->length = 1.0f;
  const float s = kLook.blastScale;
  for (const char* axis : {"scale.x", "scale.y"}) {
    clip->properties.push_back({"", axis, {{0.0f, s * 0.4f}, {0.15f, s}, {1.0f, s * 1.15f}}});
  }
  clip->properties.push_back({"", "color.a", {{0.0f, 1.0f}, {0.45f, 1.0f}, {1.0f, 0.0f}}});
  auto* clips = blast->Add<platform::ClipPlayer>();
  clips->AddClip(clip);
  clips->Play(clip->name);
  PlayOnStart(*blast, kLook.sound);
  return blast;
}

Object* BuildSpray(platform::Runtime& rt, bool left) {
  Object* spray = rt.CreateObject(left ? kBlastSprayLeft : kBlastSprayRight);
  Object* sparks = rt.CreateObject("Sparks", spray);
  const float half = 2.4f * kLook.sprayLength;  // the picture's middle, half its 48 pixels ahead
  sparks->GetTransform().SetLocalPosition({X(left, half), 0.0f, 0.0f});
  sparks->GetTransform().SetLocalScale({kLook.sprayLength, kLook.sprayLength, 1.0f});
  Sprite(*sparks, Picture("sparks"), 24, 12, !left, kBlastSortingOrder + 1);
  Object* smoke = rt.CreateObject("Smoke", spray);
  smoke->GetTransform().SetLocalPosition({X(left, 2.0f), 1.0f, 0.0f});
  Sprite(*smoke, "sprites/machines/smoke.xpm", 10, 9, !left, kBlastSortingOrder - 1);
  auto clip = std::make_shared<platform::Clip>();
  clip->name = "spray";
  clip->length = 2.0f;
  clip->properties.push_back({"Sparks", "color.a", {{0.0f, 1.0f}, {kLook.sparkSeconds, 0.0f}}});
  clip->properties.push_back({"Sparks", "scale.x", {{0.0f, kLook.sprayLength * 0.5f}, {0.2f, kLook.sprayLength}}});
  clip->properties.push_back({"Smoke", "position.y", {{0.0f, 1.0f}, {2.0f, 1.0f + kLook.smokeRise}}});
  for (const char* axis : {"scale.x", "scale.y"}) {
    clip->properties.push_back({"Smoke", axis, {{0.0f, 1.0f}, {2.0f, kLook.smokeScale}}});
  }
  clip->properties.push_back({"Smoke", "color.a", {{0.0f, 0.0f}, {0.2f, 0.85f}, {2.0f, 0.0f}}});
  auto* clips = spray->Add<platform::ClipPlayer>();
  clips->AddClip(clip);
  clips->Play(clip->name);
  return spray;
}

}  // namespace

void RegisterBlastTemplates(platform::Runtime& runtime) {
  runtime.RegisterTemplate(kBlastEffect, [](platform::Runtime& rt, const platform::Spawn&) { return BuildBlast(rt); });
  for (bool left : {true, false}) {
    runtime.RegisterTemplate(left ? kBlastSprayLeft : kBlastSprayRight,
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildSpray(rt, left); });
    runtime.RegisterTemplate(Sided("clay", left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildClaymore(rt, left); });
    SetItemPicture(Sided("clay", left), Picture(Sided("claymore", left)));
    runtime.RegisterTemplate(Sided("bomb_Body", left), [left](platform::Runtime& rt, const platform::Spawn&) {
      return BuildBombBodyArmed(rt, left);
    });
  }
}

}  // namespace game
