// Play quality: how battles play out when they are played many times. Seeded 5 against 5
// battles on a plain floor at 60 frames a second, started by the Battle button and cut at
// 240 s, in five suites:
//   - bare: Ragdoll, Android, Bambo, Bone, Ragdoll a side, mirrored, no items;
//   - swords: the same line-up, every fighter holding a sword;
//   - mixed: random kinds, about half of them with swords and some in armor, mirrored;
//   - swords-vs-bare and bare-vs-swords: the first line-up, one side armed, the other not.
// Per suite: the median battle length, the battles that hit the cap, the wins of each side,
// the longest stretch a living fighter with a living enemy neither moved its root 0.3 units
// nor started a strike, and the frames in which a body part moved faster than 200 units/s or
// left the 1000-unit box around the arena's middle. The headlines come last.
//
// --quick plays a quarter of the seeds.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_game.h"
#include "core/item_types.h"
#include "equipment/armor_templates.h"
#include "equipment/melee_templates.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace {

using game::FighterKind;

constexpr int kPerSide = 5;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCapSeconds = 240.0f;
constexpr float kFrontGap = 8.0f;       // world units between the two front fighters
constexpr float kSpacing = 3.0f;        // world units between fighters of a side
constexpr float kIdleMove = 0.3f;       // a root that moved this far is not idle
constexpr float kBlowupSpeed = 200.0f;  // units per second
constexpr float kBlowupBox = 500.0f;    // half the box's side
constexpr int kMirroredSeeds = 40;
constexpr int kArmedSeeds = 20;

struct Slot {
  FighterKind kind = FighterKind::Ragdoll;
  bool sword = false;
  bool armor = false;
  game::ItemTypeArmor set = game::ItemTypeArmor::MilitaryArmor;
};
using LineUp = std::array<Slot, kPerSide>;

constexpr FighterKind kFixedKinds[kPerSide] = {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo,
                                               FighterKind::Bone, FighterKind::Ragdoll};

LineUp FixedLineUp(bool swords) {
  LineUp line;
  for (int n = 0; n < kPerSide; ++n) line[n] = {kFixedKinds[n], swords};
  return line;
}

// Drawn from the game's generator after the battle's seed: kinds at random, a sword at even
// odds, armor one time in four.
LineUp MixedLineUp() {
  LineUp line;
  for (Slot& slot : line) {
    slot.kind = static_cast<FighterKind>(platform::Random::Range(0, 4));
    slot.sword = platform::Random::Range(0, 2) == 0;
    slot.armor = platform::Random::Range(0, 4) == 0;
    slot.set = static_cast<game::ItemTypeArmor>(platform::Random::Range(0, game::kItemTypeArmorCount));
  }
  return line;
}

struct Outcome {
  float seconds = 0;   // from the Battle press to the fall of a side's last fighter, or the cap
  bool unended = false;
  int winner = 0;      // 1 Left, -1 Right, 0 none (cap, or both sides fell in one frame)
  float idleLongest = 0;
  int blowupFrames = 0;
};

// Idleness of one fighter: where its root was and when it last moved or struck.
struct Watch {
  platform::Ref<game::CharacterController> fighter;
  bool left = false;
  platform::Vec3 anchor{0, 0, 0};
  float since = 0;
  bool watching = false;
  bool wasAttacking = false;
};

bool Alive(const Watch& w) { return w.fighter && !w.fighter->isDie; }

void Equip(platform::Runtime& rt, game::CharacterController& fighter, const Slot& slot, bool left) {
  const platform::Vec3 at = fighter.Body2 ? platform::Vec3(fighter.Body2->Position(), 0) : platform::Vec3(0, 3, 0);
  if (slot.armor) {
    if (platform::Object* item = rt.Instantiate(game::ArmorItemName(slot.set, left), at)) fighter.Pick_Armor(item);
  }
  if (slot.sword) {
    if (platform::Object* item = rt.Instantiate(game::MeleeTemplateName(game::ItemTypeStabbing::Sword, left), at)) {
      fighter.Pick_Stabbing(item);
    }
  }
}

bool BlowsUp(const Watch& w) {
  if (!w.fighter) return false;
  for (const auto& part : w.fighter->body) {
    if (!part || !part->ActiveInHierarchy()) continue;
    const auto* rb = part->Get<platform::RigidBody>();
    if (!rb) continue;
    const platform::Vec2 p = rb->Position();
    if (glm::length(rb->Velocity()) > kBlowupSpeed || std::fabs(p.x) > kBlowupBox || std::fabs(p.y) > kBlowupBox) {
      return true;
    }
  }
  return false;
}

Outcome Play(const std::filesystem::path& dataDir, const LineUp& leftLine, const LineUp& rightLine) {
  auto runtime = bench_support::MakeGameOnAFloor(dataDir);
  platform::Object* managers = runtime->CreateObject("Managers");
  auto* manager = managers->Add<game::GameManager>();
  auto* books = managers->Add<game::GameController>();
  runtime->Frame(kFrame);

  std::vector<Watch> watches;
  for (int n = 0; n < kPerSide; ++n) {
    const float offset = kFrontGap * 0.5f + kSpacing * static_cast<float>(n);
    for (bool left : {true, false}) {
      const Slot& slot = (left ? leftLine : rightLine)[n];
      platform::Object* root =
          runtime->Instantiate(game::FighterTemplateName(slot.kind, left), {left ? -offset : offset, 0.02f, 0});
      if (left) {
        books->Addpeople_Left(root, 1);
      } else {
        books->Addpeople_Right(root, 1);
      }
      watches.push_back({platform::Ref<game::CharacterController>(root->Get<game::CharacterController>()), left});
    }
  }
  runtime->Frame(kFrame);  // set-up
  for (std::size_t n = 0; n < watches.size(); ++n) {
    if (!watches[n].fighter) continue;
    Equip(*runtime, *watches[n].fighter, (watches[n].left ? leftLine : rightLine)[n / 2], watches[n].left);
  }
  for (int f = 0; f < 40; ++f) runtime->Frame(kFrame);  // grips close, bodies settle

  Outcome out;
  manager->Btn_Battle();
  float t = 0;
  while (t < kCapSeconds) {
    runtime->Frame(kFrame);
    t += kFrame;
    int aliveLeft = 0, aliveRight = 0;
    bool blowup = false;
    for (const Watch& w : watches) {
      if (Alive(w)) (w.left ? aliveLeft : aliveRight) += 1;
      blowup = blowup || BlowsUp(w);
    }
    out.blowupFrames += blowup ? 1 : 0;
    for (Watch& w : watches) {
      const bool enemyAlive = w.left ? aliveRight > 0 : aliveLeft > 0;
      if (!Alive(w) || !enemyAlive) {
        w.watching = false;
        continue;
      }
      const platform::Vec3 root = w.fighter->GetTransform().Position();
      const bool struck = w.wasAttacking && !w.fighter->isAttack;
      w.wasAttacking = w.fighter->isAttack;
      if (!w.watching || struck || glm::distance(root, w.anchor) >= kIdleMove) {
        w.anchor = root;
        w.since = t;
        w.watching = true;
      }
      out.idleLongest = std::max(out.idleLongest, t - w.since);
    }
    if (aliveLeft == 0 || aliveRight == 0) {
      out.winner = aliveLeft > 0 ? 1 : (aliveRight > 0 ? -1 : 0);
      out.seconds = t;
      return out;
    }
  }
  out.seconds = kCapSeconds;
  out.unended = true;
  return out;
}

struct Suite {
  const char* name;
  bool mirrored;
  std::vector<Outcome> outcomes;

  [[nodiscard]] float Median() const {
    std::vector<float> lengths;
    for (const Outcome& o : outcomes) lengths.push_back(o.seconds);
    if (lengths.empty()) return 0;
    std::sort(lengths.begin(), lengths.end());
    const std::size_t m = lengths.size() / 2;
    return lengths.size() % 2 ? lengths[m] : 0.5f * (lengths[m - 1] + lengths[m]);
  }
  [[nodiscard]] int Count(bool (*test)(const Outcome&)) const {
    return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), test));
  }
  [[nodiscard]] int Unended() const { return Count([](const Outcome& o) { return o.unended; }); }
  [[nodiscard]] int LeftWins() const { return Count([](const Outcome& o) { return o.winner > 0; }); }
  [[nodiscard]] int RightWins() const { return Count([](const Outcome& o) { return o.winner < 0; }); }
  [[nodiscard]] float IdleLongest() const {
    float idle = 0;
    for (const Outcome& o : outcomes) idle = std::max(idle, o.idleLongest);
    return idle;
  }
  [[nodiscard]] int Blowups() const {
    int frames = 0;
    for (const Outcome& o : outcomes) frames += o.blowupFrames;
    return frames;
  }
};

enum class Kind { Bare, Swords, Mixed, SwordsVsBare, BareVsSwords };

Suite RunSuite(const std::filesystem::path& dataDir, const char* name, Kind kind, int seeds) {
  Suite suite{name, kind == Kind::Bare || kind == Kind::Swords || kind == Kind::Mixed, {}};
  for (int s = 1; s <= seeds; ++s) {
    const std::uint64_t seed = 1000u + static_cast<std::uint64_t>(s) * 7919u;
    platform::Random::Seed(seed);
    LineUp left, right;
    switch (kind) {
      case Kind::Bare: left = right = FixedLineUp(false); break;
      case Kind::Swords: left = right = FixedLineUp(true); break;
      case Kind::Mixed: left = right = MixedLineUp(); break;
      case Kind::SwordsVsBare:
        left = FixedLineUp(true);
        right = FixedLineUp(false);
        break;
      case Kind::BareVsSwords:
        left = FixedLineUp(false);
        right = FixedLineUp(true);
        break;
    }
    suite.outcomes.push_back(Play(dataDir, left, right));
  }
  const Suite& r = suite;
  std::printf("%s: battles %zu, median %.1f s, unended %d, Left %d, Right %d, idle-longest %.1f s, blowups %d\n",
              r.name, r.outcomes.size(), r.Median(), r.Unended(), r.LeftWins(), r.RightWins(), r.IdleLongest(),
              r.Blowups());
  std::fflush(stdout);
  return suite;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  for (int a = 1; a < argc; ++a) quick = quick || std::strcmp(argv[a], "--quick") == 0;
  const int mirrored = quick ? kMirroredSeeds / 4 : kMirroredSeeds;
  const int armed = quick ? kArmedSeeds / 4 : kArmedSeeds;

  const bench_support::BenchDataDir folder("limbclash-bench-play-quality");
  const std::filesystem::path& dataDir = folder.Path();
  std::vector<Suite> suites;
  suites.push_back(RunSuite(dataDir, "bare", Kind::Bare, mirrored));
  suites.push_back(RunSuite(dataDir, "swords", Kind::Swords, mirrored));
  suites.push_back(RunSuite(dataDir, "mixed", Kind::Mixed, mirrored));
  suites.push_back(RunSuite(dataDir, "swords-vs-bare", Kind::SwordsVsBare, armed));
  suites.push_back(RunSuite(dataDir, "bare-vs-swords", Kind::BareVsSwords, armed));

  int unended = 0, left = 0, right = 0, blowups = 0;
  float idle = 0;
  for (const Suite& s : suites) {
    unended += s.Unended();
    blowups += s.Blowups();
    idle = std::max(idle, s.IdleLongest());
    if (s.mirrored) {
      left += s.LeftWins();
      right += s.RightWins();
    }
  }
  std::printf("swords-beat-bare: %d of %zu as Left, %d of %zu as Right\n", suites[3].LeftWins(),
              suites[3].outcomes.size(), suites[4].RightWins(), suites[4].outcomes.size());
  std::printf("battle-median-s: %.1f\n", suites[0].Median());
  std::printf("battle-unended: %d\n", unended);
  std::printf("left-win-share: %.2f\n", left + right > 0 ? static_cast<double>(left) / (left + right) : 0.0);
  std::printf("idle-longest-s: %.1f\n", idle);
  std::printf("blowups: %d\n", blowups);
  return 0;
}
