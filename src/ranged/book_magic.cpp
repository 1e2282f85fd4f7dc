#include "ranged/book_magic.h"

#include "core/layers.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_manager.h"

namespace game {

const char* BookMagic::EnemyTag() const { return isLeft ? kTagPlayerRight : kTagPlayerLeft; }

void BookMagic::Start() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // 1. Its own side's battle start only.
  (isLeft ? game->m_StartAction_L : game->m_StartAction_R).Add(this, &BookMagic::Battle);
  // 2. A running battle starts it now.
  if (game->isBattle) Battle();
}

void BookMagic::Battle() { InvokeRepeating(&BookMagic::FindEnemyGame, kSearchDelay, kSearchPeriod); }

void BookMagic::FindEnemyGame() {
  // 1.-2. One fighter at a time.
  if (isMagic) return;
  if (enemyList2) return;
  // 3. Every active object with the enemy tag, in creation order.
  enemyList.clear();
  for (platform::Object* found : GetRuntime().FindAllWithTag(EnemyTag())) enemyList.emplace_back(found);
  // 4. Only the first is looked at; it is held only when it is a fighter.
  if (enemyList.empty() || !enemyList.front()) return;
  enemyList2 = platform::Ref<IRangedTarget>(enemyList.front()->Get<IRangedTarget>());
}

void BookMagic::Update() {
  // 1. None held (or its object is gone).
  if (!enemyList2) {
    isMagic = false;
    return;
  }
  // 2. Acted already.
  if (isMagic) return;
  // 3. Shown and asked over to the book's side, unless it holds a book itself.
  IRangedTarget& held = *enemyList2;
  if (!held.IsBookHolder()) {
    held.ShowMagicEffect(true);
    if (isLeft) {
      held.Magic_Right();
    } else {
      held.Magic_Left();
    }
  }
  // 4. Acted, either way.
  isMagic = true;
}

void BookMagic::OnDisable() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // 1. All sixteen broadcasts, in order.
  for (platform::Signal* broadcast :
       {&game->m_StartAction_L, &game->m_FindStab_L, &game->m_FindGun_L, &game->m_FindPet_L, &game->m_FindArmor_L,
        &game->m_FindShile_L, &game->m_FindXmen_L, &game->m_FindBomb_L, &game->m_StartAction_R, &game->m_FindStab_R,
        &game->m_FindGun_R, &game->m_FindPet_R, &game->m_FindArmor_R, &game->m_FindShile_R, &game->m_FindXmen_R,
        &game->m_FindBomb_R}) {
    broadcast->Clear();
  }
  // 2. The held fighter goes back to its first side 3 s from now.
  if (!enemyList2) return;
  IRangedTarget& held = *enemyList2;
  if (held.IsBookHolder()) return;
  if (isLeft) {
    held.Magic_Left();
  } else {
    held.Magic_Right();
  }
  held.ShowMagicEffect(false);
}

}  // namespace game
