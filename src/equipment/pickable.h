// What every pickable item component shares: an item still lying untaken 10 s after its
// component started removes its whole object.
#pragma once

namespace platform {
class Component;
}

namespace game {

// Seconds an item waits to be taken up before it removes itself.
inline constexpr float kUnpickedLifeSeconds = 10.0f;

// Destroys the item's object (end of this frame) unless it was taken up.
void DestroyUnlessPicked(platform::Component& item, bool isPicked);

}  // namespace game
