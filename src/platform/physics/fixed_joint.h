// FixedJoint: welds the body to the connected body in the pose they had when the joint was
// first built (a held weapon on a hand, the torso parts of a living fighter). Add and
// destroy it at run time freely; on an inactive object it takes hold on activation.
#pragma once

#include "platform/physics/joint.h"

namespace platform {

class FixedJoint : public Joint {
 protected:
  [[nodiscard]] bool MirrorsWithConnected() const override { return true; }
  b2Joint* CreateBox2D(b2World& world, const Placement& placement) override;
};

}  // namespace platform
