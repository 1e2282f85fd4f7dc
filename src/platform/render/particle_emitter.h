// ParticleEmitter: a small effect of square (or sprite) particles for blood, sparks,
// smoke and spawn flashes.
//
// When it starts playing it emits `burstCount` particles at once, then `ratePerSecond`
// for `duration` seconds (again and again when `loop`). Particles live in world space from
// where the emitter was when they left it; each gets a lifetime, a speed and a direction
// drawn from platform::Random (in that order, so the same seed gives the same effect),
// falls by `gravity`, and fades from startColor to endColor and from startSize to endSize
// over its life. Set `destroyAfter` to have the effect's object destroy itself that many
// seconds after it starts.
#pragma once

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

struct ParticleSettings {
  int burstCount = 10;            // particles at once when playing starts
  float ratePerSecond = 0.0f;     // particles per second while playing
  float duration = 1.0f;          // seconds of rate emission per play
  bool loop = false;              // start again after `duration`
  float lifetimeMin = 0.3f;       // seconds
  float lifetimeMax = 0.6f;
  float speedMin = 1.0f;          // world units per second
  float speedMax = 3.0f;
  float directionDegrees = 90.0f; // centre of the spray, relative to the object's z angle; 90 = up
  float spreadDegrees = 360.0f;   // full width of the spray cone
  Vec2 gravity{0.0f, 0.0f};       // world units per second squared, e.g. (0, -9.8) for blood
  Color startColor;               // colour at birth
  Color endColor{1, 1, 1, 0};     // colour at death (fades out by default)
  float startSize = 0.1f;         // world units, side of the square
  float endSize = 0.1f;
  int maxParticles = 256;         // further particles are dropped
  bool playOnStart = true;
  std::shared_ptr<Sprite> sprite; // optional picture; null draws filled squares
};

struct Particle {
  Vec2 position;      // world units
  Vec2 velocity;      // world units per second
  float age = 0.0f;   // seconds
  float lifetime = 1.0f;
  [[nodiscard]] float LifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleEmitter : public Renderer {
 public:
  ParticleEmitter() = default;
  explicit ParticleEmitter(ParticleSettings chosen) : settings(std::move(chosen)) {}

  ParticleSettings settings;
  float destroyAfter = 0.0f;  // seconds after start the object destroys itself; 0 keeps it

  void Start() override;
  void Update() override;

  // Starts a play: the burst, then rate emission for `duration`.
  void Play();
  // Ends emission; living particles finish their lives.
  void Stop();
  [[nodiscard]] bool IsEmitting() const { return emitting_; }
  // Emits `count` particles now.
  void Emit(int count);
  // Advances particles and emission by `seconds` (Update does this with the frame time).
  void Simulate(float seconds);
  [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
  [[nodiscard]] Color ColorAt(const Particle& p) const;
  [[nodiscard]] float SizeAt(const Particle& p) const;

  void Draw(DrawContext& context, const CameraView& view) override;

 private:
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float playTime_ = 0.0f;      // seconds into the current play
  float rateCarry_ = 0.0f;     // fraction of a particle owed by rate emission
};

}  // namespace platform
