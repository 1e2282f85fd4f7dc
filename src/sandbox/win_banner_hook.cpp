/*
 * Keeps one process-wide hook, empty until set, and passes each banner's parts through it when
 * filled.
 */
#include "sandbox/win_banner_hook.h"

#include <utility>

namespace game {
namespace {

WinBannerHook& Hook() {
  static WinBannerHook hook;
  return hook;
}

}  // namespace

void SetWinBannerHook(WinBannerHook hook) { Hook() = std::move(hook); }

void DressWinBanner(const WinBannerParts& parts) {
  if (Hook()) Hook()(parts);
}

}  // namespace game
