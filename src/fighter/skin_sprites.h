// Skin sprites: a skin's piece reference, "<sheet>#<piece>" ("sprites/fighters/ragdoll_left.xpm
// #Head"), made into a sprite by the fighter art table: the piece's rect and pivot on that
// sheet, at the fighters' pixels per unit. A reference that names no fighter sheet or no
// piece resolves to nothing (logged once per reference), and the part keeps its sprite.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Runtime;
class Sprite;
}  // namespace platform

namespace game {

[[nodiscard]] std::shared_ptr<platform::Sprite> ResolveSkinSprite(platform::Runtime& runtime,
                                                                  const std::string& reference);

}  // namespace game
