// The fighter templates. One builder makes all eight from a kind and a side; the tuning
// tables below hold every value the builder chooses. The fighter's root sits at its soles;
// its twelve parts are children at their standing places, scaled by 10 (100 sheet pixels per
// unit, so one sheet pixel is 0.1 world units and a fighter stands about 5.5 units tall).
#include "fighter/templates.h"

#include <array>
#include <tuple>

#include "core/item_pictures.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/fighter_effects.h"
#include "fighter/magic_objects.h"
#include "fighter/pixel_color.h"
#include "fighter/ranged_grip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip.h"
#include "platform/render/clip_player.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::JointAngleLimits;
using platform::Vec2;
using platform::Vec3;

// ---- Tuning

// The grip points sit in the right fist: this many sheet pixels up from the forearm's end.
constexpr float kFistInsetPixels = 2.0f;

// One body part of a kind.
struct PartTuning {
  float health;             // starting health: above the kind's wounded threshold for the part,
                            // and above 390 so the test key (the Bambo head's handler on every
                            // part) never wounds a fresh fighter
  float force;              // balancing: fraction of the remaining turn per second (x frame time)
  float mass;               // kg; head, arms, Body1, Body2 as the standard masses (ResetVatLy)
  JointAngleLimits limits;  // hinge limits in degrees, switched on at death (limp but jointed)
};

struct KindTuning {
  const char* name;        // template name stem
  FighterKind kind;
  std::array<PartTuning, kBodyPartCount> parts;  // in BodyPart order
  float speed;             // walking pace in units per second (legWait is below a frame)
  float legWait;           // seconds between walking steps: below the frame time, a step every frame
  float limitX1;           // bare-hand reach of the battle line-cast, world units
  float limitX2;           // ranged reach until a weapon sets its own, world units
  float lurchForce;        // push of Body2 on a swing's lurch
};

// Joint limits shared by every kind: (min, max) of the part against the part it hangs from,
// counter-clockwise positive for a fighter facing right.
constexpr JointAngleLimits kNeck{-40, 40};
constexpr JointAngleLimits kWaist{-15, 15};
constexpr JointAngleLimits kShoulder{-160, 160};
constexpr JointAngleLimits kElbow{-5, 140};     // the forearm folds forward
constexpr JointAngleLimits kHip{-30, 100};      // the thigh swings forward
constexpr JointAngleLimits kKnee{-130, 5};      // the shin folds back

// Balancing strength: the upright parts (held by their rotation constraint while alive) turn
// fast so the walk clip's stride shows; the free arms settle more softly.
constexpr float kTrunkForce = 10.0f;
constexpr float kArmForce = 8.0f;
constexpr float kLegForce = 15.0f;

// Health, then masses, per kind. Order: Head, Body1, Body2, Body3, UpHandLeft, UpHandRight,
// LowerHandLeft, LowerHandRight, UpLegLeft, UpLegRight, LowerLegLeft, LowerLegRight.
constexpr KindTuning kRagdoll{
    "Ragdoll", FighterKind::Ragdoll,
    {{{400, kTrunkForce, 4, kNeck},      // head: wounded at 260, broken at 130
      {1300, kTrunkForce, 10, kWaist},   // upper torso (W 988)
      {1600, kTrunkForce, 15, kWaist},   // middle torso (W 1235)
      {1150, kTrunkForce, 8, kWaist},    // lower torso (W 865)
      {450, kArmForce, 3, kShoulder}, {450, kArmForce, 3, kShoulder},  // upper arms (W 309)
      {400, kArmForce, 2, kElbow}, {400, kArmForce, 2, kElbow},        // lower arms (W 247)
      {500, kLegForce, 5, kHip}, {500, kLegForce, 5, kHip},            // upper legs (W 371)
      {400, kLegForce, 4, kKnee}, {400, kLegForce, 4, kKnee}}},        // lower legs (W 185)
    2.5f, 0.01f, 2.5f, 18.0f, 300.0f};

constexpr KindTuning kAndroid{
    "Android", FighterKind::Android,
    {{{900, kTrunkForce, 14, kNeck},     // head (W 650)
      {3400, kTrunkForce, 35, kWaist},   // upper torso (W 2600)
      {4200, kTrunkForce, 52, kWaist},   // middle torso (W 3250)
      {3000, kTrunkForce, 30, kWaist},   // lower torso (W 2275)
      {1100, kArmForce, 17, kShoulder}, {1100, kArmForce, 17, kShoulder},  // upper arms (W 813)
      {900, kArmForce, 14, kElbow}, {900, kArmForce, 14, kElbow},          // lower arms (W 650)
      {1700, kLegForce, 20, kHip}, {1700, kLegForce, 20, kHip},            // upper legs (W 1300)
      {1300, kLegForce, 16, kKnee}, {1300, kLegForce, 16, kKnee}}},        // lower legs (W 975)
    2.2f, 0.01f, 2.5f, 18.0f, 1500.0f};  // heavier and a little slower

constexpr KindTuning kBambo{
    "Bambo", FighterKind::Bambo,
    {{{520, kTrunkForce, 2, kNeck},      // head (W 390)
      {1600, kTrunkForce, 6, kWaist},    // upper torso (W 1235)
      {1900, kTrunkForce, 7, kWaist},    // middle torso (W 1482)
      {1300, kTrunkForce, 5, kWaist},    // lower torso (W 988)
      {420, kArmForce, 3, kShoulder}, {420, kArmForce, 3, kShoulder},  // upper arms (W 309)
      {400, kArmForce, 2, kElbow}, {400, kArmForce, 2, kElbow},        // lower arms (W 247)
      {800, kLegForce, 3, kHip}, {800, kLegForce, 3, kHip},            // upper legs (W 618)
      {720, kLegForce, 3, kKnee}, {720, kLegForce, 3, kKnee}}},        // lower legs (W 556)
    2.6f, 0.01f, 2.5f, 18.0f, 200.0f};  // light and a little quicker

// A Bone never bleeds: only broken bones end it. Its torso breaks about as soon as its limbs
// and its legs outlast them, so two Bones finish each other before both lie legless and armless
// out of each other's reach, where no blow could ever land again.
constexpr KindTuning kBone{
    "Bone", FighterKind::Bone,
    {{{400, kTrunkForce, 4, kNeck},      // head: broken at 130 (no wounded stage)
      {850, kTrunkForce, 10, kWaist},    // upper torso (B 394)
      {1000, kTrunkForce, 15, kWaist},   // middle torso (B 518)
      {750, kTrunkForce, 8, kWaist},     // lower torso (B 333)
      {400, kArmForce, 3, kShoulder}, {400, kArmForce, 3, kShoulder},  // upper arms (B 155)
      {400, kArmForce, 2, kElbow}, {400, kArmForce, 2, kElbow},        // lower arms (B 124)
      {700, kLegForce, 5, kHip}, {700, kLegForce, 5, kHip},            // upper legs (B 186)
      {650, kLegForce, 4, kKnee}, {650, kLegForce, 4, kKnee}}},        // lower legs (B 93)
    2.5f, 0.01f, 2.5f, 18.0f, 300.0f};

const KindTuning& TuningOf(FighterKind kind) {
  switch (kind) {
    case FighterKind::Android: return kAndroid;
    case FighterKind::Bambo: return kBambo;
    case FighterKind::Bone: return kBone;
    case FighterKind::Ragdoll: break;
  }
  return kRagdoll;
}

// The wound reds every part and overlay paints with.
const platform::Color kRed1 = platform::Color::FromBytes(200, 20, 20);
const platform::Color kRed2 = platform::Color::FromBytes(150, 0, 0);
const platform::Color kRed3 = platform::Color::FromBytes(100, 0, 0);
const platform::Color kRed4 = platform::Color::FromBytes(60, 0, 0);


// ---- Clips

// The standing pose: head, torso and legs straight. The arms are left to the battle loop
// and the grips (a clip track would overwrite a swing's pose every frame).
std::shared_ptr<const platform::Clip> RestClip() {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = kRestClip;
  clip->length = 0.5f;
  clip->loop = true;
  for (int p = 0; p < kBodyPartCount; ++p) {
    if (p >= static_cast<int>(BodyPart::UpHandLeft) && p <= static_cast<int>(BodyPart::LowerHandRight)) continue;
    const std::string path(PieceNameOf(static_cast<FighterPiece>(p)));
    clip->properties.push_back({path, "targetRotation", {{0.0f, 0.0f}}});
  }
  return clip;
}

// The stride: thighs swing +-25 degrees in turn, each shin folds back as its thigh comes
// forward. At the kinds' walk speeds (0.34 to 0.38) one stride takes a little over a second.
// The arms are not animated, so a swing's pose holds while the fighter walks.
// The angles are world turns (counter-clockwise positive), so the walk to the left is the
// walk to the right with every angle negated: the same stride seen in a mirror, knees bending
// backward both ways.
std::shared_ptr<const platform::Clip> WalkClip(bool toLeft) {
  auto clip = std::make_shared<platform::Clip>();
  clip->name = toLeft ? kWalkLeftClip : kWalkRightClip;
  clip->length = 0.4f;
  clip->loop = true;
  const float facing = toLeft ? -1.0f : 1.0f;
  auto track = [&](const char* path, std::initializer_list<float> values) {
    platform::PropertyTrack t{path, "targetRotation", {}};
    float time = 0.0f;
    for (float v : values) {
      t.keys.push_back({time, facing * v});
      time += 0.1f;
    }
    clip->properties.push_back(std::move(t));
  };
  track("UpLegLeft", {0, 25, 0, -25, 0});
  track("UpLegRight", {0, -25, 0, 25, 0});
  track("LowerLegLeft", {0, -10, -25, -10, 0});
  track("LowerLegRight", {-10, 0, -10, -25, -10});
  return clip;
}

// ---- Building

struct BuiltPart {
  platform::Object* object = nullptr;
  platform::RigidBody* rb = nullptr;
  Blance* blance = nullptr;
};

// The box of a piece's picture in its own local units (pixels / 100), relative to the pivot.
void FitCollider(platform::BoxCollider& box, const FighterPieceArt& art, float bottomPixels) {
  const float w = static_cast<float>(art.rect.width);
  const float h = static_cast<float>(art.rect.height);
  const float left = -art.pivot.x * w;
  const float top = (1.0f - art.pivot.y) * h;
  const float bottom = std::min(-art.pivot.y * h, bottomPixels);
  box.SetSize(Vec2(w, top - bottom) / kFighterPixelsPerUnit);
  box.SetOffset(Vec2(left + w * 0.5f, (top + bottom) * 0.5f) / kFighterPixelsPerUnit);
}

Vec3 LocalPlace(Vec2 sheetPixels) { return {sheetPixels.x * kWorldUnitsPerSheetPixel, sheetPixels.y * kWorldUnitsPerSheetPixel, 0}; }

platform::Object* BuildFighter(platform::Runtime& rt, FighterKind kind, bool left) {
  const KindTuning& tune = TuningOf(kind);
  const int layer = left ? kLayerPlayerLeft : kLayerPlayerRight;
  auto sheet = platform::RenderService::Of(rt).LoadTexture(FighterSheetPath(kind, left));

  platform::Object* root = rt.CreateObject(FighterTemplateName(kind, left));
  root->SetTag(left ? kTagPlayerLeft : kTagPlayerRight);
  root->SetLayer(layer);
  auto* fighter = root->Add<CharacterController>();
  auto* clips = root->Add<platform::ClipPlayer>();
  clips->AddClip(RestClip());
  clips->AddClip(WalkClip(false));
  clips->AddClip(WalkClip(true));

  // The twelve parts, children of the root in BodyPart order (child 1, Body1, is where the
  // enemy search aims).
  std::array<BuiltPart, kBodyPartCount> parts;
  for (int p = 0; p < kBodyPartCount; ++p) {
    const auto piece = static_cast<FighterPiece>(p);
    const FighterPieceArt& art = FighterPieceArtOf(kind, piece);
    const PartTuning& pt = tune.parts[p];
    BuiltPart& part = parts[p];
    part.object = rt.CreateObject(std::string(PieceNameOf(piece)), root);
    part.object->SetLayer(layer);
    part.object->GetTransform().SetLocalPosition(LocalPlace(art.restPosition));
    part.object->GetTransform().SetLocalScale({kFighterPartScale, kFighterPartScale, kFighterPartScale});
    auto* renderer = part.object->Add<platform::SpriteRenderer>(
        platform::Sprite::Create(sheet, art.rect, art.pivot, kFighterPixelsPerUnit, std::string(PieceNameOf(piece))));
    renderer->sortingLayer = kFighterSortingLayer;
    renderer->sortingOrder = art.sortingOrder;
    part.rb = part.object->Add<platform::RigidBody>();
    part.rb->SetMass(pt.mass);
    if (HeldUpright(static_cast<BodyPart>(p))) part.rb->SetConstraints(platform::kFreezeRotation);
    // A lower leg's box reaches down to the sole drawn by its overlay.
    float bottom = 0.0f;
    if (piece == FighterPiece::LowerLegLeft || piece == FighterPiece::LowerLegRight) {
      const FighterPieceArt& foot = FighterPieceArtOf(kind, piece == FighterPiece::LowerLegLeft ? FighterPiece::LegLeft
                                                                                               : FighterPiece::LegRight);
      bottom = foot.restPosition.y - foot.pivot.y * static_cast<float>(foot.rect.height) - art.restPosition.y;
    }
    FitCollider(*part.object->Add<platform::BoxCollider>(), art, bottom);
    // Bare-handed blows: the arms (punches) and legs (kicks) hurt the other side's parts they
    // strike. Every arm and leg part carries its tag, so a fighter who lost its forearms and
    // shins still hurts with what is left.
    if (const char* tag = ContactDamageTag(static_cast<BodyPart>(p), left)) part.object->SetTag(tag);
    part.blance = part.object->Add<Blance>();
  }

  // Joints: each part hangs from its parent by a hinge (limits on at death). The torso parts
  // also carry a fixed joint that holds them rigid while alive, their hinge waiting switched
  // off; Body2, the centre, ties itself to Body1 at Body1's hinge point.
  for (int p = 0; p < kBodyPartCount; ++p) {
    const auto piece = static_cast<FighterPiece>(p);
    const FighterPieceArt& art = FighterPieceArtOf(kind, piece);
    int parent = static_cast<int>(art.parent);
    Vec2 anchorPixels = art.hingeAnchor;
    if (parent == p) {
      parent = static_cast<int>(FighterPiece::Body1);
      const FighterPieceArt& upper = FighterPieceArtOf(kind, FighterPiece::Body1);
      anchorPixels = upper.restPosition + upper.hingeAnchor - art.restPosition;
    }
    if (parent < 0 || parent >= kBodyPartCount) continue;
    const Vec2 anchor = anchorPixels / kFighterPixelsPerUnit;
    auto* hinge = parts[p].object->Add<platform::HingeJoint>();
    hinge->SetConnectedBody(parts[parent].rb);
    hinge->SetAnchor(anchor);
    hinge->SetLimits(tune.parts[p].limits);
    hinge->SetUseLimits(false);
    if (p >= 1 && p <= 3) {
      hinge->SetEnabled(false);
      auto* weld = parts[p].object->Add<platform::FixedJoint>();
      weld->SetConnectedBody(parts[parent].rb);
      weld->SetAnchor(anchor);
    }
  }

  // The leg overlays, drawn over the lower legs and moving with them.
  PixelColor* overlays[2] = {nullptr, nullptr};
  platform::SpriteRenderer* overlayRenderers[2] = {nullptr, nullptr};
  for (int side = 0; side < 2; ++side) {
    const FighterPiece piece = side == 0 ? FighterPiece::LegLeft : FighterPiece::LegRight;
    const FighterPieceArt& art = FighterPieceArtOf(kind, piece);
    const int shin = static_cast<int>(side == 0 ? FighterPiece::LowerLegLeft : FighterPiece::LowerLegRight);
    const FighterPieceArt& shinArt = FighterPieceArtOf(kind, static_cast<FighterPiece>(shin));
    platform::Object* overlay = rt.CreateObject(std::string(PieceNameOf(piece)), parts[shin].object);
    overlay->SetLayer(layer);
    const Vec2 offset = (art.restPosition - shinArt.restPosition) / kFighterPixelsPerUnit;
    overlay->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    overlayRenderers[side] = overlay->Add<platform::SpriteRenderer>(
        platform::Sprite::Create(sheet, art.rect, art.pivot, kFighterPixelsPerUnit, std::string(PieceNameOf(piece))));
    overlayRenderers[side]->sortingLayer = kFighterSortingLayer;
    overlayRenderers[side]->sortingOrder = art.sortingOrder;
    overlays[side] = overlay->Add<PixelColor>();
    overlays[side]->red1a = kRed1;
    overlays[side]->red2a = kRed2;
    overlays[side]->red3a = kRed3;
  }

  // The fighter record.
  fighter->isRagdoll = kind == FighterKind::Ragdoll;
  fighter->isAndroid = kind == FighterKind::Android;
  fighter->isBambo = kind == FighterKind::Bambo;
  fighter->isBone = kind == FighterKind::Bone;
  fighter->isPlayer_Left = left;
  fighter->layer_L = LayerBit(kLayerPlayerLeft);
  fighter->layer_R = LayerBit(kLayerPlayerRight);
  fighter->LayerIgnoreRaycast = kLayerIgnoreRaycast;
  // Grip points, children of the right forearm at its fist, so a weapon placed on them lands
  // in the hand wherever the arm has swung or the body has been knocked to. The two-hand
  // grip takes its rear handle in the same fist (the left fist takes the front handle).
  const FighterPieceArt& forearm = FighterPieceArtOf(kind, FighterPiece::LowerHandRight);
  const float fistY = (-forearm.pivot.y * static_cast<float>(forearm.rect.height) + kFistInsetPixels) /
                      kFighterPixelsPerUnit;
  platform::Object* rightForearm = parts[static_cast<int>(BodyPart::LowerHandRight)].object;
  for (auto [point, name] : {std::tuple{&fighter->pointStabb_1, "pointStabb_1"},
                             std::tuple{&fighter->pointRanged_Type1, "pointRanged_Type1"}}) {
    platform::Object* grip = rt.CreateObject(name, rightForearm);
    grip->GetTransform().SetLocalPosition({0.0f, fistY, 0.0f});
    *point = CharacterController::ObjectRef(grip);
  }
  fighter->limitX1 = tune.limitX1;
  fighter->limitX2 = tune.limitX2;
  fighter->force = tune.lurchForce;
  fighter->speed = tune.speed;
  fighter->legWait = tune.legWait;
  fighter->anim = clips;
  fighter->Effect2 = TemplateRef(kEffectSideSwap);
  AddMagicObjects(*fighter, *parts[static_cast<int>(BodyPart::Body2)].object, left);
  fighter->dataArmor = std::make_shared<const DataArmor>(DataArmor::Catalogue());
  fighter->dataRagdoll = FighterSkin(FighterKind::Ragdoll);
  fighter->dataAndroid = FighterSkin(FighterKind::Android);
  fighter->dataBone = FighterSkin(FighterKind::Bone);
  fighter->dataBambo = FighterSkin(FighterKind::Bambo);
  for (const BuiltPart& part : parts) fighter->body.emplace_back(part.object);
  auto rbOf = [&](BodyPart p) { return parts[static_cast<int>(p)].rb; };
  fighter->Head = rbOf(BodyPart::Head);
  fighter->Body1 = rbOf(BodyPart::Body1);
  fighter->Body2 = rbOf(BodyPart::Body2);
  fighter->Body3 = rbOf(BodyPart::Body3);
  fighter->UpHandLeft = rbOf(BodyPart::UpHandLeft);
  fighter->UpHandRight = rbOf(BodyPart::UpHandRight);
  fighter->LowerHandLeft = rbOf(BodyPart::LowerHandLeft);
  fighter->LowerHandRight = rbOf(BodyPart::LowerHandRight);
  fighter->UpLegLeft = rbOf(BodyPart::UpLegLeft);
  fighter->UpLegRight = rbOf(BodyPart::UpLegRight);
  fighter->LowerLegLeft = rbOf(BodyPart::LowerLegLeft);
  fighter->LowerLegRight = rbOf(BodyPart::LowerLegRight);
  fighter->LegLeft = overlayRenderers[0];
  fighter->LegRight = overlayRenderers[1];

  // The part records.
  auto partOf = [&](BodyPart p) { return parts[static_cast<int>(p)].blance; };
  for (int p = 0; p < kBodyPartCount; ++p) {
    Blance& b = *parts[p].blance;
    b.body = static_cast<BodyPart>(p);
    b.force = tune.parts[p].force;
    b.player = fighter;
    b.healthy = tune.parts[p].health;
    b.isHead_Android = kind == FighterKind::Android;
    b.isHead_BamBo = kind == FighterKind::Bambo;
    b.isHead_Ragdoll = kind == FighterKind::Ragdoll;
    b.isHead_Bone = kind == FighterKind::Bone;
    b.isHead_Android_Head = p == 0 && kind == FighterKind::Android;
    b.isHead_BamBo_Head = p == 0 && kind == FighterKind::Bambo;
    for (int q = 0; q < kBodyPartCount; ++q) b.blance[q] = parts[q].blance;
    b.elitric = platform::Ref<platform::Object>(AddElectricEffect(*parts[p].object));
    b.Effect_Bleed = TemplateRef(kEffectBleed);
    b.effectRagdoll = TemplateRef(kEffectHit);
    b.effect_S_L = TemplateRef(kEffectBamboLeft);
    b.effect_S_R = TemplateRef(kEffectBamboRight);
    b.bla_Uphand_L = partOf(BodyPart::UpHandLeft);
    b.bla_Uphand_R = partOf(BodyPart::UpHandRight);
    b.bla_Lowhand_L = partOf(BodyPart::LowerHandLeft);
    b.bla_Lowhand_R = partOf(BodyPart::LowerHandRight);
    b.bla_Upleg_L = partOf(BodyPart::UpLegLeft);
    b.bla_Upleg_R = partOf(BodyPart::UpLegRight);
    b.bla_Lowleg_L = partOf(BodyPart::LowerLegLeft);
    b.bla_Lowleg_R = partOf(BodyPart::LowerLegRight);
    b.red1a = kRed1;
    b.red2a = kRed2;
    b.red3a = kRed3;
    b.red4a = kRed4;
    b.pixel_L = overlays[0];
    b.pixel_R = overlays[1];
  }
  return root;
}

}  // namespace

std::string_view PieceNameOf(FighterPiece piece) {
  static constexpr std::string_view kNames[kFighterPieceCount] = {
      "Head",          "Body1",          "Body2",     "Body3",      "UpHandLeft",   "UpHandRight",   "LowerHandLeft",
      "LowerHandRight", "UpLegLeft",     "UpLegRight", "LowerLegLeft", "LowerLegRight", "LegLeft",       "LegRight"};
  const int index = static_cast<int>(piece);
  return index >= 0 && index < kFighterPieceCount ? kNames[index] : std::string_view("Piece");
}

std::string FighterTemplateName(FighterKind kind, bool leftSide) {
  return std::string(TuningOf(kind).name) + (leftSide ? "_Xanh_L" : "_Do_R");
}

Data_Magic FighterSkin(FighterKind kind) {
  Data_Magic skin;
  const auto fields = Magic::Fields();
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const bool left = f < static_cast<std::size_t>(kFighterPieceCount);
    const auto piece = static_cast<FighterPiece>(f % kFighterPieceCount);
    skin.data.*fields[f].member = FighterSheetPath(kind, left) + "#" + std::string(PieceNameOf(piece));
  }
  return skin;
}

bool HeldUpright(BodyPart part) {
  const int p = static_cast<int>(part);
  return p <= 3 || p >= 8;
}

float StandardMassOf(FighterKind kind, BodyPart part) {
  return TuningOf(kind).parts[static_cast<std::size_t>(part)].mass;
}

void RegisterFighterTemplates(platform::Runtime& runtime) {
  platform::ClipProperties::Register("targetRotation", [](platform::Object& object, float degrees) {
    if (auto* part = object.Get<Blance>()) part->targetRotation = degrees;
  });
  RegisterFighterEffects(runtime);
  for (FighterKind kind : {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone}) {
    for (bool left : {true, false}) {
      runtime.RegisterTemplate(FighterTemplateName(kind, left),
                               [kind, left](platform::Runtime& rt, const platform::Spawn&) { return BuildFighter(rt, kind, left); });
    }
    // The catalogue button shows the fighter's head as drawn on its green sheet.
    SetItemPicture(FighterTemplateName(kind, true), FighterSheetPath(kind, true),
                   FighterPieceArtOf(kind, FighterPiece::Head).rect);
  }
}

}  // namespace game
