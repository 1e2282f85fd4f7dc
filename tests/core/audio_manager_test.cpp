// AudioManager: the configured service, the effect pool (first idle source, dropped when
// all are busy), the shared walking, drop and hit sources, the sound switch read at every
// call, a bare instance that does nothing, CheckSound and the vibrator.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/check_sound.h"
#include "core/game_data.h"
#include "core/vibration.h"
#include "platform/device/device.h"
#include "support/runtime_fixture.h"

namespace {

using game::AudioManager;
using game::GameData;
using platform::AudioClip;
using platform::AudioSource;

// A silent clip of `seconds`.
std::shared_ptr<AudioClip> ClipOf(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  // The sample count is seconds times kSampleRate, cut to a whole number. Only the length matters
  // to these tests, because it decides how long a source counts as playing.
  clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.0f);
  return clip;
}

class AudioManagerTest : public testing_support::RuntimeTest {
 protected:
  // The order matters: CreateAudioManager must run before Instance() is asked, since a first
  // request without the scene's service makes a bare manager, and these tests need one with its
  // sources and clips.
  AudioManagerTest() {
    InstallEngine();
    game::CreateAudioManager(rt());
    audio_ = &AudioManager::Instance();
    device_ = rt().GetService<platform::DeviceService>();
  }
  // Replaces the pool with `count` fresh sources at volume 0.3.
  std::vector<AudioSource*> MakePool(int count) {
    std::vector<AudioSource*> pool;
    // Clearing only makes the manager forget its earlier sources; the objects that carry them stay
    // in the runtime. The returned pointers follow the order of listFxSound, so pool[0] is the
    // first source the manager tries.
    audio_->listFxSound.clear();
    for (int i = 0; i < count; ++i) {
      auto* source = rt().CreateObject("Pool" + std::to_string(i))->Add<AudioSource>();
      // 0.3 differs from the volumes the calls set (1.0 for an effect, 0.4 for walking, 0.6 for a
      // drop), so a source that still reads 0.3 has had no volume set by them.
      source->SetVolume(0.3f);
      audio_->listFxSound.emplace_back(source);
      pool.push_back(source);
    }
    return pool;
  }

  AudioManager* audio_ = nullptr;
  platform::DeviceService* device_ = nullptr;
};

TEST_F(AudioManagerTest, TheScenesServiceHasItsSourcesAndThirteenDistinctClips) {
  EXPECT_EQ(audio_->Owner().Name(), "AudioManager");
  // The list holds addresses of the manager's references, so *source asks whether the reference is
  // bound, not whether the address is null.
  for (const auto* source : {&audio_->audioRagdoll, &audio_->audioAndroid, &audio_->audioBambo, &audio_->wRagdoll,
                             &audio_->wAndroid, &audio_->wBambo, &audio_->hRagdoll, &audio_->hAndroid,
                             &audio_->hBambo}) {
    EXPECT_TRUE(*source);
  }
  EXPECT_EQ(audio_->listFxSound.size(), static_cast<std::size_t>(game::kFxPoolSize));
  // A name shared by two clips collapses into one entry, so the set reaches 13 only if all the
  // names differ.
  std::set<std::string> names;
  for (const auto* clip : {&audio_->pressBattle, &audio_->dropCharacterItem, &audio_->itemUser, &audio_->keyButton,
                           &audio_->dropPeople, &audio_->dropAndroid, &audio_->dropBambo, &audio_->walkRagdoll,
                           &audio_->walkBambo, &audio_->walkAndroid, &audio_->hitRagdoll, &audio_->hitBambo,
                           &audio_->hitAndroid}) {
    ASSERT_TRUE(*clip);
    EXPECT_GT((*clip)->Duration(), 0.02);
    names.insert((*clip)->name);
  }
  EXPECT_EQ(names.size(), 13u) << "every clip its own sound";
}

// The pool: which source takes the effect, given which ones are busy.
TEST_F(AudioManagerTest, EffectGoesToTheFirstIdlePoolSourceOrIsDropped) {
  struct Case {
    std::vector<bool> busy;
    int chosen;  // -1: dropped
  };
  const Case cases[] = {
      {{false, false, false}, 0}, {{true, false, false}, 1}, {{true, true, false}, 2},
      {{false, true, true}, 0},   {{true, true, true}, -1},
  };
  for (const Case& c : cases) {
    // A new pool for each case keeps the five-second clips of the case before from making these
    // sources busy.
    auto pool = MakePool(3);
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (c.busy[i]) pool[i]->PlayOneShot(ClipOf(5.0));
    }
    audio_->PlaySoundFX(ClipOf(0.2));
    for (int i = 0; i < 3; ++i) {
      // In the dropped case chosen is -1, which no index matches, so all three sources must keep
      // volume 0.3 and stay busy. With {true, true, false} only source 2 may turn to 1.0.
      const bool chosen = i == c.chosen;
      EXPECT_EQ(pool[static_cast<std::size_t>(i)]->Volume(), chosen ? 1.0f : 0.3f) << "source " << i;
      EXPECT_EQ(pool[static_cast<std::size_t>(i)]->IsPlaying(), chosen || c.busy[static_cast<std::size_t>(i)]);
      EXPECT_EQ(pool[static_cast<std::size_t>(i)]->clip, nullptr) << "the source's own clip is not changed";
    }
  }
}

TEST_F(AudioManagerTest, AFreedSourceIsUsedAgainFromTheStartOfThePool) {
  auto pool = MakePool(3);
  // The short clip lands on pool[0] and the two long ones on pool[1] and pool[2], so 0.2 seconds
  // later only pool[0] is idle again.
  audio_->PlaySoundFX(ClipOf(0.1));
  audio_->PlaySoundFX(ClipOf(1.0));
  audio_->PlaySoundFX(ClipOf(1.0));
  for (AudioSource* s : pool) ASSERT_TRUE(s->IsPlaying());
  // Each accepted effect has raised its source to 1.0. Putting the volumes back to 0.3 is what
  // makes the dropped fourth effect visible, because all three sources are playing either way.
  for (AudioSource* s : pool) s->SetVolume(0.3f);
  audio_->PlaySoundFX(ClipOf(1.0));  // all busy: dropped
  for (AudioSource* s : pool) EXPECT_EQ(s->Volume(), 0.3f);
  StepSeconds(0.2f);  // the first one ends
  ASSERT_FALSE(pool[0]->IsPlaying());
  audio_->PlaySoundFX(ClipOf(1.0));
  EXPECT_TRUE(pool[0]->IsPlaying());
  EXPECT_EQ(pool[0]->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, MissingClipsAndEmptyPoolEntriesDoNothing) {
  auto pool = MakePool(2);
  audio_->PlaySoundFX(nullptr);
  EXPECT_FALSE(pool[0]->IsPlaying());
  // The Step lets the destruction finish before the next effect. After it pool[0] points at a
  // source that is gone, so only pool[1] may be read.
  rt().Destroy(&pool[0]->Owner());
  Step();
  audio_->PlaySoundFX(ClipOf(0.5));  // the destroyed entry is skipped
  EXPECT_TRUE(pool[1]->IsPlaying());
}

// Every call with sound off: nothing is heard and the shared source is left stopped and muted.
TEST_F(AudioManagerTest, SoundOffTable) {
  struct Case {
    const char* call;
    bool soundOn;
    bool playing;  // the source the call names (the first pool source for PlaySoundFX)
    bool muted;
    float volume;
    int vibrations;
  };
  // PlaySoundFX with sound off leaves its source unmuted, while PlayWalk and Drop mute theirs.
  // "PlayWalk off" expects the same result under both settings, as stopping does not depend on the
  // switch.
  const Case cases[] = {
      {"PlaySoundFX", false, false, false, 0.3f, 0}, {"PlaySoundFX", true, true, false, 1.0f, 0},
      {"PlayWalk on", false, false, true, 0.3f, 0},  {"PlayWalk on", true, true, false, 0.4f, 0},
      {"PlayWalk off", false, false, true, 0.3f, 0}, {"PlayWalk off", true, false, true, 0.3f, 0},
      {"Drop", false, false, true, 0.3f, 0},         {"Drop", true, true, false, 0.6f, 0},
      {"Vib", false, false, false, 0.3f, 0},         {"Vib", true, false, false, 0.3f, 1},
  };
  for (const Case& c : cases) {
    GameData::SetSound(c.soundOn);
    // The vector is a temporary, but the source belongs to a runtime object, so the pointer
    // outlives it.
    AudioSource* pooled = MakePool(1)[0];
    auto* shared = rt().CreateObject("Shared")->Add<AudioSource>();
    shared->SetVolume(0.3f);
    // Without a sound already running, an expected "not playing" would also hold for a call that
    // did nothing. Here it proves that the call stopped the source.
    shared->PlayOneShot(ClipOf(5.0));  // something already sounding there
    // The device's count keeps growing across the cases, so each case compares the difference.
    const int vibrationsBefore = device_->VibrationCount();
    const std::string call = c.call;
    AudioSource* named = call == "PlaySoundFX" ? pooled : shared;
    if (call == "PlaySoundFX") audio_->PlaySoundFX(audio_->keyButton);
    if (call == "PlayWalk on") audio_->PlayWalk(shared, audio_->walkRagdoll, true);
    if (call == "PlayWalk off") audio_->PlayWalk(shared, audio_->walkRagdoll, false);
    if (call == "Drop") audio_->PlaySound_Drop(shared, audio_->hitAndroid);
    if (call == "Vib") {
      audio_->Vib();
      // Vib works on no source, and the shared one is still playing its five-second clip. The
      // pooled source is idle at 0.3, which is what both Vib rows expect.
      named = pooled;
    }
    const std::string what = call + (c.soundOn ? " with sound on" : " with sound off");
    EXPECT_EQ(named->IsPlaying(), c.playing) << what;
    EXPECT_EQ(named->Mute(), c.muted) << what;
    EXPECT_EQ(named->Volume(), c.volume) << what;
    EXPECT_EQ(device_->VibrationCount() - vibrationsBefore, c.vibrations) << what;
  }
}

TEST_F(AudioManagerTest, WalkLoopStopsMutedAndRestartsUnmutedFromTheStart) {
  AudioSource* walk = audio_->wAndroid.Get();
  audio_->PlayWalk(walk, audio_->walkAndroid, true);
  EXPECT_TRUE(walk->IsPlaying());
  EXPECT_TRUE(walk->loop);
  EXPECT_EQ(walk->clip, audio_->walkAndroid);
  StepSeconds(3.0f);
  EXPECT_TRUE(walk->IsPlaying()) << "a loop goes on";

  GameData::SetSound(false);  // turning sound off leaves a running loop alone...
  StepSeconds(0.5f);
  EXPECT_TRUE(walk->IsPlaying());
  GameData::SetSound(true);

  // Sound is on again at this point, so the stop comes from the false argument and not from the
  // switch.
  audio_->PlayWalk(walk, audio_->walkAndroid, false);  // ...until its next call
  EXPECT_FALSE(walk->IsPlaying());
  EXPECT_TRUE(walk->Mute());
  // The stop left the source muted, so a restart that did not clear the mute would loop without
  // being heard.
  audio_->PlayWalk(walk, audio_->walkAndroid, true);
  EXPECT_TRUE(walk->IsPlaying());
  EXPECT_FALSE(walk->Mute());
  EXPECT_EQ(walk->Volume(), AudioManager::kWalkVolume);
}

TEST_F(AudioManagerTest, ASecondHitCutsTheFirstOnTheSharedSource) {
  AudioSource* hit = audio_->hRagdoll.Get();
  // The first hit would last until 1.0 s. The second starts at 0.1 s and ends at 0.3 s, and the
  // check comes at 0.4 s, so a source still playing then would mean the first hit had survived.
  audio_->PlaySound_Drop(hit, ClipOf(1.0));
  StepSeconds(0.1f);
  audio_->PlaySound_Drop(hit, ClipOf(0.2));
  StepSeconds(0.3f);
  EXPECT_FALSE(hit->IsPlaying()) << "the long first hit was cut off by the second";
}

// Without the scene's service, the first request makes a bare one: every call does nothing.
class BareAudioTest : public testing_support::RuntimeTest {
 protected:
  // CreateAudioManager is left out on purpose, so Instance() has to make the manager itself.
  BareAudioTest() { InstallEngine(); }
};

TEST_F(BareAudioTest, ABareInstanceDoesNothingRatherThanCrash) {
  AudioManager& bare = AudioManager::Instance();
  EXPECT_EQ(bare.Owner().Name(), "AudioManager");
  bare.PlaySoundFX(bare.keyButton);
  // A real clip is passed as well as the instance's own, so a missing clip cannot be the only
  // reason why nothing happens. These calls have no checks of their own: the test holds if they
  // return.
  bare.PlaySoundFX(ClipOf(0.5));
  bare.PlayWalk(bare.wRagdoll.Get(), bare.walkRagdoll, true);
  bare.PlaySound_Drop(bare.audioBambo.Get(), bare.dropBambo);
  bare.Vib();  // vibration needs no source
  Step();
  // The same address shows that the first request's instance is kept and not made anew each time.
  EXPECT_EQ(&AudioManager::Instance(), &bare);
}

TEST_F(BareAudioTest, CheckSoundSetsItsSourceOnceWhenItsObjectStarts) {
  struct Case {
    bool soundAtStart;
    bool muted;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    GameData::SetSound(c.soundAtStart);
    platform::Object* gun = rt().CreateObject("Gun");
    auto* source = gun->Add<AudioSource>();
    source->SetMute(!c.muted);  // the opposite, to see it change
    // The source has to be assigned before the Step, because CheckSound looks at the setting and
    // its source when the object starts, during that frame.
    gun->Add<game::CheckSound>()->audio = source;
    Step();
    EXPECT_EQ(source->Mute(), c.muted) << "sound at start: " << c.soundAtStart;
    GameData::SetSound(!c.soundAtStart);  // later changes are not looked at
    Step();
    EXPECT_EQ(source->Mute(), c.muted);
  }
  rt().CreateObject("Empty")->Add<game::CheckSound>();  // no source: nothing
  Step();
}

TEST_F(BareAudioTest, VibrationFormsReachTheDeviceWithTheirDurations) {
  auto* device = rt().GetService<platform::DeviceService>();
  struct Case {
    const char* form;
    int pulses;
    long lastMs;
  };
  // The pattern's 300 is 100 + 200; its entries 0 and 50 are pauses and are not counted. The plain
  // and cancel forms must add no pulse.
  const Case cases[] = {{"ms", 1, 6}, {"plain", 0, 0}, {"pattern", 1, 300}, {"cancel", 0, 0}};
  for (const Case& c : cases) {
    const int before = device->VibrationCount();
    const std::string form = c.form;
    if (form == "ms") game::Vibration::Vibrate(6);
    if (form == "plain") game::Vibration::Vibrate();
    if (form == "pattern") game::Vibration::Vibrate({0, 100, 50, 200}, -1);
    if (form == "cancel") game::Vibration::CallVibratorService();
    EXPECT_EQ(device->VibrationCount() - before, c.pulses) << form;
    // The 0 given as lastMs for forms without a pulse is only a filler, so it is not compared with
    // the device.
    if (c.pulses > 0) {
      EXPECT_EQ(device->LastVibrationMs(), c.lastMs) << form;
    }
  }
  EXPECT_TRUE(game::Vibration::IsVibrationSupported());
}

}  // namespace
