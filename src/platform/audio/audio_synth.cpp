#include "platform/audio/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

constexpr float kTwoPi = 6.2831853f;

// The synth's own noise source, so making sounds never moves the game's random numbers.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// One voice of a sound: a tone sweeping from `startHz` to `endHz` mixed with filtered
// noise, under an attack-then-exponential-decay envelope.
struct Voice {
  float seconds = 0.1f;     // length
  float startHz = 440.0f;   // tone pitch at the start
  float endHz = 440.0f;     // and at the end
  float tone = 1.0f;        // tone loudness 0..1
  float noise = 0.0f;       // noise loudness 0..1
  float noiseLowpass = 1.0f;// 0..1: 1 keeps all the hiss, small values keep only rumble
  float attack = 0.002f;    // seconds to full loudness
  float decay = 0.05f;      // seconds for the envelope to fall to 1/e
  float delay = 0.0f;       // seconds of silence before it starts
};

void Render(std::vector<float>& out, const Voice& v, std::uint32_t seed, float gain = 1.0f) {
  Noise noise(seed);
  const int start = static_cast<int>(v.delay * AudioClip::kSampleRate);
  const int count = static_cast<int>(v.seconds * AudioClip::kSampleRate);
  if (out.size() < static_cast<std::size_t>(start + count)) out.resize(static_cast<std::size_t>(start + count), 0.0f);
  float phase = 0.0f, filtered = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / AudioClip::kSampleRate;
    const float along = static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
    const float hz = v.startHz * std::pow(v.endHz / v.startHz, along);
    phase += kTwoPi * hz / AudioClip::kSampleRate;
    filtered += v.noiseLowpass * (noise.Next() - filtered);
    const float envelope = std::min(1.0f, t / std::max(v.attack, 1e-4f)) * std::exp(-t / v.decay);
    // Fade the last 5 ms so no sound ends in a click.
    const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.005f * AudioClip::kSampleRate));
    const float sample = (v.tone * std::sin(phase) + v.noise * filtered) * envelope * tail * gain;
    out[static_cast<std::size_t>(start + i)] += sample;
  }
}

std::shared_ptr<AudioClip> Make(const char* name, std::initializer_list<Voice> voices, std::uint32_t seed,
                                float peak = 0.8f) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  std::uint32_t s = seed;
  for (const Voice& v : voices) Render(clip->samples, v, s++);
  float loudest = 0.0f;
  for (float x : clip->samples) loudest = std::max(loudest, std::fabs(x));
  if (loudest > 0.0f) {
    for (float& x : clip->samples) x *= peak / loudest;
  }
  return clip;
}

}  // namespace

std::vector<std::shared_ptr<AudioClip>> SynthesizeGameClips() {
  std::vector<std::shared_ptr<AudioClip>> clips;
  //                     seconds startHz endHz tone noise lowpass attack decay delay
  clips.push_back(Make("click", {{0.04f, 2200, 1800, 0.6f, 0.4f, 0.8f, 0.001f, 0.008f}}, 1, 0.6f));
  clips.push_back(Make("battle", {{0.15f, 440, 440, 1, 0, 1, 0.005f, 0.1f},
                                  {0.3f, 660, 660, 1, 0, 1, 0.005f, 0.15f, 0.12f}}, 2));
  clips.push_back(Make("drop", {{0.12f, 220, 90, 1, 0.2f, 0.1f, 0.002f, 0.04f}}, 3));
  clips.push_back(Make("pickup", {{0.1f, 900, 1500, 1, 0, 1, 0.002f, 0.05f}}, 4, 0.6f));
  clips.push_back(Make("hit", {{0.12f, 160, 70, 0.8f, 0.6f, 0.3f, 0.001f, 0.03f}}, 5));
  clips.push_back(Make("hit_metal", {{0.25f, 1250, 1180, 0.7f, 0.3f, 0.6f, 0.001f, 0.06f},
                                     {0.25f, 1870, 1800, 0.4f, 0, 1, 0.001f, 0.04f}}, 6));
  clips.push_back(Make("hit_wood", {{0.1f, 520, 380, 0.9f, 0.3f, 0.5f, 0.001f, 0.02f}}, 7));
  clips.push_back(Make("thud", {{0.2f, 90, 45, 1, 0.4f, 0.05f, 0.002f, 0.05f}}, 8));
  clips.push_back(Make("thud_metal", {{0.3f, 140, 60, 0.8f, 0.3f, 0.2f, 0.002f, 0.06f},
                                      {0.2f, 900, 850, 0.3f, 0, 1, 0.001f, 0.05f}}, 9));
  clips.push_back(Make("thud_wood", {{0.15f, 260, 150, 0.9f, 0.3f, 0.2f, 0.002f, 0.035f}}, 10));
  clips.push_back(Make("step", {{0.08f, 120, 80, 0.5f, 0.6f, 0.15f, 0.003f, 0.02f}}, 11, 0.5f));
  clips.push_back(Make("walk", {{0.08f, 120, 80, 0.5f, 0.6f, 0.15f, 0.003f, 0.02f},
                                {0.08f, 110, 75, 0.5f, 0.6f, 0.15f, 0.003f, 0.02f, 0.25f},
                                {0.25f, 100, 100, 0, 0, 1, 0.001f, 0.001f, 0.25f}}, 12, 0.5f));
  // The android's steps clank (a thump under a short high ping); the bamboo's knock hollow.
  clips.push_back(Make("walk_metal", {{0.08f, 140, 90, 0.5f, 0.5f, 0.2f, 0.002f, 0.02f},
                                      {0.06f, 1400, 1350, 0.25f, 0, 1, 0.001f, 0.012f},
                                      {0.08f, 130, 85, 0.5f, 0.5f, 0.2f, 0.002f, 0.02f, 0.25f},
                                      {0.06f, 1300, 1250, 0.25f, 0, 1, 0.001f, 0.012f, 0.25f},
                                      {0.25f, 100, 100, 0, 0, 1, 0.001f, 0.001f, 0.25f}}, 16, 0.5f));
  clips.push_back(Make("walk_wood", {{0.07f, 420, 320, 0.8f, 0.25f, 0.4f, 0.001f, 0.015f},
                                     {0.07f, 390, 300, 0.8f, 0.25f, 0.4f, 0.001f, 0.015f, 0.25f},
                                     {0.25f, 100, 100, 0, 0, 1, 0.001f, 0.001f, 0.25f}}, 17, 0.5f));
  clips.push_back(Make("shot", {{0.25f, 300, 60, 0.4f, 1, 0.9f, 0.0005f, 0.04f}}, 13));
  clips.push_back(Make("blast", {{0.9f, 80, 30, 0.5f, 1, 0.08f, 0.005f, 0.25f},
                                 {0.3f, 200, 60, 0, 1, 0.6f, 0.001f, 0.06f}}, 14, 0.9f));
  // The guns: a heavy double crack, a looping rattle of five shots in 0.5 s (played on a
  // looping source for the length of a burst), a hissing roar, a whooshing launch, a
  // falling wail and a crackling zap.
  clips.push_back(Make("shotgun", {{0.4f, 220, 50, 0.5f, 1, 0.7f, 0.0005f, 0.08f},
                                   {0.25f, 120, 40, 0.3f, 1, 0.2f, 0.002f, 0.05f, 0.02f}}, 18));
  clips.push_back(Make("burst", {{0.08f, 320, 90, 0.4f, 1, 0.9f, 0.0005f, 0.02f},
                                 {0.08f, 310, 90, 0.4f, 1, 0.9f, 0.0005f, 0.02f, 0.1f},
                                 {0.08f, 330, 90, 0.4f, 1, 0.9f, 0.0005f, 0.02f, 0.2f},
                                 {0.08f, 300, 90, 0.4f, 1, 0.9f, 0.0005f, 0.02f, 0.3f},
                                 {0.08f, 320, 90, 0.4f, 1, 0.9f, 0.0005f, 0.02f, 0.4f},
                                 {0.02f, 100, 100, 0, 0, 1, 0.001f, 0.001f, 0.48f}}, 19, 0.7f));
  clips.push_back(Make("flame", {{0.9f, 90, 70, 0.1f, 1, 0.12f, 0.08f, 0.5f},
                                 {0.9f, 400, 300, 0, 0.5f, 0.6f, 0.1f, 0.4f}}, 20, 0.6f));
  clips.push_back(Make("rocket", {{0.7f, 180, 600, 0.2f, 1, 0.35f, 0.01f, 0.25f},
                                  {0.15f, 90, 40, 0.6f, 0.6f, 0.1f, 0.001f, 0.05f}}, 21));
  clips.push_back(Make("sonic", {{0.6f, 1600, 180, 1, 0.1f, 1, 0.005f, 0.25f},
                                 {0.6f, 1650, 190, 0.6f, 0, 1, 0.005f, 0.25f}}, 22, 0.6f));
  clips.push_back(Make("tesla", {{0.35f, 60, 60, 0.5f, 1, 1, 0.001f, 0.15f},
                                 {0.3f, 2400, 900, 0.3f, 0.6f, 0.9f, 0.001f, 0.08f, 0.03f}}, 23, 0.6f));
  // The bows' plucked string, the bazooka's rushing launch and the staff's bright chime.
  clips.push_back(Make("twang", {{0.35f, 220, 160, 1, 0.15f, 0.5f, 0.001f, 0.09f},
                                 {0.2f, 440, 330, 0.4f, 0, 1, 0.001f, 0.05f}}, 24, 0.6f));
  clips.push_back(Make("whoosh", {{0.8f, 120, 420, 0.1f, 1, 0.3f, 0.05f, 0.35f},
                                  {0.2f, 80, 40, 0.5f, 0.5f, 0.1f, 0.001f, 0.06f}}, 25, 0.7f));
  clips.push_back(Make("chime", {{0.7f, 1320, 1320, 1, 0, 1, 0.002f, 0.25f},
                                 {0.7f, 1980, 1980, 0.6f, 0, 1, 0.002f, 0.2f, 0.06f},
                                 {0.6f, 2640, 2640, 0.4f, 0, 1, 0.002f, 0.15f, 0.12f}}, 26, 0.5f));
  clips.push_back(Make("swish", {{0.22f, 300, 900, 0, 1, 0.25f, 0.08f, 0.06f}}, 15, 0.5f));
  // The throwables and the dual guns: an airy whoosh, a light snapping pistol shot and a
  // quick looping rattle of six shots in 0.42 s (played on a looping source for a burst).
  clips.push_back(Make("throw", {{0.3f, 200, 500, 0, 1, 0.15f, 0.06f, 0.1f}}, 24, 0.55f));
  clips.push_back(Make("pistol", {{0.18f, 520, 110, 0.35f, 1, 0.95f, 0.0005f, 0.03f}}, 25, 0.8f));
  clips.push_back(Make("mgburst", {{0.06f, 360, 100, 0.35f, 1, 0.95f, 0.0005f, 0.015f},
                                   {0.06f, 340, 100, 0.35f, 1, 0.95f, 0.0005f, 0.015f, 0.07f},
                                   {0.06f, 370, 100, 0.35f, 1, 0.95f, 0.0005f, 0.015f, 0.14f},
                                   {0.06f, 350, 100, 0.35f, 1, 0.95f, 0.0005f, 0.015f, 0.21f},
                                   {0.06f, 365, 100, 0.35f, 1, 0.95f, 0.0005f, 0.015f, 0.28f},
                                   {0.06f, 345, 100, 0.35f, 1, 0.95f, 0.0005f, 0.015f, 0.35f},
                                   {0.01f, 100, 100, 0, 0, 1, 0.001f, 0.001f, 0.41f}}, 26, 0.65f));
  // The war machines: an engine's growl rolling off, and a tank gun's deep boom.
  clips.push_back(Make("drive", {{0.8f, 55, 70, 0.5f, 0.6f, 0.05f, 0.05f, 0.4f},
                                 {0.8f, 110, 120, 0.2f, 0, 1, 0.05f, 0.4f}}, 27, 0.6f));
  clips.push_back(Make("tank_shot", {{0.7f, 120, 35, 0.6f, 1, 0.15f, 0.001f, 0.2f},
                                     {0.15f, 600, 200, 0.3f, 1, 0.8f, 0.0005f, 0.03f}}, 28, 0.9f));
  // The clamp trap: a steel snap with a short ring.
  clips.push_back(Make("clamp", {{0.05f, 1800, 900, 0.2f, 1, 0.7f, 0.0005f, 0.02f},
                                 {0.2f, 2400, 2300, 0.3f, 0, 1, 0.001f, 0.15f}}, 29, 0.7f));
  // The drone's zap: a mains buzz under two crackles.
  clips.push_back(Make("zap", {{0.35f, 100, 100, 0.5f, 0.8f, 0.9f, 0.002f, 0.12f},
                               {0.12f, 3200, 1400, 0.25f, 0.7f, 1, 0.0005f, 0.03f, 0.02f},
                               {0.12f, 2800, 1200, 0.25f, 0.7f, 1, 0.0005f, 0.03f, 0.16f}}, 30, 0.6f));
  // The walk loops are 0.5 s long: a silent last voice pads each to two steps' length.
  return clips;
}

}  // namespace platform
