// The recorder: a scripted play, written down as it is played, replays in a fresh runtime to
// the very hashes the play itself went through, so a failing scripted play (a soak seed)
// becomes a recording that shows the same failure.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "platform/engine.h"
#include "platform/scene/runtime.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::PlayDriver;
using testing_support::Recording;
using testing_support::ReplayRun;

TEST(RecorderTest, APlayWrittenDownReplaysAsItWasPlayed) {
  ReplayRun played;
  Recording recorded;
  {
    const testing_support::TempDir dataDir;
    platform::Runtime runtime;
    runtime.SetDataDir(dataDir.Path().string());
    platform::InstallEngineServices(runtime, platform::EngineOptions{});
    game::RegisterGame(runtime);
    Recording start;
    start.seed = 4242;
    start.map = 3;
    start.rewardsWatched = true;
    PlayDriver play(runtime, start);
    play.OnFrame([&](int frame) { testing_support::TakeSecondHash(runtime, frame, played.seconds); });
    // Two fighters a side, a sword and a pistol for the Left, a shield for the Right; Battle.
    const auto tap = [&](float x) {
      play.Press({x, 3.0f});
      play.Step(5);
      play.Release({x, 3.0f});
      play.Step(3);
    };
    ASSERT_TRUE(play.Click("TabFighters"));
    ASSERT_TRUE(play.Click("Bone_Xam"));
    for (float x : {-6.0f, -10.0f, 6.0f, 10.0f}) tap(x);
    ASSERT_TRUE(play.Click("TabMelee"));
    ASSERT_TRUE(play.Click("Stab_Sword"));
    tap(-4.0f);
    ASSERT_TRUE(play.Click("TabRanged"));
    ASSERT_TRUE(play.Click("Rang_Pistol"));
    tap(-8.0f);
    ASSERT_TRUE(play.Click("TabEquipment"));
    ASSERT_TRUE(play.Click("Shield_Iron"));
    tap(4.0f);
    play.Step(120);
    ASSERT_TRUE(play.Click("BtnBattle"));
    play.Step(60 * 12);
    played.frames = play.Frame();
    recorded = play.Recorded();
    recorded.seconds = static_cast<float>(played.frames) / 60.0f;
  }
  // Through the file, as a failing soak seed's play goes.
  const auto read = Recording::FromJson(recorded.ToJson());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->input.size(), recorded.input.size());
  const ReplayRun replayed = testing_support::Replay(*read, read->seconds);
  ASSERT_GE(played.seconds.size(), 15u);
  // The replay may stop at a win panel before the play did: compare what both went through.
  ASSERT_LE(replayed.seconds.size(), played.seconds.size());
  if (!replayed.won) {
    EXPECT_EQ(replayed.seconds.size(), played.seconds.size());
  }
  played.seconds.resize(replayed.seconds.size());
  played.won = replayed.won;
  played.frames = replayed.frames;
  EXPECT_EQ(testing_support::FirstDifference(played, replayed), "");
}

}  // namespace
