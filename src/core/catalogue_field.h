// A catalogue record's field by name: the tables that list every field of a record once, in
// declaration order, so loaders and checks can walk them without repeating the names.
#pragma once

#include <string_view>

namespace game {

template <class Record, class Value>
struct CatalogueField {
  std::string_view name;   // the field's name as declared ("Ragdoll_Xanh_L")
  Value Record::*member;   // the field itself
};

}  // namespace game
