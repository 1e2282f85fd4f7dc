/*
 * Turns hits into health loss and, once health is negative, into a physical fall followed by the
 * creature's death.
 */
#include "pets/dame_eagle.h"

#include "pets/pet_manager.h"

namespace game {

void DameEagle::TakeDamage(int damage) {
  Healthy -= damage;
  // 0 itself survives.
  if (Healthy >= 0) return;
  // An empty reference skips only its own step.
  if (platform::BoxCollider* solid = box.Get()) solid->SetEnabled(true);
  if (platform::RigidBody* body = rb.Get()) {
    body->SetType(platform::BodyType::Dynamic);
    body->SetConstraints(platform::kConstraintNone);
  }
  if (PetManager* eagle = pet.Get()) eagle->DestroyEale();
}

}  // namespace game
