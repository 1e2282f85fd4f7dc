// What the melee weapon and the hand-held blades share: the damage roll and the held
// strike, which hits every damage interface found on the touched object.
#pragma once

namespace platform {
class Object;
}

namespace game {

// A damage roll from damageMin (included) to damageMax (excluded), health points. A range
// with damageMin at or above damageMax gives damageMin (a fixed damage).
[[nodiscard]] int RollDamage(int damageMin, int damageMax);

// One held strike on `target`: a body part takes TakeDamage_Stab(roll, force), then a war
// machine, a mount and a creature each take TakeDamage(roll), every test independent and
// with its own roll, in that order. Returns whether a body part was struck.
bool StrikeHeld(platform::Object& target, int damageMin, int damageMax, int force);

// The two halves of StrikeHeld, for a weapon that acts between them (the ice weapon's freeze).
bool StrikeBodyPart(platform::Object& target, int damageMin, int damageMax, int force);
void StrikeMachineMountCreature(platform::Object& target, int damageMin, int damageMax);

}  // namespace game
