// HTML colour notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) and the
// common colour names ("red", "white", "orange" ...).
#pragma once

#include <optional>
#include <string>

#include "platform/render/texture.h"

namespace platform {

// The colour a text names, or nothing when it is not valid notation.
std::optional<Color> ParseHtmlColor(const std::string& text);

}  // namespace platform
