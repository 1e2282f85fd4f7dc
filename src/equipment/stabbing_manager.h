// StabbingManager: the component of a placed melee weapon. The fighter reads its kind for
// grip, reach and swing, sets isPicked when it takes it up, asks it for a sound at each swing
// that finds an enemy, and silences it for good when the holding hand breaks.
//
// The weapon's own damage (its solid contact and, once held, its trigger) comes with the
// melee weapons themselves.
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
  std::int32_t damge = 0;       // the last roll
  std::int32_t force = 0;       // knock-back passed with every body-part hit, physics force units
  bool isPicked = false;        // a fighter took it up
  platform::Ref<platform::AudioSource> audio;  // the weapon's own sound source; may be absent
  bool isSound = false;         // may still sound: set at start, cleared for good by StabbAudioOff
  bool isLeft = false;          // the Left side's weapon

  // The unpicked-item check, due kUnpickedLifeSeconds after start; the weapon may sound.
  void Start() override;
  // Plays the weapon's source from its start, while it may sound and the sound setting is on.
  void StabbAudioAtk();
  // Silences the weapon for the rest of its life.
  void StabbAudioOff();

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
