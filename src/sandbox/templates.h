// The gameplay scene's own small templates: the selection marker put on a pressed item
// button, the item name pop-up, and the burst that marks a placement.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kSelectMarkerTemplate = "SelectOn";   // GameManager::selectOn
inline constexpr const char* kNamePopupTemplate = "TextItem";      // GameManager::textItem
inline constexpr const char* kSpawnEffectTemplate = "EffectSpawn"; // TouchLR::effect_Spawn

void RegisterSandboxTemplates(platform::Runtime& runtime);

}  // namespace game
