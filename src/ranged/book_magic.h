// BookMagic: the magic book that wins an enemy fighter over to its holder's side. Every
// fighter template carries one on its inactive book object; taking up a book item wakes it.
//
// When it starts it subscribes Battle to its own side's battle-start broadcast (and runs it
// at once in a running battle). Battle arms FindEnemyGame every 1 s, first after 1 s: while
// it holds no fighter, the search looks at the first active object with the enemy side's
// fighter tag, in creation order, and holds that object's fighter if it carries one. The
// frame after, the book shows the held fighter's magic effect and asks it to change sides
// (3 s later); a fighter that holds a book itself is never asked. The book keeps holding
// that fighter until its object is gone, and only then looks for another.
//
// Disabled (its holder removed, or the scene going), the book empties all sixteen side
// broadcasts and asks the held fighter, unless it holds a book, to change back, then hides
// its effect. Without a GameManager (the scene unloading) it does nothing.
#pragma once

#include <vector>

#include "core/ranged_target.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class BookMagic : public platform::Component {
 public:
  bool isLeft = false;                                     // the book's side (set on the template)
  bool isMagic = false;                                    // the book has acted on the fighter it holds
  std::vector<platform::Ref<platform::Object>> enemyList;  // the last search's result; while any, its holder does not walk
  platform::Ref<IRangedTarget> enemyList2;                 // the held enemy fighter

  static constexpr float kSearchDelay = 1.0f;   // seconds from Battle to the first search
  static constexpr float kSearchPeriod = 1.0f;  // seconds between searches

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // The handler of the book's side's battle-start broadcast: arms the search.
  void Battle();
  // The search, run every second once armed.
  void FindEnemyGame();

 private:
  // The enemy side's fighter tag.
  [[nodiscard]] const char* EnemyTag() const;
};

}  // namespace game
