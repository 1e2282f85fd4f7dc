#include "equipment/xmen_attack.h"

#include <glm/geometric.hpp>

#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "sandbox/game_manager.h"

namespace game {

namespace {
constexpr float kCastDirectionScale = 10.0f;  // the cast is handed the direction times 10; the reach stays 30
}  // namespace

void XmenAttack::Start() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // The broadcasts skip the handler once this head is gone; nothing to unsubscribe.
  game->m_StartAction_L.Add(this, &XmenAttack::Battle);
  game->m_StartAction_R.Add(this, &XmenAttack::Battle);
  if (game->isBattle) Battle();
}

void XmenAttack::Battle() {
  if (item != ItemTypeBlast::Blast) return;
  InvokeRepeating(&XmenAttack::Action_Blast, kFirstShotDelay, kShotPeriod);
}

platform::Vec3 XmenAttack::StartPoint() const {
  const platform::Object* emitter = tr.Get();
  if (!emitter) return {0, 0, 0};
  const platform::Vec3 position = emitter->GetTransform().Position();
  const platform::Vec3 right = emitter->GetTransform().Right();
  const float side = isLeft ? 1.0f : -1.0f;
  const float half = anchoDelCollider * 0.5f;
  return {position.x + side * half * right.x, position.y + side * half * right.y, 0.0f};
}

void XmenAttack::Action_Blast() {
  platform::LineRenderer* line = Linea.Get();
  const platform::Object* emitter = tr.Get();
  if (!line || !emitter) return;
  if (line->PositionCount() < 2) line->SetPositionCount(2);

  const platform::Vec3 start = StartPoint();
  line->SetPosition(0, start);
  const platform::Vec3 right = emitter->GetTransform().Right();
  const float side = isLeft ? 1.0f : -1.0f;
  const platform::Vec2 direction = platform::Vec2(right.x, right.y) * (side * kCastDirectionScale);
  raycastdetector = platform::RayCast({start.x, start.y}, direction, kReach, isLeft ? layer_R : layer_L);
  // No enemy within reach: the beam collapses onto its start point.
  const platform::Vec3 end = raycastdetector ? platform::Vec3(raycastdetector.point, 0.0f) : start;
  line->SetPosition(1, end);
  UpdateBeamCollider();
}

void XmenAttack::UpdateBeamCollider() {
  platform::LineRenderer* line = Linea.Get();
  platform::BoxCollider* box = col.Get();
  if (!line || !box) return;
  const platform::Vec3 a = line->GetPosition(0);
  const platform::Vec3 b = line->GetPosition(1);
  // A zero width is held at the engine's minimum box size inside the physics layer.
  box->SetSize({glm::distance(a, b), kBeamHeight});
  box->Owner().GetTransform().SetPosition((a + b) * 0.5f);
}

}  // namespace game
