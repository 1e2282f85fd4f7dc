/*
 * Expands the flag list into one table of names and member pointers, which the lookup scans in
 * block order.
 */
#include "sandbox/selection_block.h"

namespace game {

std::span<const SelectionBlock::Flag> SelectionBlock::Flags() {
  // Static storage keeps the pointers SelectedFlag returns valid after the call.
  static constexpr Flag kFlags[] = {
#define LIMBCLASH_SELECTION_ENTRY(name) Flag{#name, &SelectionBlock::name},
      LIMBCLASH_SELECTION_FLAGS(LIMBCLASH_SELECTION_ENTRY)
#undef LIMBCLASH_SELECTION_ENTRY
  };
  return kFlags;
}

const SelectionBlock::Flag* SelectionBlock::SelectedFlag() const {
  for (const Flag& flag : Flags()) {
    if (this->*flag.member) return &flag;
  }
  return nullptr;
}

}  // namespace game
