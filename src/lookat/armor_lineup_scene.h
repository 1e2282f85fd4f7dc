// "armor-lineup": a row of fighters, each wearing one armor set put on at the set's
// placement offsets (every other one a Right fighter facing left, its pieces mirrored), and
// below it six fighters that took up the six shields and hold them in the guard pose (the
// first three facing left), beside every placed armor and shield item as it lies in the
// arena; for looking at the art.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kArmorLineupScene = "armor-lineup";

void RegisterArmorLineupScene(platform::Runtime& runtime);

}  // namespace game
