// TouchLR: one half of the arena as a tap target. The gameplay scene holds two, one whose
// collider covers the Left half (isLeft true) and one for the Right half. A press on the
// half keeps its world point and time; a release within 0.4 s, neither over the interface,
// places the selected item's template for this half's side at the press point:
//
//   SpawnEquids    which template the selection names, the fighter limit, the find broadcast
//   SpawnEntities  the campaign charge, the placement, its effect, the roster entry
//   Spawn_Effect   the placement burst (gone after 1 s) and the drop sound
//
// The two halves keep nothing in common: the selection lives in GameManager, the rosters
// and counts in GameController.
#pragma once

#include "core/data_equids.h"
#include "core/template_ref.h"
#include "platform/input/pointer_handler.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/time.h"
#include "sandbox/item_table.h"

namespace game {

class GameController;
class GameManager;

class TouchLR : public platform::Component, public platform::PointerHandler {
 public:
  // Longest press that still counts as a tap, seconds (exactly 0.4 s counts).
  static constexpr float kMaxDurationForTap = 0.4f;
  // Frame times are sums of float steps, so a press of exactly 0.4 s can read a hair above.
  static constexpr double kClockSlack = platform::Time::kClockSlack;  // seconds
  // How long a placement effect lives, seconds.
  static constexpr float kEffectSeconds = 1.0f;
  // A side that counts more than this many units takes no further fighter.
  static constexpr int kMaxUnitsForFighter = 14;

  DataEquids dataEquids = DataEquids::Catalogue();  // the Left and Right templates of every item
  bool isLeft = true;                               // this half places for the Left side
  platform::Vec3 mousePosition{0, 0, 0};            // world point of the last accepted press; z 0
  double touch0StartTime = 0.0;                     // game time of that press, seconds; 0 before any
  float maxDurationForTap = kMaxDurationForTap;
  TemplateRef effect_Spawn;                         // the placement effect

  // Press step: over the interface nothing changes; otherwise the pointer's world point and
  // the time are kept.
  void OnPointerDown() override;
  // Release step: not over the interface and within maxDurationForTap of the kept press,
  // the dispatch runs with the kept point.
  void OnPointerUp() override;

  // Whether the pointer is over an interface element now.
  [[nodiscard]] static bool IsPointerOverUIObject();

  // The dispatch: the selected item's template for this side placed at mousePosition;
  // a fighter is refused (the side's full notice shown) on a side counting 15 units or more;
  // a fetchable item's find broadcast fires afterwards. Nothing selected: nothing happens.
  // While the first-play tutorial runs, its fighter, sword and pistol take its gates instead.
  void SpawnEquids();
  // The dispatch at once, with the kept point and without the tap test.
  void ActionEquids() { SpawnEquids(); }
  // Places `prefab` at `point` (world units), unrotated: in campaign mode the price
  // (GameManager::coinCurrent) is charged first, or the not-enough-coins notice shows and
  // nothing happens; then the effect, then the roster entry (a unit for the 22 unit flags).
  void SpawnEntities(const TemplateRef& prefab, const platform::Vec3& point);
  // The placement burst at `point`, destroyed 1 s later, and the drop sound.
  void Spawn_Effect(const platform::Vec3& point);

  [[nodiscard]] Side SideOf() const { return isLeft ? Side::Left : Side::Right; }

 private:
  // While the tutorial runs, its three selections (the first fighter, the sword, the
  // pistol) go through their gates here: each is placed once, the red fighter only after the
  // green one, with the tutorial's step taken first. Returns false for any other selection.
  bool TutorialGate(GameManager& game, const ItemRow& row, GameController& controller);
  // The fighter step: refused with the side's full notice on a full side, else placed.
  void SpawnFighter(const ItemRow& row, GameController& controller);
};

}  // namespace game
