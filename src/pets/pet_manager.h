// PetManager: a placed mount or creature. Only what the fighter's mount search reads exists
// so far; the pets and mounts work fills in riding, charging and the creatures' attacks.
#pragma once

#include "platform/scene/component.h"

namespace game {

class PetManager : public platform::Component {
 public:
  bool isPicked = false;  // a rider has taken the mount
};

}  // namespace game
