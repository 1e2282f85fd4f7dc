// The game's one logger (spdlog). End-to-end tests wait on its lines.
#pragma once

#include <spdlog/spdlog.h>

namespace platform {

// The shared logger; lines look like "[info] scene loaded: home".
spdlog::logger& Log();

}  // namespace platform
