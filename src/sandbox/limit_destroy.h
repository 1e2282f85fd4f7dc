// LimitDestroy: the kill zone at the edges of the play area. Whatever touches it goes at
// the end of the frame, with everything below it: for a trigger contact the object that
// carries the entering collider, for a solid contact the object that carries the other
// rigid body (or its collider when it has none). Nothing is filtered and nobody is told:
// a unit lowers its side's count from its own destroy step, and a fighter's body part that
// touches the zone's kill-zone tag removes its whole fighter itself.
#pragma once

#include "platform/scene/component.h"

namespace game {

class LimitDestroy : public platform::Component {
 public:
  LimitDestroy() { SkipFrameSteps(); }

  void OnTriggerEnter(const platform::Contact& contact) override;
  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
