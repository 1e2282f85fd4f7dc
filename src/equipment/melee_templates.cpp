// The melee weapon templates (24 kinds, Left and Right), the special-head and bomb items,
// and the Armor pieces they turn into on a fighter: the four hand pieces, the three head
// pieces and the bomb bodies of each side. Pictures are 10 pixels per world unit (one pixel
// is 0.1 units, as on the fighter sheets), drawn by tools/weapon_sheets.py.
#include "equipment/melee_templates.h"

#include <array>
#include <string>

#include "core/fighter_art.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "equipment/bomb_manager.h"
#include "equipment/cerberus_col.h"
#include "equipment/dual_sword.h"
#include "equipment/melee_tuning.h"
#include "equipment/placed_item.h"
#include "equipment/ruyi_rotation.h"
#include "equipment/xmen_attack.h"
#include "equipment/xmen_damage.h"
#include "platform/render/line_renderer.h"
#include "equipment/stabbing_manager.h"
#include "equipment/xmen_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "core/item_pictures.h"

namespace game {
namespace {

using K = ItemTypeStabbing;
using platform::Vec2;

// One picture: its file stem under sprites/weapons/, and the pixel the fist holds (x from
// the left, y from the bottom); items lie still until taken, so the grip is the pivot.
struct Picture {
  const char* file;
  int gripX, gripY;
};

// ---- The melee weapon templates: one row per template. Damage and knock-back come from
// the melee tuning table (melee_tuning.h); here are the picture and the loose weapon's mass
// (heavier weapons weigh more, so they also fall and tumble like it).
struct MeleeTuning {
  const char* stem;       // Equids name without the side suffix
  const char* rightName;  // the Right template's name when it is not `<stem>_R`
  K kind;
  Picture picture;
  float mass;  // kg of the weapon, loose or held: light next to the 0.8 kg forearm that
               // carries it, so a held blade stays where the fist points it
};

constexpr std::array<MeleeTuning, 24> kMelee{{
    {"woon", nullptr, K::Woonden, {"woon", 6, 4}, 0.4f},
    {"arbiter", nullptr, K::Arbiter, {"arbiter", 7, 5}, 1.0f},
    {"axe", nullptr, K::Axe, {"axe", 5, 4}, 0.8f},
    {"cerberus", nullptr, K::Cerberus, {"cerberus", 6, 6}, 0.8f},
    {"chainSword", nullptr, K::ChainSword, {"chain_sword", 6, 4}, 0.6f},
    {"chainSaw", nullptr, K::ChainSaw, {"chain_saw", 5, 6}, 1.2f},
    {"hammer", nullptr, K::Hammer, {"hammer", 7, 4}, 1.0f},
    {"knife", nullptr, K::Knife, {"knife", 3, 3}, 0.2f},
    {"lightBlue", nullptr, K::LightBlue, {"light_blue", 3, 4}, 0.4f},
    {"lightRed", nullptr, K::LightRed, {"light_red", 3, 4}, 0.4f},
    {"mace", nullptr, K::Mace, {"mace", 7, 4}, 1.0f},
    {"pike", nullptr, K::Pike, {"pike", 4, 10}, 0.6f},
    {"powerPan", nullptr, K::PowerPan, {"power_pan", 8, 4}, 0.6f},
    {"scissors", nullptr, K::Scissor, {"scissors", 5, 4}, 0.32f},
    {"shovel", nullptr, K::Shovel, {"shovel", 5, 8}, 0.6f},
    {"stormbreaker", "stormbreake_R", K::Stormbreaker, {"stormbreaker", 8, 5}, 1.2f},
    {"sword", nullptr, K::Sword, {"sword", 5, 4}, 0.48f},
    {"dual_sword", nullptr, K::Dual_Sword, {"dual_sword", 10, 5}, 0.6f},
    {"ruyi", nullptr, K::Ruyi, {"ruyi", 3, 24}, 0.6f},
    {"pollase", nullptr, K::Pollase, {"pollase", 7, 10}, 0.8f},
    {"ice", nullptr, K::ICE, {"ice", 5, 4}, 0.6f},
    {"pollase2", nullptr, K::Pollase2, {"pollase2", 7, 10}, 0.8f},
    {"yamato", nullptr, K::Yamato, {"yamato", 4, 5}, 0.48f},
    {"blade", nullptr, K::Blade, {"blade", 7, 3}, 0.4f},
}};

// The hand pieces (Armor, both sides): their own damage parts come with the melee parts.
struct PieceTuning {
  const char* name;
  Picture picture;
};
constexpr std::array<PieceTuning, 4> kHandPieces{{
    {"stab_Woon", {"held_woon", 5, 4}},
    {"stab_arbiter", {"held_staff", 3, 24}},
    {"stab_blade_L", {"held_blade_left", 3, 2}},
    {"stab_blade_R", {"held_blade_right", 3, 2}},
}};

// The special heads: the placed item and the worn piece share a picture per side.
struct HeadTuning {
  const char* itemStem;   // Equids name without the side suffix
  const char* pieceStem;  // Armor name without the side suffix
  const char* file;       // picture stem, `_left` / `_right` appended
  ItemTypeXMen kind;
  int centreX, centreY;   // the picture's centre pixel, its pivot
};
constexpr std::array<HeadTuning, 3> kHeads{{
    {"xmenBlast", "Xmen_Head", "head_xmen", ItemTypeXMen::XmenBlast, 9, 8},
    {"camera", "Camera_Head", "head_camera", ItemTypeXMen::CameraBlast, 9, 7},
    {"speakerBlast", "Speaker_Head", "head_speaker", ItemTypeXMen::SpeakerBlast, 8, 9},
}};

constexpr float kHeadItemMass = 1.0f;  // kg
constexpr float kBombItemMass = 1.5f;  // kg

std::string SideName(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }

// The picture's sprite on `obj`, pivot at the grip, and a box collider around the picture.
void Dress(platform::Runtime& rt, platform::Object& obj, const std::string& file, int gripX, int gripY) {
  DressItem(rt, obj, "sprites/weapons/" + file + ".xpm", gripX, gripY);
}

// The three heads of the three-headed blade: small solid boxes at the prong tips, each
// biting an enemy part it touches (positions in world units from the grip).
constexpr std::array<Vec2, 3> kCerberusHeads{{{-0.4f, 3.2f}, {0.0f, 3.3f}, {0.4f, 3.2f}}};
constexpr float kCerberusHeadSize = 0.3f;

void AddCerberusHeads(platform::Object& blade, bool left) {
  for (const Vec2& at : kCerberusHeads) {
    platform::Object* head = blade.GetRuntime().CreateObject("CerberusHead", &blade);
    head->SetLayer(kLayerItem);
    head->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    head->Add<platform::BoxCollider>(Vec2(kCerberusHeadSize, kCerberusHeadSize));
    auto* bite = head->Add<Cerberus_Col>();
    bite->Damage = kCerberusHeadDamage;
    bite->isLeft = left;
  }
}

// The weapon's own sound source: a blade's swish, played from its start at each swing.
constexpr const char* kSwingSound = "swish";
constexpr float kSwingVolume = 0.7f;  // under the hits it leads to

platform::Object* BuildMelee(platform::Runtime& rt, const MeleeTuning& t, bool left, const std::string& name) {
  platform::Object* obj = PlacedItem(rt, name, PickKind::Stabbing, left, t.mass);
  Dress(rt, *obj, t.picture.file, t.picture.gripX, t.picture.gripY);
  auto* weapon = obj->Add<StabbingManager>();
  weapon->itemTypeStabbing = t.kind;
  weapon->isLeft = left;
  auto* swing = obj->Add<platform::AudioSource>();
  swing->clip = platform::AudioLibrary::Get(kSwingSound);
  swing->SetVolume(kSwingVolume);
  weapon->audio = platform::Ref<platform::AudioSource>(swing);
  ApplyStabbingTuning(*weapon);
  if (t.kind == K::Cerberus) AddCerberusHeads(*obj, left);
  return obj;
}

// A worn or held piece: no body of its own (it rides on its part), drawn above the fighter.
platform::Object* BuildPiece(platform::Runtime& rt, const std::string& name, const std::string& file, int gripX,
                             int gripY) {
  platform::Object* obj = rt.CreateObject(name);
  obj->SetLayer(kLayerIgnoreRaycast);
  Dress(rt, *obj, file, gripX, gripY);
  if (auto* box = obj->Get<platform::BoxCollider>()) box->SetTrigger(true);
  return obj;
}

// The laser head's beam: the line drawn from the visor, and its trigger box on a child on the
// wearer's held-weapon layer (so the beam never touches its own side).
constexpr float kBeamWidth = 0.12f;  // world units, the drawn line
const platform::Color kBeamColour = platform::Color::FromBytes(255, 70, 70);

void AddLaser(platform::Object& head, bool left) {
  auto* line = head.Add<platform::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, head.GetTransform().Position());
  line->SetPosition(1, head.GetTransform().Position());
  line->width = kBeamWidth;
  line->color = kBeamColour;
  line->sortingLayer = kItemSortingLayer;
  line->sortingOrder = kItemSortingOrder + 1;
  platform::Object* beam = head.GetRuntime().CreateObject("Beam", &head);
  beam->SetLayer(HeldWeaponLayer(left));
  auto* box = beam->Add<platform::BoxCollider>(Vec2(XmenAttack::kBeamHeight, XmenAttack::kBeamHeight));
  box->SetTrigger(true);
  beam->Add<XmenDamage>()->dame = kBeamDamage;
  auto* attack = head.Add<XmenAttack>();
  attack->isLeft = left;
  attack->layer_L = LayerBit(kLayerPlayerLeft);
  attack->layer_R = LayerBit(kLayerPlayerRight);
  attack->tr = platform::Ref<platform::Object>(&head);
  attack->Linea = platform::Ref<platform::LineRenderer>(line);
  attack->col = platform::Ref<platform::BoxCollider>(box);
}

std::string SideFile(const char* stem, bool left) { return std::string(stem) + (left ? "_left" : "_right"); }

}  // namespace

std::span<const char* const> MeleeTemplateStems() {
  static const std::array<const char*, 24> kStems = [] {
    std::array<const char*, 24> stems{};
    for (std::size_t i = 0; i < kMelee.size(); ++i) stems[i] = kMelee[i].stem;
    return stems;
  }();
  return kStems;
}

std::string MeleeTemplateName(ItemTypeStabbing kind, bool left) {
  for (const MeleeTuning& t : kMelee) {
    if (t.kind != kind) continue;
    if (!left && t.rightName != nullptr) return t.rightName;
    return SideName(t.stem, left);
  }
  return {};
}

void RegisterMeleeTemplates(platform::Runtime& runtime) {
  for (const MeleeTuning& t : kMelee) {
    for (bool left : {true, false}) {
      const std::string name = MeleeTemplateName(t.kind, left);
      SetItemPicture(name, "sprites/weapons/" + std::string(t.picture.file) + ".xpm");
      runtime.RegisterTemplate(name, [&t, left, name](platform::Runtime& rt, const platform::Spawn&) {
        return BuildMelee(rt, t, left, name);
      });
    }
  }
  for (const PieceTuning& p : kHandPieces) {
    runtime.RegisterTemplate(p.name, [&p](platform::Runtime& rt, const platform::Spawn&) {
      platform::Object* piece = BuildPiece(rt, p.name, p.picture.file, p.picture.gripX, p.picture.gripY);
      const std::string name(p.name);
      auto* blade = piece->Add<DualSword>();
      if (name == "stab_arbiter") {
        // The staff spins once the battle runs and strikes with the staff's blade damage.
        ApplyBladeTuning(*blade, K::Ruyi);
        piece->Add<RuyiRotation>()->speed = kRuyiSpeed;
      } else {
        ApplyBladeTuning(*blade, name == "stab_Woon" ? K::Dual_Sword : K::Blade);
      }
      return piece;
    });
  }
  for (const HeadTuning& h : kHeads) {
    for (bool left : {true, false}) {
      const std::string item = SideName(h.itemStem, left);
      const std::string piece = SideName(h.pieceStem, left);
      const std::string file = SideFile(h.file, left);
      SetItemPicture(item, "sprites/weapons/" + file + ".xpm");
      runtime.RegisterTemplate(item, [&h, left, item, file](platform::Runtime& rt, const platform::Spawn&) {
        platform::Object* obj = PlacedItem(rt, item, PickKind::Xmen, left, kHeadItemMass);
        Dress(rt, *obj, file, h.centreX, h.centreY);
        obj->Add<XMenManager>()->item = h.kind;
        return obj;
      });
      runtime.RegisterTemplate(piece, [&h, left, piece, file](platform::Runtime& rt, const platform::Spawn&) {
        platform::Object* obj = BuildPiece(rt, piece, file, h.centreX, h.centreY);
        if (h.kind == ItemTypeXMen::XmenBlast) AddLaser(*obj, left);
        return obj;
      });
    }
  }
  for (bool left : {true, false}) {
    const std::string item = SideName("bomb", left);
    SetItemPicture(item, "sprites/weapons/" + SideFile("bomb", left) + ".xpm");
    runtime.RegisterTemplate(item, [left, item](platform::Runtime& rt, const platform::Spawn&) {
      platform::Object* obj = PlacedItem(rt, item, PickKind::Bomb, left, kBombItemMass);
      Dress(rt, *obj, SideFile("bomb", left), 6, 6);
      obj->Add<BombManager>()->item = ItemTypeBomb::Bomb;
      return obj;
    });
  }
}

platform::Object* BuildBombBody(platform::Runtime& rt, bool left) {
  return BuildPiece(rt, SideName("bomb_Body", left), SideFile("bomb_body", left), 5, 5);
}

}  // namespace game
