// BulletMagic: the magic staff's orb. The staff launches it; it has no motion of its own and
// deals no damage. At each collision it leaves its effect at a struck fighter's body part
// (what the effect does is the effect template's own business) and goes at the end of that
// frame; anything else it strikes (ground, walls, creatures, machines) only removes it.
#pragma once

#include "core/template_ref.h"
#include "platform/scene/component.h"

namespace platform {
class Transform;
}

namespace game {

class BulletMagic : public platform::Component {
 public:
  TemplateRef Effect;  // placed where the orb strikes a body part

  // An instance of `effect` at `at`'s position, with the template's own rotation; this
  // component neither keeps, parents nor removes it.
  void Spawn_Topping(const TemplateRef& effect, const platform::Transform& at);

  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
