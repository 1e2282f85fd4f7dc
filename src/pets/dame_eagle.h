// DameEagle: the Eagle's hit-box. It keeps the hit-box's own health and takes hits at any
// time, also before the battle. Below 0 the bird drops: its box collider on, its body
// dynamic and free, and its death handed to PetManager::DestroyEale (which happens once; a
// later hit only repeats the fall).
#pragma once

#include "core/damageable.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class PetManager;

class DameEagle : public platform::Component, public IDamageablePet {
 public:
  int Healthy{};                                // the hit-box's health points
  platform::Ref<PetManager> pet;                // receives the death
  platform::Ref<platform::RigidBody> rb;        // the body that falls
  platform::Ref<platform::BoxCollider> box;     // the solid box it falls on, off while it flies

  DameEagle() { SkipFrameSteps(); }

  void TakeDamage(int damage) override;
};

}  // namespace game
