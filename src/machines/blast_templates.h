// The blasts of the machines catalogue: the claymore (clay_L / _R) with its blinking armed
// lamp, the worn bomb bodies (bomb_Body_L / _R: the bare piece of the equipment with the bomb
// part that sets it off), and the effects they leave: the blast (kBlastEffect) and the
// claymore's spray of sparks and smoke toward its side's front (kBlastSpray_L / _R).
// Pictures from tools/hazard_sheets.py (sprites/hazards/).
//
// A claymore joins only its side's roster (no unit, no find broadcast) and rests where it
// was tapped: no body, no collider, nothing touches it. Both blasts search the sides' unit
// layers (Player_L, Player_R).
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kBlastEffect = "Blast";           // the claymore's and the bomb's blast, 1 s
inline constexpr const char* kBlastSprayLeft = "BlastSpray_L";  // a Left claymore's sparks and smoke, 2 s
inline constexpr const char* kBlastSprayRight = "BlastSpray_R";
inline constexpr const char* kClaymoreArmedClip = "armed";

// Registers the claymore on both sides, the worn bomb bodies, the blast effects and the
// claymore's catalogue picture.
void RegisterBlastTemplates(platform::Runtime& runtime);

}  // namespace game
