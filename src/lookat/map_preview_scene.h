// "map-preview-1" .. "map-preview-6": one sandbox map at the origin, framed as the gameplay
// scene frames the arena, with a Left and a Right fighter standing on it, for looking at a
// map (--scene map-preview-4 --screenshot /tmp/map4.png).
#pragma once

#include <string>

namespace platform {
class Runtime;
}

namespace game {

// "map-preview-<n>" for the map numbered n, 1 .. 6.
[[nodiscard]] std::string MapPreviewSceneName(int mapNumber);

void RegisterMapPreviewScenes(platform::Runtime& runtime);

}  // namespace game
