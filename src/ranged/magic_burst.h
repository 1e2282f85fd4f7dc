// MagicBurst: the burst a staff's orb leaves on a struck body part. For its first moments it
// hurts, once each, the other side's body parts it covers (its trigger sits on its side's
// bullet layer, which meets only the other side's fighters), then it fades and goes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class MagicBurst : public platform::Component {
 public:
  std::int32_t damage_Min = 0;  // health points, included
  std::int32_t damage_Max = 0;  // health points, excluded
  float hurtSeconds = 0.0f;     // how long after it appears it hurts
  float lifeSeconds = 0.0f;     // when it goes

  void Start() override;
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  double startedAt_ = 0.0;
  std::vector<platform::Ref<platform::Object>> hurt_;  // parts hurt already
};

}  // namespace game
