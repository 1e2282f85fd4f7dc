/*
 * Turns a contact with a body part into one chain: the part is hurt, the shut clip starts, then
 * the trap hangs itself on the part.
 */
#include "machines/trap_colider.h"

#include "core/damageable.h"
#include "core/game_data.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip.h"
#include "platform/scene/object.h"

namespace game {

void TrapColider::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  platform::Object& struck = *contact.object;
  // 1. Only a fighter's body part shuts it.
  IDamageable* part = struck.Get<IDamageable>();
  if (!part) return;
  // 2.-3. The bite and the shut clip.
  part->TakeDamage(damage, force);
  if (platform::ClipPlayer* clips = anim.Get()) {
    clips->SetEnabled(true);
    clips->Play(animClip);
  }
  // 4.-6. It clings to the part and rides it.
  Owner().SetParent(&struck);
  if (auto* box = Owner().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (auto* body = Owner().Get<platform::RigidBody>()) {
    // Left dynamic, the body would still be moved by the simulation and drift off its new parent.
    body->SetType(platform::BodyType::Kinematic);
    body->SetGravityScale(0.0f);
  }
  // 7.
  AudioOn();
}

// Runs directly on contact and again from a clip event of this name, so a clip carrying that event
// starts the source twice.
void TrapColider::AudioOn() {
  if (!GameData::Sound()) return;
  if (platform::AudioSource* source = adio.Get()) source->Play();
}

void TrapColider::RegisterClipEvents() {
  platform::ClipHandlers::Register<TrapColider>("AudioOn", &TrapColider::AudioOn);
}

}  // namespace game
