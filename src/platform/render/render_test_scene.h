// The engine's render test scene ("render-test"): one of everything the world draws, at
// known places, for the end-to-end screenshot test and for looking at the renderer.
//
// The test card (assets/sprites/test_card.xpm) sits at the origin, 16 px x 12 = 1.92
// units wide, under an orthographic camera of size 5 centred on it, so the screen's centre
// pixel shows its blue (#3CB4E6) and its yellow mark (#F0C030) lies 0.48 units left of
// and above the centre. Around it: a turned, mirrored card, a line, a spark burst and a
// repeating ground drawn through a material whose offset is a whole number of turns.
#pragma once

namespace platform {

class Runtime;

inline constexpr const char* kRenderTestScene = "render-test";

void RegisterRenderTestScene(Runtime& runtime);

}  // namespace platform
