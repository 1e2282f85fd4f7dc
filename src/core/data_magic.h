// Magic: one fighter skin, 28 sprites: fourteen for the Left side, then the same fourteen for
// the Right side. The side change dresses a fighter in the other side's skin of its body kind;
// every fighter holds four Data_Magic assets, one per body kind. The skin parts stand for the
// fighter's parts: Head, Body1..3, UpHandLeft/Right, LowHandLeft/Right (the lower hands),
// UpLegLeft/Right, LowLegLeft/Right (the lower legs) and LegLeft/Right (the leg overlays).
//
// A sprite reference is the sprite's asset path for now; the render layer resolves it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/catalogue_field.h"

namespace game {

// Every field of Magic in declaration order (the one list of the names).
// clang-format off
#define LIMBCLASH_MAGIC_FIELDS(X) \
  /* Left side */ \
  X(Head_L) X(Body1_L) X(Body2_L) X(Body3_L) \
  X(UpHandLeft_L) X(UpHandRight_L) X(LowHandLeft_L) X(LowHandRight_L) \
  X(UpLegLeft_L) X(UpLegRight_L) X(LowLegLeft_L) X(LowLegRight_L) \
  X(LegLeft_L) X(LegRight_L) \
  /* Right side */ \
  X(Head_R) X(Body1_R) X(Body2_R) X(Body3_R) \
  X(UpHandLeft_R) X(UpHandRight_R) X(LowHandLeft_R) X(LowHandRight_R) \
  X(UpLegLeft_R) X(UpLegRight_R) X(LowLegLeft_R) X(LowLegRight_R) \
  X(LegLeft_R) X(LegRight_R)
// clang-format on

struct Magic {
#define LIMBCLASH_MAGIC_DECLARE(name) std::string name;
  LIMBCLASH_MAGIC_FIELDS(LIMBCLASH_MAGIC_DECLARE)
#undef LIMBCLASH_MAGIC_DECLARE

  using Field = CatalogueField<Magic, std::string>;
  // The 28 fields by name, in declaration order.
  [[nodiscard]] static std::span<const Field> Fields();
};

// The data asset that holds one skin.
struct Data_Magic {
  Magic data;

  // The skin of one body kind ("ragdoll", "android", "bone", "bambo"): each field names the
  // sprite "sprites/skins/<skin>/<field>.svg", relative to the asset folder.
  [[nodiscard]] static Data_Magic Skin(std::string_view skin);
};

}  // namespace game
