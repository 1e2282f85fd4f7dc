// Audio: sources keep their state and durations without a sound device.
#include <gtest/gtest.h>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {

// Drives one AudioSource with silent clips and the fixture's stepped time, so playing state is
// judged by elapsed seconds and not by anything heard. The constructor adds the audio service
// before it makes the source, and the playback tests share that source through source_. The clip
// library and the vibration call are checked here too, without it.
class AudioTest : public testing_support::RuntimeTest {
 protected:
  AudioTest() {
    rt().AddService<AudioService>(false);
    source_ = rt().CreateObject("Speaker")->Add<AudioSource>();
  }
  // A silent clip of `seconds`.
  static std::shared_ptr<AudioClip> ClipOf(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    // Length comes from the sample count alone: 0.2 s gives 0.2 * kSampleRate zeros, and the cast
    // drops a part sample.
    clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.0f);
    return clip;
  }
  AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, GameClipsAreSynthesisedByName) {
  for (const char* name : {"click", "hit", "thud", "step", "shot", "blast", "swish", "walk", "battle", "drop"}) {
    const auto clip = AudioLibrary::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->Duration(), 0.01) << name;
    EXPECT_LT(clip->Duration(), 2.0) << name;
  }
  EXPECT_EQ(AudioLibrary::Get("no-such-sound"), nullptr);
}

TEST_F(AudioTest, OverlappingOneShotsPlayUntilTheLastEnds) {
  source_->PlayOneShot(ClipOf(0.2));
  StepSeconds(0.1f);
  source_->PlayOneShot(ClipOf(0.2));
  StepSeconds(0.15f);  // the first is over, the second still sounds
  EXPECT_TRUE(source_->IsPlaying());
  // Now 0.35 s in, past the second clip's end at 0.3 s.
  StepSeconds(0.1f);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, StopCutsEverySound) {
  source_->clip = ClipOf(0.5);
  source_->loop = true;
  source_->Play();
  source_->PlayOneShot(ClipOf(1.0), 0.5f);
  StepSeconds(2.0f);
  EXPECT_TRUE(source_->IsPlaying());  // the loop goes on
  source_->Stop();
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, MuteAndVolumeKeepPlayingState) {
  source_->clip = ClipOf(0.3);
  source_->SetMute(true);
  // Above the range on purpose: it reads back as 1.0.
  source_->SetVolume(3.0f);
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_TRUE(source_->Mute());
  EXPECT_EQ(source_->Volume(), 1.0f);
  // A muted clip still uses up its time, so 0.4 s takes it past its 0.3 s end.
  StepSeconds(0.4f);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, DeactivatingTheObjectStopsIt) {
  source_->PlayOneShot(ClipOf(1.0));
  // No step follows, so the source must read as stopped as soon as SetActive returns.
  source_->Owner().SetActive(false);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, VibrateCountsAndLogs) {
  auto& device = rt().AddService<DeviceService>();
  Device::Vibrate(6);
  EXPECT_EQ(device.VibrationCount(), 1);
  EXPECT_EQ(device.LastVibrationMs(), 6);
}

}  // namespace
