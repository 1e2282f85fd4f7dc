// ArrowBzk: turns a rocket's nose (its local +x) along its velocity, every frame, for its
// whole life (nothing sets isHit). A zero velocity faces 0 degrees.
#pragma once

#include "ranged/arrow_flight.h"

namespace game {

class ArrowBzk : public ArrowFlight {};

}  // namespace game
