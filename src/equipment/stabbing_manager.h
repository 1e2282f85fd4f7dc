// StabbingManager: the component of a placed melee weapon. The fighter reads its kind for
// grip, reach and swing, sets isPicked when it takes it up, asks it for a sound at each swing
// that finds an enemy, and silences it for good when the holding hand breaks.
//
// It deals the weapon's damage by two rules:
//  - contact: its solid collider touching an enemy fighter's body part (the weapon's side
//    against the fighter's) deals one roll through TakeDamage_Stab; nothing else is struck;
//  - trigger: while the weapon sits on a held-weapon layer, a trigger contact strikes the
//    touched object through every damage interface it carries, each with its own roll,
//    and an ICE weapon also freezes the struck fighter. There is no side test: the layer
//    matrix keeps a held weapon off its own side.
// Damage rolls take damge_Min (included) to damge_Max (excluded); damge_Min at or above
// damge_Max deals damge_Min.
#pragma once

#include <cstdint>

#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class StabbingManager : public platform::Component, public IItemStabbing {
 public:
  ItemTypeStabbing itemTypeStabbing = ItemTypeStabbing::Point_2;  // the weapon kind
  std::int32_t damge_Min = 0;   // damage roll, lower bound (included), health points
  std::int32_t damge_Max = 0;   // damage roll, upper bound (excluded)
  std::int32_t force = 0;       // knock-back passed with every body-part hit, physics force units
  bool isPicked = false;        // a fighter took it up
  platform::Ref<platform::AudioSource> audio;  // the weapon's own sound source; may be absent
  bool isSound = false;         // may still sound: set at start, cleared for good by StabbAudioOff
  bool isLeft = false;          // the Left side's weapon

  // The unpicked-item check, due kUnpickedLifeSeconds after start; the weapon may sound.
  void Start() override;
  // The contact rule.
  void OnContactEnter(const platform::Contact& contact) override;
  // The trigger rule (the weapon's trigger, or its solid collider in another's trigger).
  void OnTriggerEnter(const platform::Contact& contact) override;
  // Plays the weapon's source from its start, while it may sound and the sound setting is on.
  void StabbAudioAtk();
  // Silences the weapon for the rest of its life.
  void StabbAudioOff();

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
