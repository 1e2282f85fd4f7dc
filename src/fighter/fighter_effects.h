// The fighters' effect templates, all particle bursts:
//   FighterHit       a spray of dark sparks where a hit lands (removed by its part after 1.5 s)
//   FighterBleed     blood dripping from a wound or a lost limb, for as long as the part lives
//   BamboSplash_L    green sap from a wounded Left Bambo part (1 s)
//   BamboSplash_R    red juice from a wounded Right Bambo part (1 s)
//   FighterSideSwap  the flash when a fighter changes side (1 s)
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kEffectHit = "FighterHit";
inline constexpr const char* kEffectBleed = "FighterBleed";
inline constexpr const char* kEffectBamboLeft = "BamboSplash_L";
inline constexpr const char* kEffectBamboRight = "BamboSplash_R";
inline constexpr const char* kEffectSideSwap = "FighterSideSwap";

void RegisterFighterEffects(platform::Runtime& runtime);

}  // namespace game
