// The melee weapon templates (`<stem>_L` / `<stem>_R` as in Equids; the stormbreaker's Right
// template is `stormbreake_R`), the special-head items (`xmenBlast_*`, `camera_*`,
// `speakerBlast_*`) and bombs (`bomb_*`), and the Armor pieces they become: `stab_Woon`,
// `stab_arbiter`, `stab_blade_L`, `stab_blade_R`, `Xmen_Head_*`, `Camera_Head_*`,
// `Speaker_Head_*`; and the worn bomb body `bomb_Body_*`, which the machines register with
// the bomb part that sets it off (machines/blast_templates.h).
#pragma once

#include <span>
#include <string>

#include "core/item_types.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// Registers every template above with the runtime but the worn bomb body.
void RegisterMeleeTemplates(platform::Runtime& runtime);
// The 24 weapons' name stems, in the order of their tuning table.
[[nodiscard]] std::span<const char* const> MeleeTemplateStems();
// The registered template name of a kind and side; empty for Point_2 (it has no template).
[[nodiscard]] std::string MeleeTemplateName(ItemTypeStabbing kind, bool left);
// The worn bomb body of a side, `bomb_Body_L` / `_R`, as a bare piece: its picture and its
// trigger box on Ignore Raycast, which joins the body of the part that wears it.
platform::Object* BuildBombBody(platform::Runtime& rt, bool left);

}  // namespace game
