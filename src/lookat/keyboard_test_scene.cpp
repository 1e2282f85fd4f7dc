#include "lookat/keyboard_test_scene.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "core/body_part.h"
#include "core/layers.h"
#include "equipment/placed_item.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "lookat/plain_stage.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "screens/movement.h"
#include "screens/panel_art.h"
#include "screens/screen_widgets.h"

namespace game {
namespace {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

// ---- The stage (world units)
constexpr float kFloorTop = -6.0f;
constexpr float kViewHalfHeight = 9.0f;
constexpr float kRifleAside = -5.0f;  // the rifle lies this far left of the figure
constexpr float kAxeAside = 5.0f;     // the axe this far right
constexpr float kPropDrop = 1.5f;     // both fall from this high onto the floor
constexpr float kPropMass = 1.0f;     // kg
// The rifle is put this far in front of the right fist (its grip in the fist, the barrel ahead).
constexpr Vec2 kGunAheadOfFist{0.4f, 0.3f};
constexpr float kAxeTurn = -90.0f;  // degrees: the axe's head points forward out of the fist
// The walking force factor of this figure. At the component's own 2 a push (about 33 units)
// never beats the floor's grip on a Ragdoll standing under gravity 6, and the figure stands
// still; at 42 a held arrow key slides it about 7 units in 3 s, and from 50 on it is thrown
// off its feet.
constexpr float kWalkSpeed = 42.0f;

// ---- The props' pictures: file, grip pixel (x from the left, y from the bottom)
struct PropPicture {
  const char* path;
  int gripX, gripY;
};
constexpr PropPicture kRiflePicture{"sprites/guns/rifle.xpm", 14, 5};
constexpr PropPicture kAxePicture{"sprites/weapons/axe.xpm", 5, 4};

// ---- The interface (units of the 1920 x 1080 layout)
const platform::Color kButtonColour = platform::Color::FromBytes(52, 64, 96);
const platform::Color kLineColour = platform::Color::FromBytes(255, 255, 255);
const platform::Color kLineBacking = platform::Color::FromBytes(22, 28, 44, 210);
constexpr Vec2 kButtonSize{260.0f, 96.0f};
constexpr float kMargin = 30.0f;
constexpr int kButtonFont = 36;
constexpr int kLineFont = 30;
constexpr int kButtonRadius = 18;
constexpr const char* kKeysLine =
    "Left / Right: walk    G: punch    K: mirror    L: straight    P: rifle on    O: rifle off";

// ---- The test clips, as balancing angles of the parts (degrees, counter-clockwise)
struct ClipKey {
  float time, degrees;
};
struct Track {
  const char* part;
  std::initializer_list<ClipKey> keys;
};

std::shared_ptr<const platform::Clip> TestClip(const char* name, float length, std::initializer_list<Track> tracks) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = name;
  clip->length = length;
  for (const Track& track : tracks) {
    platform::PropertyTrack t{track.part, MovementNames::kTargetRotation, {}};
    for (const ClipKey& key : track.keys) t.keys.push_back({key.time, key.degrees});
    clip->properties.push_back(std::move(t));
  }
  return clip;
}

void AddTestClips(platform::ClipPlayer& clips) {
  // The right press: a punch, the right arm thrown forward and drawn back.
  clips.AddClip(TestClip(MovementNames::kRightPressClip, 0.6f,
                         {{"UpHandRight", {{0.0f, 20.0f}, {0.25f, 95.0f}, {0.6f, 0.0f}}},
                          {"LowerHandRight", {{0.0f, 60.0f}, {0.25f, 95.0f}, {0.6f, 0.0f}}}}));
  // The left press: a step, the left leg lifted and set down.
  clips.AddClip(TestClip(MovementNames::kLeftPressClip, 0.5f,
                         {{"UpLegLeft", {{0.0f, 0.0f}, {0.25f, -30.0f}, {0.5f, 0.0f}}},
                          {"LowerLegLeft", {{0.0f, 0.0f}, {0.25f, -10.0f}, {0.5f, 0.0f}}}}));
  // G: the left arm raised over the head and lowered.
  clips.AddClip(TestClip(MovementNames::kGPressClip, 0.9f,
                         {{"UpHandLeft", {{0.0f, 0.0f}, {0.3f, 170.0f}, {0.6f, 170.0f}, {0.9f, 0.0f}}},
                          {"LowerHandLeft", {{0.0f, 0.0f}, {0.3f, 175.0f}, {0.6f, 175.0f}, {0.9f, 0.0f}}}}));
}

// A prop: the picture, a dynamic body and a box, on the Left held-weapon layer, so while its
// figure holds it, it never pushes that figure.
Object* Prop(platform::Runtime& rt, const char* name, const PropPicture& picture, Vec3 at) {
  Object* prop = rt.CreateObject(name);
  prop->SetLayer(HeldWeaponLayer(true));
  prop->GetTransform().SetPosition(at);
  prop->Add<platform::RigidBody>()->SetMass(kPropMass);
  DressItem(rt, *prop, picture.path, picture.gripX, picture.gripY);
  return prop;
}

// A child of `parent` at world point `at`, turned `degrees`.
Object* Point(platform::Runtime& rt, const char* name, Object& parent, Vec3 at, float degrees) {
  Object* point = rt.CreateObject(name, &parent);
  point->GetTransform().SetPosition(at);
  point->GetTransform().SetEuler({0.0f, 0.0f, degrees});
  return point;
}

Object* PartObject(const CharacterController& fighter, BodyPart part) {
  const platform::RigidBody* body = fighter.PartBody(part).Get();
  return body ? &body->Owner() : nullptr;
}

void WireMovement(platform::Runtime& rt, Object& root, Movement& move) {
  auto* fighter = root.Get<CharacterController>();
  if (!fighter) return;
  move.leftLeg = PartObject(*fighter, BodyPart::LowerLegLeft);
  move.rightLeg = PartObject(*fighter, BodyPart::LowerLegRight);
  move.lowerHandR = fighter->PartBody(BodyPart::LowerHandRight);
  move.lowerHandL = fighter->PartBody(BodyPart::LowerHandLeft);
  move.UpLegL = fighter->PartBody(BodyPart::UpLegLeft);
  move.UpLegR = fighter->PartBody(BodyPart::UpLegRight);
  move.lowerLegR = fighter->PartBody(BodyPart::LowerLegRight);
  move.body = {Movement::ObjectRef(&root)};
  move.speed = kWalkSpeed;
  if (auto* clips = root.Get<platform::ClipPlayer>()) {
    AddTestClips(*clips);
    move.animTest = clips;
  }
  const Vec3 root0 = root.GetTransform().Position();
  move.ak_47 = Prop(rt, "Rifle", kRiflePicture, root0 + Vec3(kRifleAside, kPropDrop, 0.0f));
  move.riu = Prop(rt, "Axe", kAxePicture, root0 + Vec3(kAxeAside, kPropDrop, 0.0f));
  // The places the weapons are put ride on the right fist's grip point: the root stays where
  // the figure was placed while its parts walk off under physics, so places under the root
  // would be left behind and the weapons welded at a distance.
  Object* fist = fighter->pointStabb_1.Get();
  if (!fist) fist = &root;
  const Vec3 hand = fist->GetTransform().Position();
  move.pointGun = Point(rt, "pointGun", *fist, hand + Vec3(kGunAheadOfFist.x, kGunAheadOfFist.y, 0.0f), 0.0f);
  move.pointRiu = Point(rt, "pointRiu", *fist, hand, kAxeTurn);
}

void BuildKeysPanel(platform::Runtime& rt, Movement& move) {
  PanelArt art;
  Object* canvas = screens_ui::MakeScreenCanvas(rt, "CanvasKeyboardTest");
  platform::Ref<Movement> target(&move);
  const auto button = [&](const char* name, const char* caption, float x, void (Movement::*handler)()) {
    platform::Button* b = screens_ui::RoundedButton(rt, art, name, canvas, {0, 1}, {x, -kMargin}, kButtonSize,
                                                    kButtonColour, caption, kButtonFont, kButtonRadius);
    b->onClick.AddListener([target, handler] {
      if (Movement* live = target.Get()) (live->*handler)();
    });
  };
  button("BtnRiu", "Axe in", kMargin, &Movement::Riu);
  button("BtnRiu2", "Axe out", 2 * kMargin + kButtonSize.x, &Movement::Riu2);
  Object* line = screens_ui::Element(rt, "Keys", canvas, {0.5f, 0}, {0, kMargin}, {1800.0f, 70.0f});
  screens_ui::RoundFill(line, art, kLineBacking, kButtonRadius, false);
  screens_ui::Label(rt, line, kKeysLine, kLineFont, kLineColour);
}

void BuildKeyboardTest(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
  Object* root = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, true), {0.0f, kFloorTop, 0.0f});
  if (!root) return;
  auto* move = root->Add<Movement>();
  WireMovement(rt, *root, *move);
  BuildKeysPanel(rt, *move);
}

}  // namespace

void RegisterKeyboardTestScene(platform::Runtime& runtime) { runtime.RegisterScene(kKeyboardTestScene, BuildKeyboardTest); }

}  // namespace game
