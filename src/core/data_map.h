// Maps: the six sandbox map templates, and DataLevel: the campaign level templates.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/catalogue_field.h"
#include "core/template_ref.h"

namespace game {

// The map spawner places map1 for the stored map index 0, map2 for 1, ... map6 for 5.
struct Maps {
  TemplateRef map1;
  TemplateRef map2;
  TemplateRef map3;
  TemplateRef map4;
  TemplateRef map5;
  TemplateRef map6;

  using Field = CatalogueField<Maps, TemplateRef>;
  // The six fields by name, map1 first.
  [[nodiscard]] static std::span<const Field> Fields();
  // The map for a stored map index 0..5; nullptr for any other index (no map is placed).
  [[nodiscard]] const TemplateRef* ForIndex(int mapIndex) const;
};

// The data asset that holds the sandbox maps.
struct DataMap {
  Maps data;

  // The game's maps: every reference names the template of its field's name ("map1").
  [[nodiscard]] static DataMap Catalogue();
};

// The campaign level templates, indexed by campaign level (0 is level 1). Empty when made.
struct DataLevel {
  std::vector<TemplateRef> entitys;

  // The game's twenty levels: "level1" .. "level20", level 1 first.
  [[nodiscard]] static DataLevel Catalogue();
};

// The template name of campaign level `levelIndex`: "level1" for 0 .. "level20" for 19.
[[nodiscard]] std::string LevelTemplateName(int levelIndex);

}  // namespace game
