// The armor sets and shields: the placed items of both sides, the pieces a fighter wears and
// the shields it holds. Pictures are drawn by tools/armor_sheets.py at 10 pixels per world
// unit, the size of a fighter's sheet pixel, each in the frame of the body part it covers;
// the pivot of a piece is its part's centre moved by the set's placement offset, so a piece
// put on at the part plus that offset lands over its part.
//
// Worn pieces and held shields carry no collider: the protection is the health the placed
// item gives on its first touch, and a collider under a body part would join that part's
// own body (a blow on the shield would land on the forearm all the same).
#include "equipment/armor_templates.h"

#include <array>

#include "core/item_pictures.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "equipment/armor_manager.h"
#include "equipment/placed_item.h"
#include "equipment/shield_manager.h"
#include "core/fighter_art.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Vec2;

constexpr float kPiecePixelsPerUnit = 10.0f;  // one pixel is one fighter sheet pixel
constexpr float kArmorItemPixelsPerUnit = 20.0f;  // the placed set stands at half size
constexpr int kShieldSortingOrder = 20;        // held out in front of the whole body
constexpr float kTriggerMargin = 0.3f;         // world units the armor item's trigger reaches past its box

// ---- Worn pieces: catalogue name, picture stem under sprites/armor/, pivot in pixels (x from
// the left, y from the bottom, pixel edges), as printed by `tools/armor_sheets.py --table`.
// A left and a right limb share one picture.
struct PieceArt {
  const char* name;
  const char* file;
  float pivotX, pivotY;
};

constexpr PieceArt kPieces[] = {
    {"Military_Head", "military_head", 14.0f, 17.0f},
    {"Military_Body1", "military_body1", 13.0f, 12.0f},
    {"Military_Body2", "military_body2", 14.0f, 12.0f},
    {"Military_Body3", "military_body3", 13.0f, 15.5f},
    {"Military_Uplegleft", "military_upleg", 10.0f, 20.0f},
    {"Military_UplegRight", "military_upleg", 10.0f, 20.0f},
    {"Military_Lowerlegleft", "military_lowerleg", 10.0f, 8.0f},
    {"Military_LowerlegRight", "military_lowerleg", 10.0f, 8.0f},
    {"Military_Uphandleft", "military_uphand", 10.0f, 16.5f},
    {"Military_UphandRight", "military_uphand", 10.0f, 16.5f},
    {"Military_LowerHandLeft", "military_lowerhand", 10.0f, 9.5f},
    {"Military_LowerHandRight", "military_lowerhand", 10.0f, 9.5f},
    {"Iron_Head", "iron_head", 14.0f, 20.0f},
    {"Iron_Body1", "iron_body1", 13.0f, 12.0f},
    {"Iron_Body2", "iron_body2", 13.0f, 12.0f},
    {"Iron_Body3", "iron_body3", 13.0f, 13.0f},
    {"Iron_Uplegleft", "iron_upleg", 10.0f, 20.0f},
    {"Iron_UplegRight", "iron_upleg", 10.0f, 20.0f},
    {"Iron_Lowerlegleft", "iron_lowerleg", 10.0f, 16.0f},
    {"Iron_LowerlegRight", "iron_lowerleg", 10.0f, 16.0f},
    {"Iron_Uphandleft", "iron_uphand", 10.0f, 15.0f},
    {"Iron_UphandRight", "iron_uphand", 10.0f, 15.0f},
    {"Iron_LowerHandLeft", "iron_lowerhand", 10.0f, 15.5f},
    {"Iron_LowerHandRight", "iron_lowerhand", 10.0f, 15.5f},
    {"Leather_Head", "leather_head", 14.0f, 17.0f},
    {"Leather_Body1", "leather_body1", 13.0f, 12.0f},
    {"Leather_Body2", "leather_body2", 13.0f, 12.0f},
    {"Leather_Body3", "leather_body3", 13.0f, 13.0f},
    {"Leather_Uplegleft", "leather_upleg", 10.0f, 20.0f},
    {"Leather_UplegRight", "leather_upleg", 10.0f, 20.0f},
    {"Leather_Lowerlegleft", "leather_lowerleg", 10.0f, 16.0f},
    {"Leather_LowerlegRight", "leather_lowerleg", 10.0f, 16.0f},
    {"Leather_Uphandleft", "leather_uphand", 10.0f, 21.0f},
    {"Leather_UphandRight", "leather_uphand", 10.0f, 21.0f},
    {"Leather_LowerHandLeft", "leather_lowerhand", 10.0f, 15.5f},
    {"Leather_LowerHandRight", "leather_lowerhand", 10.0f, 15.5f},
    {"Samurai_Head", "samurai_head", 14.0f, 20.0f},
    {"Samurai_Body1", "samurai_body1", 13.0f, 12.0f},
    {"Samurai_Body2", "samurai_body2", 13.0f, 12.0f},
    {"Samurai_Body3", "samurai_body3", 13.0f, 13.0f},
    {"Samurai_Uplegleft", "samurai_upleg", 10.0f, 20.0f},
    {"Samurai_UplegRight", "samurai_upleg", 10.0f, 20.0f},
    {"Samurai_Lowerlegleft", "samurai_lowerleg", 10.0f, 16.0f},
    {"Samurai_LowerlegRight", "samurai_lowerleg", 10.0f, 16.0f},
    {"Samurai_Uphandleft", "samurai_uphand", 10.0f, 21.0f},
    {"Samurai_UphandRight", "samurai_uphand", 10.0f, 21.0f},
    {"Samurai_LowerHandLeft", "samurai_lowerhand", 10.0f, 15.5f},
    {"Samurai_LowerHandRight", "samurai_lowerhand", 10.0f, 15.5f},
    {"Roman_Head", "roman_head", 14.0f, 25.0f},
    {"Roman_Body1", "roman_body1", 13.0f, 12.0f},
    {"Roman_Body2", "roman_body2", 13.0f, 12.0f},
    {"Roman_Body3", "roman_body3", 13.0f, 13.0f},
    {"Roman_Lowerlegleft", "roman_lowerleg", 10.0f, 16.0f},
    {"Roman_LowerlegRight", "roman_lowerleg", 10.0f, 16.0f},
    {"Roman_Uphandleft", "roman_uphand", 10.0f, 21.0f},
    {"Roman_UphandRight", "roman_uphand", 10.0f, 21.0f},
    {"Roman_LowerHandLeft", "roman_lowerhand", 10.0f, 15.5f},
    {"Roman_LowerHandRight", "roman_lowerhand", 10.0f, 15.5f},
    {"Persiden_Head", "persiden_head", 14.0f, 17.0f},
    {"Persiden_Body1", "persiden_body1", 13.0f, 12.0f},
    {"Persiden_Body2", "persiden_body2", 13.0f, 12.0f},
    {"Persiden_Body3", "persiden_body3", 13.0f, 13.0f},
    {"Persiden_Uplegleft", "persiden_upleg", 10.0f, 20.0f},
    {"Persiden_UplegRight", "persiden_upleg", 10.0f, 20.0f},
    {"Persiden_Lowerlegleft", "persiden_lowerleg", 10.0f, 8.0f},
    {"Persiden_LowerlegRight", "persiden_lowerleg", 10.0f, 8.0f},
    {"Persiden_Uphandleft", "persiden_uphand", 10.0f, 16.5f},
    {"Persiden_UphandRight", "persiden_uphand", 10.0f, 16.5f},
    {"Persiden_LowerHandLeft", "persiden_lowerhand", 10.0f, 11.5f},
    {"Persiden_LowerHandRight", "persiden_lowerhand", 10.0f, 11.5f},
    {"Star_Head", "star_head", 14.0f, 17.0f},
    {"Star_Body1", "star_body1", 13.0f, 12.0f},
    {"Star_Body2", "star_body2", 13.0f, 12.0f},
    {"Star_Body3", "star_body3", 13.0f, 13.0f},
    {"Star_Uplegleft", "star_upleg", 10.0f, 18.0f},
    {"Star_UplegRight", "star_upleg", 10.0f, 18.0f},
    {"Star_Lowerlegleft", "star_lowerleg", 10.0f, 8.0f},
    {"Star_LowerlegRight", "star_lowerleg", 10.0f, 8.0f},
    {"Star_Uphandleft", "star_uphand", 10.0f, 21.0f},
    {"Star_UphandRight", "star_uphand", 10.0f, 21.0f},
    {"Star_LowerHandLeft", "star_lowerhand", 10.0f, 15.5f},
    {"Star_LowerHandRight", "star_lowerhand", 10.0f, 15.5f},
    {"China_Head", "china_head", 10.0f, 19.0f},
    {"China_Body1", "china_body1", 13.0f, 12.0f},
    {"China_Body2", "china_body2", 13.0f, 12.0f},
    {"China_Body3", "china_body3", 9.0f, 14.0f},
    {"China_Lowerlegleft", "china_lowerleg", 10.0f, 16.0f},
    {"China_LowerlegRight", "china_lowerleg", 10.0f, 16.0f},
    {"China_Uphandleft", "china_uphand", 10.0f, 21.0f},
    {"China_UphandRight", "china_uphand", 10.0f, 21.0f},
    {"China_LowerHandLeft", "china_lowerhand", 10.0f, 13.5f},
    {"China_LowerHandRight", "china_lowerhand", 10.0f, 13.5f},
    {"Tarn_Head", "tarn_head", 14.0f, 23.0f},
    {"Tarn_Body1", "tarn_body1", 13.0f, 12.0f},
    {"Tarn_Body2", "tarn_body2", 13.0f, 12.0f},
    {"Tarn_Body3", "tarn_body3", 13.0f, 13.0f},
    {"Tarn_Lowerlegleft", "tarn_lowerleg", 10.0f, 16.0f},
    {"Tarn_LowerlegRight", "tarn_lowerleg", 10.0f, 16.0f},
    {"Tarn_Uphandleft", "tarn_uphand", 10.0f, 15.0f},
    {"Tarn_UphandRight", "tarn_uphand", 10.0f, 15.0f},
    {"Tarn_LowerHandLeft", "tarn_lowerhand", 10.0f, 13.5f},
    {"Tarn_LowerHandRight", "tarn_lowerhand", 10.0f, 13.5f},
    {"WW_Head", "ww_head", 14.0f, 17.0f},
    {"WW_Body1", "ww_body1", 13.0f, 12.0f},
    {"WW_Body2", "ww_body2", 13.0f, 12.0f},
    {"WW_Body3", "ww_body3", 13.0f, 13.0f},
    {"WW_Uplegleft", "ww_upleg", 10.0f, 17.0f},
    {"WW_UplegRight", "ww_upleg", 10.0f, 17.0f},
    {"WW_Lowerlegleft", "ww_lowerleg", 10.0f, 20.0f},
    {"WW_LowerlegRight", "ww_lowerleg", 10.0f, 20.0f},
    {"WW_Uphandleft", "ww_uphand", 10.0f, 15.0f},
    {"WW_UphandRight", "ww_uphand", 10.0f, 15.0f},
    {"WW_LowerHandLeft", "ww_lowerhand", 10.0f, 18.5f},
    {"WW_LowerHandRight", "ww_lowerhand", 10.0f, 18.5f},
    {"Suit_Head", "suit_head", 14.0f, 15.0f},
    {"Suit_Body1", "suit_body1", 13.0f, 12.0f},
    {"Suit_Body2", "suit_body2", 13.0f, 12.0f},
    {"Suit_Body3", "suit_body3", 13.0f, 13.0f},
    {"Suit_Uplegleft", "suit_upleg", 10.0f, 20.0f},
    {"Suit_UplegRight", "suit_upleg", 10.0f, 20.0f},
    {"Suit_Lowerlegleft", "suit_lowerleg", 10.0f, 16.0f},
    {"Suit_LowerlegRight", "suit_lowerleg", 10.0f, 16.0f},
    {"Suit_Uphandleft", "suit_uphand", 10.0f, 15.0f},
    {"Suit_UphandRight", "suit_uphand", 10.0f, 15.0f},
    {"Suit_LowerHandLeft", "suit_lowerhand", 10.0f, 19.5f},
    {"Suit_LowerHandRight", "suit_lowerhand", 10.0f, 19.5f},
};

// ---- Placed armor sets: the item names of Equids, and the health each grants once.
// The heavy sets (Iron, Samurai, Star) are the strongest and slow the walk; the suit is
// for show. For scale: a Ragdoll's head breaks after about 270 damage, a sword strikes for
// 80 to 110, a bare fist for 30.
struct SetTuning {
  ItemTypeArmor set;
  const char* itemStem;  // Equids name without the side suffix
  const char* picture;   // the placed item's picture stem: helmet and torso pieces on a stand
  const char* icon;      // the catalogue button's: helmet over the chest piece
  std::int32_t healthy;  // health added to every body part, once
};
constexpr std::array<SetTuning, kItemTypeArmorCount> kSets{{
    {ItemTypeArmor::MilitaryArmor, "armor_Miliki", "item_military", "icon_military", 250},
    {ItemTypeArmor::IronArmor, "armor_Iron", "item_iron", "icon_iron", 400},
    {ItemTypeArmor::LeatherArmor, "armor_Leather", "item_leather", "icon_leather", 150},
    {ItemTypeArmor::SamuraiArmor, "armor_Samurai", "item_samurai", "icon_samurai", 350},
    {ItemTypeArmor::RomanArmor, "armor_Roman", "item_roman", "icon_roman", 250},
    {ItemTypeArmor::PersidenArmor, "armor_Persion", "item_persiden", "icon_persiden", 200},
    {ItemTypeArmor::StarArmor, "armor_Star", "item_star", "icon_star", 400},
    {ItemTypeArmor::ChinaArmor, "armor_China", "item_china", "icon_china", 250},
    {ItemTypeArmor::TarnArmor, "armor_Tarn", "item_tarn", "icon_tarn", 180},
    {ItemTypeArmor::WWArmor, "armor_WW", "item_ww", "icon_ww", 200},
    {ItemTypeArmor::SuitArmor, "armor_Suit", "item_suit", "icon_suit", 80},
}};
constexpr float kArmorItemMass = 3.0f;  // kg

// ---- Shields: the placed item and the held shield share one picture, pivot at its centre.
// The heavy shields (Iron, Police, Power, Roman) slow the walk and guard the most.
struct ShieldTuning {
  ItemTypeShield kind;
  const char* itemStem;   // Equids name without the side suffix
  const char* pieceName;  // the Armor catalogue's held shield
  const char* picture;    // sprites/armor/<picture>.xpm
  std::int32_t healthy;   // health added to every body part, once
  float mass;             // kg of the placed shield
};
constexpr std::array<ShieldTuning, kItemTypeShieldCount> kShields{{
    {ItemTypeShield::Shield_Iron, "shield_Iron", "shield_Iron", "shield_iron", 250, 3.0f},
    {ItemTypeShield::Shield_Magic, "shield_Magic", "shield_Magic", "shield_magic", 180, 1.0f},
    {ItemTypeShield::Shield_Police, "shield_Police", "shield_Police", "shield_police", 220, 2.5f},
    {ItemTypeShield::Shield_Power, "shield_Power", "shield_Power", "shield_power", 300, 1.5f},
    {ItemTypeShield::Shield_Roman, "shield_Roman", "shield_Roman", "shield_roman", 220, 3.0f},
    {ItemTypeShield::Shield_Wooden, "shield_Wooden", "shield_Wooden", "shield_wooden", 120, 2.0f},
}};

std::string PicturePath(const std::string& stem) { return "sprites/armor/" + stem + ".xpm"; }
std::string SideName(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }

// The part a piece covers, from its catalogue name's suffix ("Iron_Uphandleft" -> UpHandLeft).
FighterPiece CoveredPart(std::string_view name) {
  struct Suffix {
    std::string_view text;
    FighterPiece part;
  };
  static constexpr Suffix kSuffixes[] = {
      {"_Head", FighterPiece::Head},          {"_Body1", FighterPiece::Body1},
      {"_Body2", FighterPiece::Body2},        {"_Body3", FighterPiece::Body3},
      {"_Uplegleft", FighterPiece::UpLegLeft}, {"_UplegRight", FighterPiece::UpLegRight},
      {"_Lowerlegleft", FighterPiece::LegLeft}, {"_LowerlegRight", FighterPiece::LegRight},
      {"_Uphandleft", FighterPiece::UpHandLeft}, {"_UphandRight", FighterPiece::UpHandRight},
      {"_LowerHandLeft", FighterPiece::LowerHandLeft}, {"_LowerHandRight", FighterPiece::LowerHandRight},
  };
  for (const Suffix& s : kSuffixes) {
    if (name.ends_with(s.text)) return s.part;
  }
  platform::Log().warn("armor piece {}: no body part in its name; drawn with the middle torso", name);
  return FighterPiece::Body2;
}

// Drawing order of a piece: just over its part (same order, made later, so drawn after it)
// and under the next part in front. Shin pieces take their foot's order, so boots cover
// the fighter's own shoes.
int PieceSortingOrder(std::string_view name) {
  return FighterPieceArtOf(FighterKind::Ragdoll, CoveredPart(name)).sortingOrder;
}

// A sprite of `file` on `obj`, pivot in pixels; returns the renderer.
platform::SpriteRenderer* AddPicture(platform::Runtime& rt, platform::Object& obj, const std::string& file,
                                     Vec2 pivotPixels, float pixelsPerUnit) {
  auto texture = platform::RenderService::Of(rt).LoadTexture(PicturePath(file));
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  const Vec2 pivot(w > 0 ? pivotPixels.x / w : 0.5f, h > 0 ? pivotPixels.y / h : 0.5f);
  auto* renderer = obj.Add<platform::SpriteRenderer>(platform::Sprite::Create(
      texture, platform::PixelRect{0, 0, texture->Width(), texture->Height()}, pivot, pixelsPerUnit, file));
  renderer->sortingLayer = kFighterSortingLayer;
  return renderer;
}

// A box around the picture, leaving out the one-pixel rim, grown by `grow` world units.
platform::BoxCollider* AddPictureBox(platform::Object& obj, const platform::Sprite& sprite, float grow) {
  const float ppu = sprite.pixelsPerUnit;
  const float w = static_cast<float>(sprite.rect.width);
  const float h = static_cast<float>(sprite.rect.height);
  const Vec2 size((w - 2.0f) / ppu + 2.0f * grow, (h - 2.0f) / ppu + 2.0f * grow);
  const Vec2 centre((0.5f - sprite.pivot.x) * w / ppu, (0.5f - sprite.pivot.y) * h / ppu);
  auto* box = obj.Add<platform::BoxCollider>(size);
  box->SetOffset(centre);
  return box;
}

// The placed armor set: its helmet and torso pieces on an armor stand, upright; a solid
// box to rest on the floor and, a little wider, the trigger through which a fighter's part
// takes the set and the grant (both happen on a trigger contact).
platform::Object* BuildArmorItem(platform::Runtime& rt, const SetTuning& t, bool left) {
  const std::string name = SideName(t.itemStem, left);
  platform::Object* obj = PlacedItem(rt, name, PickKind::Armor, left, kArmorItemMass);
  obj->Get<platform::RigidBody>()->SetConstraints(platform::kFreezeRotation);
  auto texture = platform::RenderService::Of(rt).LoadTexture(PicturePath(t.picture));
  auto* renderer = AddPicture(rt, *obj, t.picture,
                              Vec2(static_cast<float>(texture->Width()) * 0.5f, 0.0f), kArmorItemPixelsPerUnit);
  renderer->sortingOrder = kShieldSortingOrder;
  AddPictureBox(*obj, *renderer->sprite, 0.0f);
  AddPictureBox(*obj, *renderer->sprite, kTriggerMargin)->SetTrigger(true);
  auto* armor = obj->Add<ArmorManager>();
  armor->item = t.set;
  armor->healthy = t.healthy;
  return obj;
}

// The placed shield: its picture and a solid box (its take-up and grant happen on a solid
// contact).
platform::Object* BuildShieldItem(platform::Runtime& rt, const ShieldTuning& t, bool left) {
  platform::Object* obj = PlacedItem(rt, SideName(t.itemStem, left), PickKind::Shield, left, t.mass);
  auto texture = platform::RenderService::Of(rt).LoadTexture(PicturePath(t.picture));
  auto* renderer = AddPicture(rt, *obj, t.picture,
                              Vec2(static_cast<float>(texture->Width()) * 0.5f,
                                   static_cast<float>(texture->Height()) * 0.5f),
                              kPiecePixelsPerUnit);
  renderer->sortingOrder = kShieldSortingOrder;
  AddPictureBox(*obj, *renderer->sprite, 0.0f);
  auto* shield = obj->Add<ShieldManager>();
  shield->item = t.kind;
  shield->healthy = t.healthy;
  return obj;
}

// A worn piece: only its picture; it rides on its part.
platform::Object* BuildPiece(platform::Runtime& rt, const PieceArt& art) {
  platform::Object* obj = rt.CreateObject(art.name);
  obj->SetLayer(kLayerIgnoreRaycast);
  AddPicture(rt, *obj, art.file, Vec2(art.pivotX, art.pivotY), kPiecePixelsPerUnit)->sortingOrder =
      PieceSortingOrder(art.name);
  return obj;
}

// A held shield: its picture, centred on the grip, in front of the body. The fighter puts it
// on its side's held-item layer when it takes it up.
platform::Object* BuildHeldShield(platform::Runtime& rt, const ShieldTuning& t) {
  platform::Object* obj = rt.CreateObject(t.pieceName);
  obj->SetLayer(kLayerIgnoreRaycast);
  auto texture = platform::RenderService::Of(rt).LoadTexture(PicturePath(t.picture));
  AddPicture(rt, *obj, t.picture,
             Vec2(static_cast<float>(texture->Width()) * 0.5f, static_cast<float>(texture->Height()) * 0.5f),
             kPiecePixelsPerUnit)
      ->sortingOrder = kShieldSortingOrder;
  return obj;
}

const SetTuning* SetOf(ItemTypeArmor set) {
  for (const SetTuning& t : kSets) {
    if (t.set == set) return &t;
  }
  platform::Log().warn("armor: unknown set {}", static_cast<int>(set));
  return nullptr;
}

const ShieldTuning* ShieldOf(ItemTypeShield kind) {
  for (const ShieldTuning& t : kShields) {
    if (t.kind == kind) return &t;
  }
  platform::Log().warn("armor: unknown shield {}", static_cast<int>(kind));
  return nullptr;
}

}  // namespace

std::string ArmorItemName(ItemTypeArmor set, bool left) {
  const SetTuning* t = SetOf(set);
  return t ? SideName(t->itemStem, left) : std::string();
}

std::string ShieldItemName(ItemTypeShield kind, bool left) {
  const ShieldTuning* t = ShieldOf(kind);
  return t ? SideName(t->itemStem, left) : std::string();
}

std::int32_t ArmorStrength(ItemTypeArmor set) {
  const SetTuning* t = SetOf(set);
  return t ? t->healthy : 0;
}

std::int32_t ShieldStrength(ItemTypeShield kind) {
  const ShieldTuning* t = ShieldOf(kind);
  return t ? t->healthy : 0;
}

std::string ArmorPiecePicture(std::string_view pieceName) {
  for (const PieceArt& art : kPieces) {
    if (pieceName == art.name) return PicturePath(art.file);
  }
  for (const ShieldTuning& t : kShields) {
    if (pieceName == t.pieceName) return PicturePath(t.picture);
  }
  return {};
}

void RegisterArmorTemplates(platform::Runtime& runtime) {
  for (const PieceArt& art : kPieces) {
    runtime.RegisterTemplate(art.name, [&art](platform::Runtime& rt, const platform::Spawn&) {
      return BuildPiece(rt, art);
    });
  }
  for (const SetTuning& t : kSets) {
    for (bool left : {true, false}) {
      const std::string name = SideName(t.itemStem, left);
      SetItemPicture(name, PicturePath(t.icon));
      runtime.RegisterTemplate(name, [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildArmorItem(rt, t, left);
      });
    }
  }
  for (const ShieldTuning& t : kShields) {
    runtime.RegisterTemplate(t.pieceName, [&t](platform::Runtime& rt, const platform::Spawn&) {
      return BuildHeldShield(rt, t);
    });
    for (bool left : {true, false}) {
      const std::string name = SideName(t.itemStem, left);
      SetItemPicture(name, PicturePath(t.picture));
      runtime.RegisterTemplate(name, [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildShieldItem(rt, t, left);
      });
    }
  }
}

}  // namespace game
