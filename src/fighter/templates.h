// The eight fighter templates, Ragdoll_Xanh_L ... Bone_Do_R (the catalogue's fighter
// entries), their effect templates and their clip property "targetRotation".
#pragma once

#include <string>
#include <string_view>

#include "core/body_part.h"
#include "core/data_magic.h"
#include "core/fighter_art.h"

namespace platform {
class Runtime;
}

namespace game {

void RegisterFighterTemplates(platform::Runtime& runtime);

// The mass (kg) a part of a fresh fighter of `kind` has; ResetVatLy puts the head, the arms
// and the upper torsos back to these.
[[nodiscard]] float StandardMassOf(FighterKind kind, BodyPart part);

// The torso, head and legs keep their angle while alive (death frees them; the mount's
// release sets them upright again); the arms swing.
[[nodiscard]] bool HeldUpright(BodyPart part);

// The object name of a piece in a fighter ("Head", "UpHandLeft", "LegRight"); the clips aim
// at the parts by these names.
[[nodiscard]] std::string_view PieceNameOf(FighterPiece piece);

// "Ragdoll_Xanh_L", "Ragdoll_Do_R", ... : the catalogue's name of a kind and side.
[[nodiscard]] std::string FighterTemplateName(FighterKind kind, bool leftSide);
// The kind's skin: each of the 28 references names a piece of the kind's sheet as
// "<sheet path>#<piece>", e.g. "sprites/fighters/bone_right.xpm#LegLeft".
[[nodiscard]] Data_Magic FighterSkin(FighterKind kind);

}  // namespace game
