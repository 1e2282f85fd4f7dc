#include "test_creature.h"

#include <cmath>
#include <memory>

#include "core/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/clip_player.h"
#include "platform/render/skeleton.h"
#include "platform/render/texture.h"

namespace pets_test {
namespace {

using platform::Object;
using platform::Vec2;

// One block of colour (world size = pixels / 10).
std::shared_ptr<platform::Sprite> Block(int width, int height, platform::Color color) {
  auto texture = std::make_shared<platform::Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
  }
  // At 10 pixels a unit, the 40 x 60 body block is 4 x 6 units, the same size as the root's box.
  return platform::Sprite::Whole(texture, 10.0f);
}

std::shared_ptr<const platform::SkeletonData> CreatureSkeleton() {
  // Built on the first call and then shared, read-only, by each creature and by both the skeleton
  // and the pet's skeletonDataAsset. A change here reaches all kinds at once.
  static const std::shared_ptr<const platform::SkeletonData> data = [] {
    auto made = std::make_shared<platform::SkeletonData>();
    made->name = "test-creature";
    const platform::Color hide{0.45f, 0.6f, 0.3f, 1};
    // The body bone sits 3 up, half the height of its block, to match the box on the root. Head
    // and bone2 name body as their parent, so their offsets count from it and they follow it when
    // it moves.
    made->bones = {
        {"body", "", {0, 3.0f}, 0, {1, 1}, "", Block(40, 60, hide), {0.5f, 0.5f}, 10, 1},
        {"head", "body", {2.2f, 2.0f}, 0, {1, 1}, "", Block(16, 16, hide), {0.5f, 0.5f}, 10, 2},
        {"bone2", "body", {-2.0f, 1.0f}, 0, {1, 1}, "", Block(16, 6, hide), {1, 0.5f}, 10, 0},
    };
    platform::SkeletonAnimation idle{game::kPetIdleAnim, 1.0f, {}, {}};
    idle.bones.push_back({"head", {{0, 0}, {0.5f, 8}, {1, 0}}, {}, {}, {}, {}});
    platform::SkeletonAnimation hurt{game::kPetHurtAnim, 0.5f, {}, {}};
    hurt.bones.push_back({"head", {{0, 0}, {0.25f, -20}, {0.5f, 0}}, {}, {}, {}, {}});
    platform::SkeletonAnimation die{game::kPetDieAnim, 0.8f, {}, {}};
    // Idle, hurt and move return to 0, but this one ends on 90, so a dead creature does not finish
    // in its standing pose.
    die.bones.push_back({"body", {{0, 0}, {0.8f, 90}}, {}, {}, {}, {}});
    platform::SkeletonAnimation move{game::kPetMoveAnim, 2.0f, {}, {}};
    move.bones.push_back({"head", {{0, 0}, {1.0f, 5}, {2.0f, 0}}, {}, {}, {}, {}});
    // The blow lands at 0.2 s and is over at 0.5 s.
    platform::SkeletonAnimation attack{game::kPetAttackAnim, 0.8f, {}, {{0.2f, kAttackStart}, {0.5f, kAttackEnd}}};
    // The head reaches its extreme at 0.2 s, the same moment as the start event.
    attack.bones.push_back({"head", {{0, 0}, {0.2f, -15}, {0.8f, 0}}, {}, {}, {}, {}});
    platform::SkeletonAnimation fly{game::kEagleFlyAnim, 1.0f, {}, {}};
    fly.bones.push_back({"head", {{0, 0}, {0.5f, 6}, {1.0f, 0}}, {}, {}, {}, {}});
    platform::SkeletonAnimation dive{game::kEagleDiveAnim, 1.0f, {}, {}};
    dive.bones.push_back({"body", {{0, 0}, {1.0f, -30}}, {}, {}, {}, {}});
    // All kinds get all seven animations, the eagle's two included, so one skeleton serves
    // whichever the setup asks for.
    made->animations = {idle, hurt, die, move, attack, fly, dive};
    return made;
  }();
  return data;
}

std::shared_ptr<platform::AudioClip> Tone(const char* name) {
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = name;
  // The samples hold one constant level rather than a wave, so the clips differ only by name.
  clip->samples.assign(platform::AudioClip::kSampleRate / 2, 0.1f);  // half a second
  return clip;
}

std::shared_ptr<const platform::Clip> NamedClip(const char* name) {
  // Only a name and a length are set: a clip that can be found and played for one second but moves
  // nothing.
  auto clip = std::make_shared<platform::Clip>();
  clip->name = name;
  clip->length = 1.0f;
  return clip;
}

}  // namespace

// The side is written into the tag, the layer, isLeft, the probe's place and the art's mirroring.
// They must agree, since a hit may be decided by layer in one place and by tag in another. The
// root is left at the origin; Place moves it afterwards.
Object* BuildTestCreature(platform::Runtime& runtime, const CreatureSetup& setup) {
  using game::ItemTypePet;
  Object* root = runtime.CreateObject("TestCreature");
  root->SetTag(setup.left ? game::kTagPlayerLeft : game::kTagPlayerRight);
  root->SetLayer(setup.left ? game::kLayerPlayerLeft : game::kLayerPlayerRight);
  auto* body = root->Add<platform::RigidBody>();
  body->SetMass(60.0f);
  // As tall as a fighter's hips and more, so a fighter's casts along its torso meet it.
  root->Add<platform::BoxCollider>(Vec2(4.0f, 6.0f))->SetOffset({0, 3.0f});
  Object* probe = runtime.CreateObject("Probe", root);
  // The box reaches 2 to either side, so 2.2 puts the probe just outside it, in front of the
  // creature. The root itself is not mirrored, so the sign has to be chosen here.
  probe->GetTransform().SetLocalPosition({setup.left ? 2.2f : -2.2f, 2.0f, 0});
  Object* aim = runtime.CreateObject("Aim", root);
  // At x = 0 and 4 up, this point lies inside the creature's own box. The toilet's move test picks
  // a child by index, so keep the order in which these children are created.
  aim->GetTransform().SetLocalPosition({0, 4.0f, 0});
  Object* art = runtime.CreateObject("Art", root);
  art->GetTransform().SetLocalScale({setup.left ? 1.0f : -1.0f, 1, 1});  // a Right creature faces -x
  auto* skeleton = art->Add<platform::Skeleton>();
  skeleton->SetData(CreatureSkeleton());
  auto* sound = root->Add<platform::AudioSource>();

  auto* pet = root->Add<game::PetManager>();
  pet->itemTypePet = setup.kind;
  pet->isLeft = setup.left;
  pet->speedMove = setup.speed;
  pet->Healthy = setup.health;
  pet->parent = root;
  pet->parentRb2d = body;
  pet->anim = skeleton;
  pet->skeletonDataAsset = CreatureSkeleton();
  // The pet already holds the skeleton in anim; each kind also needs it, or a clip player, in its
  // own field. The three mounts share animHorse, and a kind not listed gets only anim.
  switch (setup.kind) {
    case ItemTypePet::Dragon: pet->animDragon = skeleton; break;
    case ItemTypePet::Horse:
    case ItemTypePet::Camel:
    case ItemTypePet::Elephants: pet->animHorse = skeleton; break;
    case ItemTypePet::Wolf: pet->animWolf = skeleton; break;
    case ItemTypePet::Saber: pet->animSaber = skeleton; break;
    case ItemTypePet::Eagle: pet->animEgle = skeleton; break;
    case ItemTypePet::Toilet_1:
    case ItemTypePet::Toilet_3: {
      // Toilets play named clips through this player, next to the skeleton on the same object. The
      // names must be the game's own constants, as clips are looked up by name.
      auto* clips = art->Add<platform::ClipPlayer>();
      clips->AddClip(NamedClip(game::kToiletDieClip));
      clips->AddClip(NamedClip(game::kToiletStartClip));
      clips->AddClip(NamedClip(game::kToiletSecondClip));
      pet->animToilet = clips;
      break;
    }
    case ItemTypePet::Ducati: {
      auto* clips = art->Add<platform::ClipPlayer>();
      clips->AddClip(NamedClip(game::kDucatiStartClip));
      pet->animDutica = clips;
      break;
    }
  }
  // Looked up by name, so it must follow SetData and match the spelling in CreatureSkeleton.
  pet->bone2 = skeleton->Bone("bone2");
  // The attack object: off until the blow lands.
  Object* fire = runtime.CreateObject("Fire", root);
  // A bare object with no collider or damage component: it shows whether the pet switched its
  // attack on, but hurts nobody by itself.
  fire->SetActive(false);
  pet->effect_Fire = fire;
  // These must be the event names keyed in the attack animation, at 0.2 s and 0.5 s; with other
  // names the pet would not recognise the blow.
  pet->eventNameDragon = kAttackStart;
  pet->eventNameDragon2 = kAttackEnd;
  pet->effect_Burst = game::TemplateRef(kBurstTemplate);
  pet->audioShoot = sound;
  pet->panzerIdle = Tone("idle");
  pet->panzerMove = Tone("move");
  pet->panzerShoot = Tone("shoot");
  pet->panzerDie = Tone("die");
  pet->i = 6;
  pet->a = setup.left ? 1 : -1;
  return root;
}

void RegisterTestCreature(platform::Runtime& runtime, const std::string& name, const CreatureSetup& setup) {
  runtime.RegisterTemplate(kBurstTemplate, [](platform::Runtime& r, const platform::Spawn&) {
    return r.CreateObject("Burst");
  });
  // The setup is captured by value because the template runs long after this call, when the
  // caller's temporary is gone.
  runtime.RegisterTemplate(name, [setup](platform::Runtime& r, const platform::Spawn&) {
    return BuildTestCreature(r, setup);
  });
}

}  // namespace pets_test
