// CharacterController: the side change by magic. A Left book asks its held Right fighter over
// (Magic_Right), a Right book its Left one (Magic_Left); the change runs 3 s later as a timed
// call of the fighter's own, so anything that cancels the fighter's timed calls first (a
// battle restart, a freeze, the end of an item search) drops it.
//
// The change moves the fighter whole: the other side's skin of its body kind, the change
// effect, every active object of its hierarchy on the new side's fighter layer, the new
// side's fighter tag on its root and contact-damage tags on its limbs, the old side's eight
// broadcasts emptied, its own handlers added to the new side's, the rest pose, the item
// searches and walking routines made anew, the new side's battle joined when one runs, its
// lower left arm raised toward its facing, and one unit moved from the old side's count to
// the new side's. It keeps what it holds and wears, its health and its facing.
#include <functional>

#include "core/item_tags.h"
#include "core/layers.h"
#include "fighter/body_tuning.h"
#include "fighter/character_controller.h"
#include "fighter/part_pose.h"
#include "fighter/skin_sprites.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

using C = CharacterController;

constexpr float kChangeDelay = 3.0f;        // seconds from the book's request to the change
constexpr float kLowerLeftArmRaise = 90.0f; // degrees toward the facing, after a change

// Every active object of the hierarchy under (and including) `object`.
void ForEachActive(platform::Object& object, const std::function<void(platform::Object&)>& visit) {
  if (!object.ActiveSelf()) return;
  visit(object);
  for (platform::Object* child : object.Children()) ForEachActive(*child, visit);
}

// The sides' eight broadcasts of GameManager: the battle start and the seven finds.
void ClearSideBroadcasts(GameManager& game, bool left) {
  if (left) {
    for (platform::Signal* s : {&game.m_StartAction_L, &game.m_FindStab_L, &game.m_FindGun_L, &game.m_FindPet_L,
                                &game.m_FindArmor_L, &game.m_FindShile_L, &game.m_FindXmen_L, &game.m_FindBomb_L}) {
      s->Clear();
    }
  } else {
    for (platform::Signal* s : {&game.m_StartAction_R, &game.m_FindStab_R, &game.m_FindGun_R, &game.m_FindPet_R,
                                &game.m_FindArmor_R, &game.m_FindShile_R, &game.m_FindXmen_R, &game.m_FindBomb_R}) {
      s->Clear();
    }
  }
}

// Whether `tag` is one of the contact-damage tags a living limb carries.
bool IsHitTag(const std::string& tag) {
  return tag == kTagHitLeft_A || tag == kTagHitLeft_B || tag == kTagHitRight_A || tag == kTagHitRight_B;
}

}  // namespace

// ---- What the book calls

void C::ShowMagicEffect(bool shown) {
  if (Effect1) Effect1->SetActive(shown);
}

void C::Magic_Right() { Invoke(&C::MagicChange_Right, kChangeDelay); }
void C::Magic_Left() { Invoke(&C::MagicChange_Left, kChangeDelay); }
void C::MagicChange_Right() { MagicChange(true); }
void C::MagicChange_Left() { MagicChange(false); }

// ---- Skins

const Data_Magic* C::SkinOfKind() const {
  if (isAndroid) return &dataAndroid;
  if (isBone) return &dataBone;
  if (isRagdoll) return &dataRagdoll;
  if (isBambo) return &dataBambo;
  return nullptr;
}

namespace {

// Dresses the fourteen pieces from the skin's fields of one side: Head .. LowLegRight onto
// the twelve parts in their order, LegLeft and LegRight onto the leg overlays.
void DressPieces(C& fighter, const Data_Magic& skin, bool left) {
  const auto fields = Magic::Fields();
  const std::size_t first = left ? 0 : static_cast<std::size_t>(kFighterPieceCount);
  for (int p = 0; p < kFighterPieceCount; ++p) {
    platform::SpriteRenderer* renderer = nullptr;
    if (p < kBodyPartCount) {
      const C::BodyRef& part = fighter.PartBody(static_cast<BodyPart>(p));
      if (part) renderer = part->Owner().Get<platform::SpriteRenderer>();
    } else {
      renderer = (p == kBodyPartCount ? fighter.LegLeft : fighter.LegRight).Get();
    }
    if (!renderer) continue;
    const std::string& reference = skin.data.*fields[first + static_cast<std::size_t>(p)].member;
    if (auto sprite = ResolveSkinSprite(fighter.GetRuntime(), reference)) renderer->sprite = std::move(sprite);
  }
}

}  // namespace

void C::MagicCharacter_L(const Data_Magic& skin) { DressPieces(*this, skin, true); }
void C::MagicCharacter_R(const Data_Magic& skin) { DressPieces(*this, skin, false); }

// ---- The change

void C::MagicChange(bool toLeft) {
  // 1. A rider, a fighter already on that side and a dead one stay as they are (a corpse
  //    would otherwise walk again, fetch items and count for its new side).
  if (isPetMounts || isPlayer_Left == toLeft || isDie) return;
  // 2. The new side's skin of its body kind.
  if (const Data_Magic* skin = SkinOfKind()) {
    if (toLeft) {
      MagicCharacter_L(*skin);
    } else {
      MagicCharacter_R(*skin);
    }
  }
  // 3. The change effect.
  Spawn_Effect();
  // 4. The new side's fighter layer on everything active.
  const int layer = toLeft ? kLayerPlayerLeft : kLayerPlayerRight;
  ForEachActive(Owner(), [layer](platform::Object& o) { o.SetLayer(layer); });
  // 5. Tags: the root's fighter tag, and on every limb that still hangs on, the contact-damage
  //    tag the fighter builder gives it (arms and shins alike, so its blows hurt its old side).
  Owner().SetTag(toLeft ? kTagPlayerLeft : kTagPlayerRight);
  for (int p = 0; p < kBodyPartCount; ++p) {
    const BodyRef& part = PartBody(static_cast<BodyPart>(p));
    const char* tag = ContactDamageTag(static_cast<BodyPart>(p), toLeft);
    if (part && tag && IsHitTag(part->Owner().Tag())) part->Owner().SetTag(tag);
  }
  // 6.
  isBattle = false;
  isPlayer_Left = toLeft;
  // 7. The old side's eight broadcasts, every subscriber's.
  GameManager* game = GameManager::Instance();
  if (game) ClearSideBroadcasts(*game, !toLeft);
  // 8. Walking speed by body kind.
  ChangeSpeed(0.0f);
  // 9.
  isHit = false;
  SetBodyGravity(kStandingGravityScale);
  // 10. Its handlers on the new side's broadcasts.
  SubscribeSide(toLeft);
  isBattle = true;
  // 11.-13. Rest pose, item searches, fresh walking routines.
  HoldRestPose();
  ArmItemSearches();
  Move_L = MoveLeft(legWait);
  Move_R = MoveRight(legWait);
  // 14. Join a running battle on the new side.
  if (game && game->isBattle) {
    if (toLeft) {
      Battle_L();
    } else {
      Battle_R();
    }
  }
  // 15. Lower left arm toward the facing.
  SetTarget(LowerHandLeft, isFaceR ? kLowerLeftArmRaise : -kLowerLeftArmRaise);
  // 16. Counts: the old side first (its win check may run here), then the new side.
  if (GameController* books = GameController::Instance()) {
    if (toLeft) {
      books->minus_Right(&Owner(), 1);
      books->Addpeople_Left(&Owner(), 1);
    } else {
      books->minus_Left(&Owner(), 1);
      books->Addpeople_Right(&Owner(), 1);
    }
  }
}

}  // namespace game
