// The four mounts' templates, Left and Right: horse, camel, ele (the elephant) and ducati (the
// motorbike), built as pets/creature_wiring.h says, with their catalogue pictures.
#pragma once

#include <string>

#include "core/item_types.h"

namespace platform {
class Runtime;
}

namespace game {

// The Equids name of a mount kind's template for a side ("" for a kind that is no mount).
[[nodiscard]] std::string MountTemplateName(ItemTypePet kind, bool left);

void RegisterMountTemplates(platform::Runtime& runtime);

}  // namespace game
