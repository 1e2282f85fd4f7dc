// MoveHatche: the spin of a thrown hatchet or throwing star. From its start it turns `speed`
// degrees a second about z (positive counter-clockwise) until it strikes a body part of the
// other side's fighters; after that it only tumbles under physics. It deals no damage itself
// (a StoneObj beside it does) and its object is removed 2 s after the start, whatever happens.
#pragma once

#include "platform/scene/component.h"
#include "ranged/fighter_side_layer.h"

namespace game {

class MoveHatche : public platform::Component {
 public:
  float speed = 0.0f;       // spin, degrees a second about z; positive turns counter-clockwise
  bool isLeft = false;      // thrown by the Left side (reacts to the Right side's fighters)
  bool isMove = false;      // spinning; true from the start until it strikes an opposing body part
  FighterLayerNames layers; // the two sides' fighter layer names

  static constexpr float kLifeSeconds = 2.0f;  // removed this long after the start

  void Start() override;
  void Update() override;
  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
