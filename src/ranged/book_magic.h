// BookMagic: the magic book a fighter of one side carries. Only what the fighter's battle
// loop reads exists so far; the ranged weapons work fills in its target search and its spell.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class BookMagic : public platform::Component {
 public:
  bool isLeft = false;                                    // the book's side
  std::vector<platform::Ref<platform::Object>> enemyList;  // enemies within its reach; while any, its holder does not walk
};

}  // namespace game
