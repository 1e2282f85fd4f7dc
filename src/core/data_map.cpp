/*
 * Builds the sandbox map and campaign level catalogues by naming their template references. One
 * static table of member pointers serves both the naming of the six maps and the lookup by index.
 */
#include "core/data_map.h"

#include <string>

#include "core/campaign_level.h"

namespace game {

std::span<const Maps::Field> Maps::Fields() {
  static constexpr Field kFields[] = {
      {"map1", &Maps::map1}, {"map2", &Maps::map2}, {"map3", &Maps::map3},
      {"map4", &Maps::map4}, {"map5", &Maps::map5}, {"map6", &Maps::map6},
  };
  return kFields;
}

const TemplateRef* Maps::ForIndex(int mapIndex) const {
  const auto fields = Fields();
  if (mapIndex < 0 || mapIndex >= static_cast<int>(fields.size())) return nullptr;
  // Row order is the mapping: index 2 picks the third row, map3, so moving a row changes which map
  // a stored index gives.
  return &(this->*fields[static_cast<std::size_t>(mapIndex)].member);
}

DataMap DataMap::Catalogue() {
  DataMap catalogue;
  for (const auto& field : Maps::Fields()) (catalogue.data.*field.member).SetName(std::string(field.name));
  return catalogue;
}

std::string LevelTemplateName(int levelIndex) { return "level" + std::to_string(levelIndex + 1); }

DataLevel DataLevel::Catalogue() {
  DataLevel catalogue;
  for (int i = 0; i < kCampaignLevelCount; ++i) catalogue.entitys.emplace_back(LevelTemplateName(i));
  return catalogue;
}

}  // namespace game
