// The fighting creatures' templates, Left and Right: dragon, wolf, saber,
// eagle, toilet1 and toilet3 (their shots are the guns' templates), built as
// pets/creature_wiring.h says, with their catalogue pictures.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

void RegisterCreatureTemplates(platform::Runtime& runtime);

}  // namespace game
