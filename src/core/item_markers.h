// Empty marker interfaces of the pickable items: a body part tests whether a touched object
// carries one before it takes the item up. Each is implemented by one item component.
#pragma once

namespace game {

class IItemArmor {  // ArmorManager
 public:
  virtual ~IItemArmor() = default;
};

class IItemBomb {  // BombManager
 public:
  virtual ~IItemBomb() = default;
};

class IItemRanged {  // RangedManager
 public:
  virtual ~IItemRanged() = default;
};

class IItemShield {  // ShieldManager
 public:
  virtual ~IItemShield() = default;
};

class IItemStabbing {  // StabbingManager
 public:
  virtual ~IItemStabbing() = default;
};

class IItemXMen {  // XMenManager
 public:
  virtual ~IItemXMen() = default;
};

}  // namespace game
