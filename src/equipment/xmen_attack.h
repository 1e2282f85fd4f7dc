// XmenAttack: the beam of a worn laser head. From 0.1 s after the battle starts it fires
// every 0.05 s: a ray from 0.55 units in front of the emitter `tr`, along the emitter's x axis
// towards the enemy side (+x for a Left head, -x for a Right one), reaching 30 units and
// stopped only by the enemy side's layers. The line `Linea` runs from that start point to the
// first hit, and the trigger box `col` is resized in place over it (0.1 units high), so what
// stays inside it keeps one contact and is hit once (XmenDamage). Without a hit the beam
// collapses to zero length at its start point.
//
// It listens to both sides' battle start, so a head placed before the battle runs two
// repeating beams in step; a head put on during a battle starts firing at once. Nothing stops
// the firing, not even its wearer's death: it ends with the head's object.
//
// Template contract: the line has two points in world space; `col` is a trigger on the object
// that carries XmenDamage, with the emitter's orientation and a scale of magnitude 1, so its
// width runs along the beam.
#pragma once

#include <cstdint>

#include "core/item_types.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class XmenAttack : public platform::Component {
 public:
  static constexpr float kFirstShotDelay = 0.1f;  // seconds from Battle to the first beam update
  static constexpr float kShotPeriod = 0.05f;     // seconds between beam updates
  static constexpr float kReach = 30.0f;          // world units the ray reaches
  static constexpr float kBeamHeight = 0.1f;      // world units, the box's height

  ItemTypeBlast item = ItemTypeBlast::Blast;           // the beam runs only for Blast
  bool isLeft = false;                                 // the Left side's head
  std::uint32_t layer_L = 0;                           // the Left side's layers: what a Right head's ray stops on
  std::uint32_t layer_R = 0;                           // the Right side's layers: what a Left head's ray stops on
  platform::RaycastHit raycastdetector;                // the last cast (its pointers valid only in that update)
  platform::Ref<platform::LineRenderer> Linea;         // the drawn beam, two world points
  platform::Ref<platform::Object> tr;                  // the emitter: position and x axis
  const float anchoDelCollider = 1.1f;                 // the beam starts half of this (0.55 units) from the emitter
  platform::Ref<platform::BoxCollider> col;            // the beam's trigger box

  // Subscribes Battle to both start broadcasts; starts at once when a battle runs.
  void Start() override;
  // Starts one more repeating beam (first update 0.1 s later, then every 0.05 s).
  void Battle();
  // One beam update: cast, line, box.
  void Action_Blast();

 private:
  // The start point: the emitter's position plus 0.55 units along the side's beam direction.
  [[nodiscard]] platform::Vec3 StartPoint() const;
  // Fits the box over the line: as wide as the line is long, centred on it.
  void UpdateBeamCollider();
};

}  // namespace game
