// Particle emitters and the draw list the headless runtime keeps.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "support/runtime_fixture.h"

using platform::ParticleEmitter;
using platform::ParticleSettings;

namespace {

// Tests particle emitters by stepping them by hand, and the list of visible renderers that
// RenderService builds even when nothing is drawn. Burst makes an object with an emitter; a Step
// then lets the runtime start it, after which Simulate advances its particles by an exact time.
// Tests about removal use the runtime's own clock instead, and hold a Ref where they must ask
// whether something still exists.
class RenderParticles : public testing_support::RuntimeTest {
 protected:
  RenderParticles() : render_(platform::RenderService::Of(rt())) {}
  ParticleEmitter* Burst(const ParticleSettings& settings) {
    return rt().CreateObject("Sparks")->Add<ParticleEmitter>(settings);
  }
  platform::RenderService& render_;
};

TEST_F(RenderParticles, BurstLivesItsLifetimeAndFadesToEndColour) {
  ParticleSettings settings;
  settings.burstCount = 12;
  // Equal limits take the chance out of the lifetime, so the particles fade and die together.
  settings.lifetimeMin = settings.lifetimeMax = 0.5f;
  settings.startColor = {1, 1, 1, 1};
  settings.endColor = {1, 0, 0, 0};
  auto* emitter = Burst(settings);
  Step(1);
  ASSERT_EQ(emitter->Particles().size(), 12u);
  emitter->Simulate(0.25f);
  const platform::Color halfway = emitter->ColorAt(emitter->Particles().front());
  // 0.25 s is half of the 0.5 s lifetime, so alpha and green are halfway from 1 to 0. The
  // tolerance leaves room for the one frame already stepped, which is about 0.03 of the lifetime.
  EXPECT_NEAR(halfway.a, 0.5f, 0.05f);
  EXPECT_NEAR(halfway.g, 0.5f, 0.05f);
  // Brings the age to at least 0.55 s, past the lifetime.
  emitter->Simulate(0.3f);
  EXPECT_TRUE(emitter->Particles().empty());
}

TEST_F(RenderParticles, RateEmitsForTheDurationOnly) {
  ParticleSettings settings;
  settings.burstCount = 0;
  settings.ratePerSecond = 50.0f;
  settings.duration = 0.2f;
  // Nothing may die during the test, so the number of living particles equals the number emitted.
  settings.lifetimeMin = settings.lifetimeMax = 10.0f;
  auto* emitter = Burst(settings);
  Step(1);
  for (int i = 0; i < 50; ++i) emitter->Simulate(0.01f);
  // 50 per second for 0.2 s gives 10. The loop runs for 0.5 s, so emission that ignored the
  // duration would give about 25.
  EXPECT_EQ(emitter->Particles().size(), 10u);
  EXPECT_FALSE(emitter->IsEmitting());
}

TEST_F(RenderParticles, SameSeedGivesTheSameEffect) {
  ParticleSettings settings;
  settings.burstCount = 5;
  auto positionsAfterSeed = [&](std::uint64_t seed) {
    // The emitter draws from the shared generator, so the seed must be set before the object is
    // made and its first frame runs. Each call makes a new emitter, so no state carries over from
    // the last one.
    platform::Random::Seed(seed);
    auto* emitter = Burst(settings);
    Step(1);
    emitter->Simulate(0.1f);
    std::vector<platform::Vec2> out;
    for (const auto& p : emitter->Particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(positionsAfterSeed(99), positionsAfterSeed(99));
  EXPECT_NE(positionsAfterSeed(99), positionsAfterSeed(100));
}

TEST_F(RenderParticles, EffectObjectDestroysItselfAfterTheDelay) {
  auto* emitter = Burst({});
  emitter->destroyAfter = 0.5f;
  // The emitter is destroyed with its object, so its raw pointer may not be used afterwards; the
  // Ref turns false instead. It must hold at 0.4 s and be empty by 0.6 s, either side of the delay
  // of 0.5.
  platform::Ref<platform::Object> effect(&emitter->Owner());
  StepSeconds(0.4f);
  EXPECT_TRUE(effect);
  StepSeconds(0.2f);
  EXPECT_FALSE(effect);
}

// An effect that removes itself later (a burst that lives a second) is shown all that
// time; only an object whose destroy has come is left out.
TEST_F(RenderParticles, AnEffectDueToGoLaterIsShownUntilItsTime) {
  auto* emitter = Burst({});
  emitter->destroyAfter = 0.5f;
  platform::Object* timed = rt().CreateObject("Timed");
  auto* picture = timed->Add<platform::SpriteRenderer>();
  rt().Destroy(timed, 0.3f);
  Step();
  EXPECT_EQ(render_.VisibleRenderers(), (std::vector<platform::Renderer*>{emitter, picture}));
  // With the frame before it this is about 0.37 s: past the picture's 0.3, short of the emitter's
  // 0.5.
  StepSeconds(0.35f);
  EXPECT_EQ(render_.VisibleRenderers(), (std::vector<platform::Renderer*>{emitter}));
  // No frame is stepped before the next check, so the list must already leave out an object that
  // is only marked for destruction.
  rt().Destroy(&emitter->Owner());
  EXPECT_TRUE(render_.VisibleRenderers().empty()) << "destroyed this frame: gone from the next drawing";
}

TEST_F(RenderParticles, HeadlessKeepsWhatIsShownInDrawingOrder) {
  auto* back = rt().CreateObject("Back")->Add<platform::SpriteRenderer>();
  auto* line = rt().CreateObject("Line")->Add<platform::LineRenderer>();
  auto* front = rt().CreateObject("Front")->Add<platform::SpriteRenderer>();
  // The line keeps its default sorting; back goes under it by order and front over it by layer.
  back->sortingOrder = -5;
  front->sortingLayer = 1;
  EXPECT_EQ(render_.VisibleRenderers(), (std::vector<platform::Renderer*>{back, line, front}));
  // Two ways to hide a renderer: switching off the component, or deactivating the object that
  // holds it.
  line->SetEnabled(false);
  front->Owner().SetActive(false);
  EXPECT_EQ(render_.VisibleRenderers(), (std::vector<platform::Renderer*>{back}));
  line->SetEnabled(true);
  rt().Destroy(&back->Owner());
  Step(1);
  // The front object is still inactive, so only the line, enabled again, remains.
  EXPECT_EQ(render_.VisibleRenderers(), (std::vector<platform::Renderer*>{line}));
  EXPECT_EQ(render_.FramesDrawn(), 0) << "headless draws nothing";
}

TEST_F(RenderParticles, AnObjectWithATimedRemovalStaysShownUntilItGoes) {
  auto* shot = rt().CreateObject("Shot")->Add<platform::SpriteRenderer>();
  rt().Destroy(&shot->Owner(), 0.5f);
  Step(1);
  EXPECT_EQ(render_.VisibleRenderers(), (std::vector<platform::Renderer*>{shot}));
  // Taken while the component is alive, to show later that it was destroyed along with its object
  // and not merely dropped from the list.
  const platform::Ref<platform::SpriteRenderer> kept(shot);
  StepSeconds(0.6f);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(render_.VisibleRenderers().empty());
}

}  // namespace
