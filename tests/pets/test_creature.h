// A test creature of any kind, wired the way every creature template is (pets/creature_wiring.h):
// everything that is looked up on a struck object on the root, two probe children first, a
// small skeleton (body, head, tail bone "bone2") with idle, hurt, die, move and attack
// animations (the attack's two events at 0.2 s and 0.5 s), an attack object that is off, clip
// players for the toilets and the motorbike, a sound source with four short sounds, and the
// burst template the motorbike and the toilets leave.
#pragma once

#include <string>

#include "core/item_types.h"
#include "pets/pet_manager.h"
#include "platform/scene/runtime.h"

namespace pets_test {

inline constexpr const char* kAttackStart = "blow";    // the attack animation's first event
inline constexpr const char* kAttackEnd = "blow_end";  // and its second
inline constexpr const char* kBurstTemplate = "TestCreatureBurst";  // root named "Burst"

struct CreatureSetup {
  game::ItemTypePet kind = game::ItemTypePet::Dragon;
  bool left = true;
  int health = 100;
  float speed = 2.0f;  // speedMove, world units per second
};

// Builds the creature at the origin (call inside a template builder or a test) and returns
// its root; the PetManager sits on the root.
platform::Object* BuildTestCreature(platform::Runtime& runtime, const CreatureSetup& setup);

// Registers the burst template and `name` as a template of `setup`.
void RegisterTestCreature(platform::Runtime& runtime, const std::string& name, const CreatureSetup& setup);

}  // namespace pets_test
