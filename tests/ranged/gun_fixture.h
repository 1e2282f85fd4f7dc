// A gun and its shots for the ranged tests: the engine and the game registered, probe shot
// templates that remember when each was made, and a gun built in the test of any kind on
// any layer, stepped at a fixed 0.01 s frame so timelines read to the hundredth.
#pragma once

#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/layers.h"
#include "equipment/ranged_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/gun2d.h"
#include "support/runtime_fixture.h"

namespace ranged_test {

inline constexpr const char* kProbeLeft = "ProbeShot_L";
inline constexpr const char* kProbeRight = "ProbeShot_R";

struct Shot {
  platform::Ref<platform::Object> object;
  double at = 0;      // game seconds when it was made
  bool left = false;  // the Left template
};

class GunTest : public testing_support::RuntimeTest {
 protected:
  static constexpr float kTick = 0.01f;

  GunTest() {
    InstallEngine();
    game::RegisterGame(rt());
    for (bool left : {true, false}) {
      rt().RegisterTemplate(left ? kProbeLeft : kProbeRight, [this, left](platform::Runtime& r, const platform::Spawn&) {
        platform::Object* shot = r.CreateObject(left ? kProbeLeft : kProbeRight);
        shot->Add<platform::RigidBody>()->SetGravityScale(0.0f);
        shots.push_back({platform::Ref<platform::Object>(shot), r.GetClock().time, left});
        return shot;
      });
    }
  }

  // A gun of `kind` on `layer` (a held-weapon layer gives it a side), floating still, with one
  // spawn point at (1, 0) or, for the shotguns, five turned 0, 4, -4, 8, -8 degrees; a muzzle
  // effect, an in-hand sprite and a looping attack sound when asked.
  game::Gun2D& MakeGun(game::ItemTypeRanged kind, int layer, float time = 1.0f, int limit = 0) {
    platform::Object* obj = rt().CreateObject("TestGun");
    obj->SetLayer(layer);
    auto* body = obj->Add<platform::RigidBody>();
    body->SetGravityScale(0.0f);
    auto* item = obj->Add<game::RangedManager>();
    item->itemTypeRanged = kind;
    item->direction = 1;
    auto* gun = obj->Add<game::Gun2D>();
    gun->rb = body;
    gun->RangGun = item;
    gun->time = time;
    gun->limit = limit;
    gun->bulletObj_L = game::TemplateRef(kProbeLeft);
    gun->bulletObj_R = game::TemplateRef(kProbeRight);
    game::Gun2D::ObjectRef* points[] = {&gun->bulletSpawnPoint, &gun->bulletSpawnPoint1, &gun->bulletSpawnPoint2,
                                        &gun->bulletSpawnPoint3, &gun->bulletSpawnPoint4};
    const float turns[] = {0, 4, -4, 8, -8};
    for (int i = 0; i < 5; ++i) {
      platform::Object* point = rt().CreateObject("SpawnPoint", obj);
      point->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
      point->GetTransform().SetLocalEuler({0.0f, 0.0f, turns[i]});
      *points[i] = point;
    }
    return *gun;
  }
  void AddEffect(game::Gun2D& gun) {
    platform::Object* flash = rt().CreateObject("Flash", &gun.Owner());
    flash->SetActive(false);
    gun.effect = flash;
  }
  void AddNinja(game::Gun2D& gun) { gun.ninja = gun.Owner().Add<platform::SpriteRenderer>(); }
  platform::AudioSource& AddSound(game::Gun2D& gun, bool loop) {
    auto* audio = gun.Owner().Add<platform::AudioSource>();
    audio->clip = platform::AudioLibrary::Get(loop ? "burst" : "shot");
    audio->loop = loop;
    gun.audio = audio;
    return *audio;
  }

  double Now() { return rt().GetClock().time; }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }
  // Runs until game time `seconds` (from the runtime's start).
  void RunTo(double seconds) {
    while (Now() < seconds - 1e-6) Tick();
  }
  // The launch times of the shots so far, each volley counted once.
  std::vector<double> Volleys() const {
    std::vector<double> times;
    for (const Shot& s : shots) {
      if (times.empty() || s.at - times.back() > 1e-6) times.push_back(s.at);
    }
    return times;
  }

  std::vector<Shot> shots;
};

}  // namespace ranged_test
