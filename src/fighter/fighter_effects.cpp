/*
 * Turns particle recipes into named spawnable templates. RegisterFighterEffects pairs each effect
 * name with a settings function, and RegisterEffect wraps that pair in a builder. The builder
 * calls the function again for each effect object, so no settings are shared between spawned
 * effects. Removing an effect is left to whoever spawned it.
 */
#include "fighter/fighter_effects.h"

#include "platform/render/particle_emitter.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Color;
using platform::ParticleSettings;

constexpr int kEffectSortingOrder = 50;  // over every fighter part

ParticleSettings HitSparks() {
  ParticleSettings s;
  s.burstCount = 12;
  s.lifetimeMin = 0.15f;
  s.lifetimeMax = 0.35f;
  s.speedMin = 2.0f;
  s.speedMax = 5.0f;
  s.startColor = Color::FromBytes(255, 240, 200);
  // The fourth byte is alpha: sparks fade out as they shrink from 0.18 to 0.06.
  s.endColor = Color::FromBytes(120, 0, 0, 0);
  s.startSize = 0.18f;
  s.endSize = 0.06f;
  return s;
}

ParticleSettings BloodDrip() {
  ParticleSettings s;
  s.burstCount = 10;
  // Added to the opening burst of 10: 8 a second over the 3-second duration gives 24 more drops.
  s.ratePerSecond = 8.0f;
  s.duration = 3.0f;
  s.lifetimeMin = 0.4f;
  s.lifetimeMax = 0.8f;
  s.speedMin = 0.5f;
  s.speedMax = 2.0f;
  s.directionDegrees = 90.0f;
  s.spreadDegrees = 120.0f;
  s.gravity = {0.0f, -20.0f};
  s.startColor = Color::FromBytes(170, 0, 0);
  s.endColor = Color::FromBytes(90, 0, 0, 0);
  s.startSize = 0.16f;
  s.endSize = 0.1f;
  return s;
}

ParticleSettings Splash(Color colour) {
  ParticleSettings s;
  s.burstCount = 16;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.7f;
  s.speedMin = 1.5f;
  s.speedMax = 4.0f;
  s.gravity = {0.0f, -20.0f};
  s.startColor = colour;
  // Keeps the start colour and drops only alpha to 0, so green sap fades as green instead of
  // darkening.
  s.endColor = Color{colour.r, colour.g, colour.b, 0.0f};
  s.startSize = 0.2f;
  s.endSize = 0.08f;
  return s;
}

ParticleSettings SideSwapFlash() {
  ParticleSettings s;
  s.burstCount = 40;
  s.lifetimeMin = 0.4f;
  s.lifetimeMax = 0.9f;
  s.speedMin = 2.0f;
  s.speedMax = 6.0f;
  s.startColor = Color::FromBytes(255, 255, 180);
  s.endColor = Color::FromBytes(180, 120, 255, 0);
  s.startSize = 0.3f;
  s.endSize = 0.05f;
  return s;
}

// The builder keeps the `name` pointer, not a copy of its text, so pass a string that outlives the
// runtime, such as the header's literals.
void RegisterEffect(platform::Runtime& runtime, const char* name, ParticleSettings (*settings)()) {
  runtime.RegisterTemplate(name, [name, settings](platform::Runtime& rt, const platform::Spawn&) {
    platform::Object* effect = rt.CreateObject(name);
    effect->Add<platform::ParticleEmitter>(settings())->sortingOrder = kEffectSortingOrder;
    return effect;
  });
}

}  // namespace

void RegisterFighterEffects(platform::Runtime& runtime) {
  RegisterEffect(runtime, kEffectHit, HitSparks);
  RegisterEffect(runtime, kEffectBleed, BloodDrip);
  // Splash needs a colour but RegisterEffect takes a function without arguments, so the lambda
  // fixes the colour inside. It must capture nothing, or it would not convert to the plain
  // function pointer.
  RegisterEffect(runtime, kEffectBamboLeft, [] { return Splash(Color::FromBytes(110, 200, 60)); });
  RegisterEffect(runtime, kEffectBamboRight, [] { return Splash(Color::FromBytes(210, 30, 30)); });
  RegisterEffect(runtime, kEffectSideSwap, SideSwapFlash);
}

}  // namespace game
