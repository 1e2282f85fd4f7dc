// XmenDamage: the damage of the laser beam's trigger box. Each start of a contact deals once:
// a body part takes TakeDamage(dame, 1000) and a war machine TakeDamage(500), both when the
// object carries both. No side test, no battle test; something that stays in the box takes
// nothing more until it leaves and touches it again.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class XmenDamage : public platform::Component {
 public:
  static constexpr int kPartForce = 1000;     // knock-back on a body part, physics force units
  static constexpr int kMachineDamage = 500;  // what a war machine takes per contact, whatever dame is

  std::int32_t dame = 0;  // damage to a body part per contact, health points

  XmenDamage() { SkipFrameSteps(); }
  void OnTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace game
