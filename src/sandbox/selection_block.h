// SelectionBlock: the 95 item selection flags of GameManager, in their fixed order. At most
// one is set: every item button clears the whole block before it sets its own flag, and the
// tap placement reads the one that is set to choose what to place. GameManager derives from
// this block, so the flags read as `GameManager::Instance()->isKnife`.
#pragma once

#include <span>
#include <string_view>

namespace game {

// Every selection flag, in the block's order (the one list of the names).
// clang-format off
#define LIMBCLASH_SELECTION_FLAGS(X) \
  X(isRagdoll_Xam) X(isAndroid_Xam) X(isBambo_Xam) X(isBone_Xam) \
  X(isShield_Iron) X(isShield_Magic) X(isShield_Police) X(isShield_Power) X(isShield_Roman) X(isShield_Wooden) \
  X(isBow) X(isCross) X(isFlame) X(isJavalin) X(isMachine) X(isMagic) X(isNinja) X(isPistol) X(isRifle) \
  X(isRocket) X(isShotGun) X(isSniper) X(isSonic) X(isStone) X(isTesla) X(isXm25) X(isShotGunAuto) X(isBzk) \
  X(isHatchet) X(isGrenade) X(isMoloto) X(isYamato) \
  X(isArmor_Military) X(isArmor_Iron) X(isArmor_Samurai) X(isArmor_Persian) X(isArmor_Star) X(isArmor_Roman) \
  X(isArmor_Leather) X(isArmor_China) X(isArmor_Tarn) X(isArmor_WW) X(isArmor_Suit) \
  X(isWoon) X(isArbiter) X(isAxe) X(isCerberus) X(isChainSword) X(isChainSaw) X(isHammer) X(isKnife) \
  X(isLightBlue) X(isLightRed) X(isMace) X(isPike) X(isPowerPan) X(isScissors) X(isShovel) X(isStormbreaker) \
  X(isSword) X(isDual_Sword) X(isRuyi) X(isPollaxe) X(isPollaxe2) X(isICE) \
  X(isTrap) X(isLandMine) X(isBallista) X(isTrebuche) X(isCanon) X(isHwacha) X(isPanzer) X(isTerminator) \
  X(isDrone) X(isRevoler) X(isRobotBom) X(isBomb) X(isM1911) X(isM249) X(isBookMagic) \
  X(isDragon) X(isHorse) X(isCamel) X(isWolf) X(isElephants) X(isSaber) X(isEagle) X(isClay) X(isBlade) \
  X(isDucati) X(isBlast) X(isSpeaker) X(isCamera) X(isToilet1) X(isToilet3)
// clang-format on

struct SelectionBlock {
#define LIMBCLASH_SELECTION_DECLARE(name) bool name = false;
  LIMBCLASH_SELECTION_FLAGS(LIMBCLASH_SELECTION_DECLARE)
#undef LIMBCLASH_SELECTION_DECLARE

  // One flag by name.
  struct Flag {
    std::string_view name;        // "isKnife"
    bool SelectionBlock::*member;
  };
  // The 95 flags, in the block's order.
  [[nodiscard]] static std::span<const Flag> Flags();

  // Sets all 95 flags to false at once.
  void ClearSelection() { *this = SelectionBlock{}; }
  // The flag that is set, or nullptr when nothing is selected (the first one, should the
  // block ever hold more than one).
  [[nodiscard]] const Flag* SelectedFlag() const;
};

}  // namespace game
