/*
 * Steps a list of particles forward in time and draws each as a square coloured and sized by its
 * age. Simulate moves and prunes the living, then works out how many the rate owes and appends
 * them through Emit, which Play also uses for the burst. Play and Stop touch only the emission
 * state, so particles already out carry on after either.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/render/textured_quad.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace platform {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleEmitter::Start() {
  if (destroyAfter > 0.0f) GetRuntime().Destroy(&Owner(), destroyAfter);
  if (settings.playOnStart) Play();
}

void ParticleEmitter::Update() { Simulate(Time::DeltaTime()); }

void ParticleEmitter::Play() {
  emitting_ = true;
  playTime_ = 0.0f;
  rateCarry_ = 0.0f;
  Emit(settings.burstCount);
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Emit(int count) {
  const Vec2 origin = GetTransform().Position2D();
  const float baseAngle = GetTransform().AngleZ() + settings.directionDegrees;
  for (int i = 0; i < count; ++i) {
    // The cap is tested before the random draws, so dropped particles use up no random numbers.
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    Particle p;
    p.lifetime = Random::Range(settings.lifetimeMin, settings.lifetimeMax);
    const float speed = Random::Range(settings.speedMin, settings.speedMax);
    const float half = settings.spreadDegrees * 0.5f;
    // With direction 90, spread 360 and an unrotated object, half is 180 and the angle falls
    // between -90 and 270 degrees.
    const float angle = (baseAngle + Random::Range(-half, half)) * kDegToRad;
    p.position = origin;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float seconds) {
  if (seconds < 0.0f) seconds = 0.0f;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += settings.gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Pruning before emission frees room under maxParticles, and new particles start at age 0,
  // untouched by this step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  const float before = playTime_;
  playTime_ += seconds;
  // Only time inside the duration earns particles: a step from 0.9 to 1.2 with duration 1 and rate
  // 20 counts 0.1 s, so 2 are due.
  const float emitUntil = std::min(playTime_, settings.duration);
  if (emitUntil > before) {
    rateCarry_ += (emitUntil - before) * settings.ratePerSecond;
    const int due = static_cast<int>(std::floor(rateCarry_ + 1e-4f));  // float steps must not lose one
    // The carry may dip just below zero after the tolerance rounds up: 0.99995 emits one and
    // leaves -0.00005.
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
  }
  if (playTime_ >= settings.duration) {
    if (settings.loop) {
      Play();
    } else {
      emitting_ = false;
    }
  }
}

Color ParticleEmitter::ColorAt(const Particle& p) const {
  return Mix(settings.startColor, settings.endColor, std::clamp(p.LifeFraction(), 0.0f, 1.0f));
}

float ParticleEmitter::SizeAt(const Particle& p) const {
  const float t = std::clamp(p.LifeFraction(), 0.0f, 1.0f);
  return settings.startSize + (settings.endSize - settings.startSize) * t;
}

void ParticleEmitter::Draw(DrawContext& context, const CameraView& view) {
  const float z = GetTransform().Position().z;
  const TexturedArea area = AreaOf(settings.sprite.get(), nullptr);
  for (const Particle& p : particles_) {
    const float size = SizeAt(p);
    Affine2D quad;
    // The quad's origin is a corner, so half the size is taken off to centre the square on the
    // particle.
    quad.origin = p.position - Vec2{size, size} * 0.5f;
    quad.col0 = {size, 0};
    quad.col1 = {0, size};
    const Affine2D pixels = ProjectToPixels(quad, z, view);
    if (area.texture) {
      DrawTexturedRect(context, *area.texture, pixels, area.uv, ColorAt(p));
    } else {
      DrawFilledRect(context, pixels, ColorAt(p));
    }
  }
}

}  // namespace platform
