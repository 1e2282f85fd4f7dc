// The damage interfaces: everything that hurts something looks one of these up on the
// object it struck. Components implement them alongside platform::Component.
#pragma once

namespace platform {
class Object;
}

namespace game {

// A fighter's body part. Operations in slot order.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  // A hit by a projectile, beam, blast or creature: hit sound, hit effect, push, health loss.
  // damage: health points (tens to a thousand); force: push strength in physics units.
  virtual void TakeDamage(int damage, int force) = 0;
  // A melee or contact hit: as TakeDamage without the hit effect.
  virtual void TakeDamage_Stab(int damage, int force) = 0;
  // An armor item adds `amount` health to every part of the fighter.
  virtual void TakeDamage_Armor(int amount) = 0;
  // A shield item adds `amount` health to every part of the fighter.
  virtual void TakeDamage_Shield(int amount) = 0;
};

// A creature's hit-box part. damage: health points to remove.
class IDamageablePet {
 public:
  virtual ~IDamageablePet() = default;
  virtual void TakeDamage(int damage) = 0;
};

// A creature or mount as a whole (its PetManager). damage: health points to remove.
class IDamageableMount {
 public:
  virtual ~IDamageableMount() = default;
  virtual void TakeDamage(int damage) = 0;
  // The bone that arrows and bolts stick to (PetManager::bone2), or nullptr when the mount
  // has none: then a projectile that strikes it stays where it struck.
  [[nodiscard]] virtual platform::Object* StickBone() const { return nullptr; }
};

// A war machine. damage: health points to remove.
class IDamageableMachine {
 public:
  virtual ~IDamageableMachine() = default;
  virtual void TakeDamage(int damage) = 0;
};

}  // namespace game
