// What the sticking projectiles strike, built in the test: a fake body part (IDamageable),
// a fake mount with an attachment bone (IDamageableMount), a fake machine and creature
// hit-box, a wall, and a small world with the game's layers and no gravity unless asked.
#pragma once

#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/damageable.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

namespace ranged_test {

class FakePart : public platform::Component, public game::IDamageable {
 public:
  void TakeDamage(int damage, int force) override { hits.push_back({damage, force}); }
  void TakeDamage_Stab(int damage, int force) override { hits.push_back({damage, force}); }
  void TakeDamage_Armor(int) override {}
  void TakeDamage_Shield(int) override {}
  struct Hit {
    int damage, force;
  };
  std::vector<Hit> hits;
};

class FakeMount : public platform::Component, public game::IDamageableMount {
 public:
  void TakeDamage(int) override {}
  [[nodiscard]] platform::Object* StickBone() const override { return bone.Get(); }
  platform::Ref<platform::Object> bone;  // unset: a mount without a bone
};

class FakeMachine : public platform::Component, public game::IDamageableMachine {
 public:
  void TakeDamage(int) override {}
};

class FakeHitBox : public platform::Component, public game::IDamageablePet {
 public:
  void TakeDamage(int) override {}
};

class StrikeTest : public testing_support::RuntimeTest {
 protected:
  StrikeTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }

  // A still box of `size` at `at` with a body of `type` (gravity off), or a lone collider.
  platform::Object* Box(const std::string& name, platform::Vec2 at, platform::Vec2 size, bool body = true,
                        platform::BodyType type = platform::BodyType::Dynamic, bool trigger = false) {
    platform::Object* obj = rt().CreateObject(name);
    obj->GetTransform().SetPosition2D(at);
    if (body) {
      auto* rb = obj->Add<platform::RigidBody>(type);
      rb->SetGravityScale(0.0f);
    }
    obj->Add<platform::BoxCollider>(size)->SetTrigger(trigger);
    return obj;
  }
  // A fake body part: 1 x 2, dynamic and floating.
  platform::Object* Part(platform::Vec2 at) {
    platform::Object* obj = Box("Part", at, {1.0f, 2.0f});
    obj->Add<FakePart>();
    return obj;
  }
  // A fake mount with a bone child, its colliders solid or triggers.
  platform::Object* Mount(platform::Vec2 at, bool trigger = false, bool withBone = true) {
    platform::Object* obj = Box("Mount", at, {2.0f, 2.0f}, true, platform::BodyType::Dynamic, trigger);
    auto* mount = obj->Add<FakeMount>();
    if (withBone) {
      platform::Object* bone = rt().CreateObject("bone2", obj);
      bone->GetTransform().SetLocalPosition({-0.5f, 0.5f, 0.0f});
      mount->bone = bone;
    }
    return obj;
  }
  platform::Object* Wall(platform::Vec2 at) { return Box("Wall", at, {1.0f, 4.0f}, false); }
};

}  // namespace ranged_test
