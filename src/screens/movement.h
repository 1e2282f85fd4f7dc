// Movement: a ragdoll tried out from the keyboard, for the keyboard test scene. Holding the
// walking axis pushes the two legs one after the other; G plays the test punch, K and L
// mirror the figure and set it straight, P joins the rifle to both lower arms and O takes it
// off; Riu and Riu2 (buttons of the scene) put the axe into the right lower arm and take it
// out. It acts only where a scene puts it.
//
// A setting the scene left unset makes the step that needs it do nothing, with one warning.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/physics/rigid_body.h"
#include "platform/render/clip_player.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace game {

// The names the component reads and plays, in one place: the scene builds its test clips
// under these names. Each press and release step works on one clip: the right press holds
// its clip and PlaySlow runs it at 0.3; G holds its clip and Attack runs it at full speed.
struct MovementNames {
  static constexpr const char* kWalkAxis = "Horizontal";
  static constexpr const char* kRightPressClip = "TestPunch";  // right press and PlaySlow
  static constexpr const char* kLeftPressClip = "TestStep";    // left press
  static constexpr const char* kGPressClip = "TestRaise";      // G press and Attack
  // The body part's balancing angle, as clips set it.
  static constexpr const char* kTargetRotation = "targetRotation";
};

class Movement : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::Object>;
  using BodyRef = platform::Ref<platform::RigidBody>;

  ObjectRef leftLeg, rightLeg;  // the legs the walking pushes go to (their rigid bodies)
  float speed = 2.0f;           // walking force factor: a push is speed x 1000 x frame time
  float legWait = 0.5f;         // seconds between the two leg pushes of one walking step
  std::vector<ObjectRef> body;  // what the mirror keys scale
  platform::Ref<platform::ClipPlayer> animTest;  // the test animation
  ObjectRef ak_47;              // the rifle
  ObjectRef riu;                // the axe
  ObjectRef pointGun;           // where the rifle is put (position)
  ObjectRef pointRiu;           // where the axe is put (position and rotation)
  BodyRef lowerHandR, lowerHandL;       // the lower arms that hold the weapons
  BodyRef UpLegL, UpLegR, lowerLegR;    // legs set in a firing stance by Gun (body parts)

  // P: the rifle joined to both lower arms (it shows again 0.1 s later, in the joints' hold).
  void Gun();
  // O: every fixed joint of the rifle to either lower arm goes (at the end of the frame).
  void Gun2();
  // The axe put at pointRiu and joined to the right lower arm 0.1 s later.
  void Riu();
  // Every fixed joint of the axe to either lower arm goes.
  void Riu2();
  // Release steps, by timed call: G's clip at full speed; the right press's clip at 0.3.
  void Attack();
  void PlaySlow();
  // The rifle shows again (Gun's timed call).
  void ShowAk47();

  // One walking step: a push along world +x to the left leg now, to the right leg
  // `seconds` later; WalkLeft is its mirror (right leg first, along -x).
  platform::Routine WalkRight(float seconds);
  platform::Routine WalkLeft(float seconds);
  // The axe's joint, made at the second of its 0.1 s steps (the counter starts at vaTimer).
  platform::Routine JoinRiu(float vaTimer);

  void Start() override;
  void Update() override;

 private:
  // The walking axis, G, K, L, P and O, in this order.
  void ReadWalkingAxis();
  void PlayHeld(const char* clip);
  void PlayAtSpeed(const char* clip, float clipSpeed);
  void SetScale(const platform::Vec3& scale);
  void Push(const BodyRef& leg, float direction, const char* which);
  void SetTarget(const BodyRef& part, float degrees, const char* which);
  // Destroys every fixed joint on `held` whose connected body is a lower arm.
  void LetGo(platform::Object& held);
  // Whether `ref` is set; warns once per setting when it is not.
  template <class T>
  bool Has(const platform::Ref<T>& ref, const char* setting) {
    if (ref) return true;
    WarnMissing(setting);
    return false;
  }
  void WarnMissing(const char* setting);

  BodyRef leftLegBody_, rightLegBody_;  // looked up when the object is first updated
  std::set<std::string> warned_;        // settings already reported missing
};

}  // namespace game
