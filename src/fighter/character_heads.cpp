// CharacterController: special heads and the worn bomb. The placed item goes and an Armor
// piece is put on the fighter in its place: a head piece on top of Head (laser, camera,
// speaker) or a bomb body on Body2. Whatever the piece does, it does by itself.
#include "core/audio_manager.h"
#include "equipment/bomb_manager.h"
#include "equipment/xmen_manager.h"
#include "fighter/character_controller.h"
#include "fighter/head_offsets.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

using C = CharacterController;

// World-space offset from the centre of Head to the new piece. WearOn adds it to the part's
// position unrotated, so a tilted head does not turn the offset with it.
platform::Vec3 HeadPieceOffset(ItemTypeXMen kind, bool leftSide) {
  switch (kind) {
    case ItemTypeXMen::XmenBlast: return {0.0f, 0.1f, 0.0f};
    // The only sideways offset, and it follows the fighter's side, not its facing: with Head at
    // (2, 3), a Left fighter's camera appears at (2.5, 3.5), a Right one's at (1.5, 3.5).
    case ItemTypeXMen::CameraBlast: return {leftSide ? 0.5f : -0.5f, 0.5f, 0.0f};
    case ItemTypeXMen::SpeakerBlast: return {0.0f, 0.8f, 0.0f};
  }
  return {0.0f, 0.0f, 0.0f};
}

// Follows the facing, unlike the camera: with Body2 at x = 2, the bomb appears at 2.3 facing right
// and at 1.7 facing left.
platform::Vec3 BombBodyOffset(bool faceRight) { return {faceRight ? 0.3f : -0.3f, 0.0f, 0.0f}; }

void C::Pick_Xmen(platform::Object* item) {
  // One head piece per fighter: a later item is ignored before any sound plays or the pick-up is
  // finished.
  if (isXmen || item == nullptr) return;
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  auto* head = item->Get<XMenManager>();
  if (head) {
    switch (head->item) {
      case ItemTypeXMen::XmenBlast: Xmen_Blast(item); break;
      case ItemTypeXMen::SpeakerBlast: Speaker_Blast(item); break;
      case ItemTypeXMen::CameraBlast: Camera_Blast(item); break;
    }
  }
  if (auto* rb = item->Get<platform::RigidBody>()) rb->SetGravityScale(0.5f);
  if (head) head->isPicked = true;
  FinishPickUp(false);
  isXmen = true;
}

void C::Pick_Bomb(platform::Object* item) {
  if (isBomb || item == nullptr) return;
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  auto* bomb = item->Get<BombManager>();
  // Any other kind of bomb item skips the swap but still goes through the rest of the pick-up.
  if (bomb && bomb->item == ItemTypeBomb::Bomb) Bomb(item);
  if (auto* rb = item->Get<platform::RigidBody>()) rb->SetGravityScale(0.5f);
  if (bomb) bomb->isPicked = true;
  FinishPickUp(false);
  isBomb = true;
}

namespace {

// Shared by the four swaps. The side picks the template; Spawn_BodyArmor then mirrors it by
// facing.
void WearOn(C& f, platform::Object* item, const TemplateRef& left, const TemplateRef& right, const C::BodyRef& part,
            const platform::Vec3& offset) {
  // Runs before the part check, so the item is used up even when there is no part to wear the
  // piece.
  if (item) item->GetRuntime().Destroy(item);
  if (!part) return;
  f.Spawn_BodyArmor(f.isPlayer_Left ? left : right, part->Owner().GetTransform().Position() + offset, part);
}

}  // namespace

void C::Xmen_Blast(platform::Object* item) {
  // Without armor data the swap ends before WearOn, so the item is not destroyed here.
  if (!dataArmor) return;
  WearOn(*this, item, dataArmor->data.Xmen_Head_L, dataArmor->data.Xmen_Head_R, Head,
         HeadPieceOffset(ItemTypeXMen::XmenBlast, isPlayer_Left));
}

void C::Camera_Blast(platform::Object* item) {
  if (!dataArmor) return;
  WearOn(*this, item, dataArmor->data.Camera_Head_L, dataArmor->data.Camera_Head_R, Head,
         HeadPieceOffset(ItemTypeXMen::CameraBlast, isPlayer_Left));
}

void C::Speaker_Blast(platform::Object* item) {
  if (!dataArmor) return;
  WearOn(*this, item, dataArmor->data.Speaker_Head_L, dataArmor->data.Speaker_Head_R, Head,
         HeadPieceOffset(ItemTypeXMen::SpeakerBlast, isPlayer_Left));
}

void C::Bomb(platform::Object* item) {
  if (!dataArmor) return;
  WearOn(*this, item, dataArmor->data.bomb_Body_L, dataArmor->data.bomb_Body_R, Body2, BombBodyOffset(isFaceR));
}

void C::Spawn_BodyArmor(const TemplateRef& piece, const platform::Vec3& position, const BodyRef& part) {
  if (!part || !piece) return;
  platform::Object* made = piece.Instantiate(position, part->Owner().GetTransform().Rotation());
  if (made == nullptr) return;
  // Side and facing are independent, since MagicChange switches the side and keeps the facing: a
  // Left fighter facing left wears the left template at x scale -1.
  made->GetTransform().SetLocalScale({isFaceR ? 1.0f : -1.0f, 1.0f, 1.0f});
  // As a child of the part, the piece follows its movement.
  made->SetParent(&part->Owner(), true);
}

}  // namespace game
