// The six sandbox maps: each is a template at the origin with a Ground floor whose top is at
// y = 0 and spans at least [-40, 40], a kill zone below it reaching past both floor ends, and
// its own pictures drawn behind the fighters; fighters stand, walk and fight on each, and a
// fighter that falls off the floor's end is removed whole and counted once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/body_part.h"
#include "core/data_map.h"
#include "app/game_setup.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/limit_destroy.h"
#include "sandbox/maps.h"
#include "support/runtime_fixture.h"

namespace {

using game::FighterKind;

class MapsTest : public testing_support::RuntimeTest {
 protected:
  MapsTest() {
    InstallEngine();
    game::RegisterGame(rt());
    platform::Object* managers = rt().CreateObject("Managers");
    manager = managers->Add<game::GameManager>();
    controller = managers->Add<game::GameController>();
  }

  platform::Object* PlaceMap(const game::MapTuning& map) {
    platform::Object* root = rt().Instantiate(map.name, {0, 0, 0});
    Step(1);
    return root;
  }

  platform::Object* PlaceFighter(FighterKind kind, bool left, platform::Vec2 at) {
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(kind, left), {at.x, at.y, 0});
    if (left) {
      controller->Addpeople_Left(root, 1);
    } else {
      controller->Addpeople_Right(root, 1);
    }
    return root;
  }

  static platform::Vec2 PartAt(const platform::Ref<game::CharacterController>& fighter, game::BodyPart part) {
    return fighter->body[static_cast<std::size_t>(part)]->GetTransform().Position2D();
  }
  // The lowest point of any body part's origin (world y).
  static float LowestPart(const platform::Ref<game::CharacterController>& fighter) {
    float lowest = 1e9f;
    for (const auto& part : fighter->body) {
      if (part) lowest = std::min(lowest, part->GetTransform().Position2D().y);
    }
    return lowest;
  }

  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;
};

// One fighter kind per side for each map, so every kind stands on some map.
struct MapCase {
  int index;          // into MapTunings()
  FighterKind left;   // the Left fighter's kind
  FighterKind right;  // the Right fighter's kind
};
constexpr MapCase kCases[] = {
    {0, FighterKind::Ragdoll, FighterKind::Android}, {1, FighterKind::Android, FighterKind::Bambo},
    {2, FighterKind::Bambo, FighterKind::Bone},      {3, FighterKind::Bone, FighterKind::Ragdoll},
    {4, FighterKind::Ragdoll, FighterKind::Bone},    {5, FighterKind::Android, FighterKind::Android},
};

TEST_F(MapsTest, TheCatalogueNamesSixRegisteredMaps) {
  const game::DataMap catalogue = game::DataMap::Catalogue();
  ASSERT_EQ(game::MapTunings().size(), 6u);
  for (int index = 0; index < 6; ++index) {
    const game::TemplateRef* map = catalogue.data.ForIndex(index);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Name(), game::MapTunings()[static_cast<std::size_t>(index)].name);
    EXPECT_TRUE(rt().HasTemplate(map->Name())) << map->Name();
  }
}

TEST_F(MapsTest, FloorAndKillZoneOfEveryMap) {
  for (const game::MapTuning& map : game::MapTunings()) {
    SCOPED_TRACE(map.name);
    platform::Object* root = PlaceMap(map);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform().Position2D(), platform::Vec2(0, 0));

    platform::Object* floor = root->FindChild(std::string(game::kMapFloorName));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Tag(), game::kTagGround);
    EXPECT_EQ(floor->Layer(), game::kLayerGround);
    auto* ground = floor->Get<platform::BoxCollider>();
    ASSERT_NE(ground, nullptr);
    EXPECT_FALSE(ground->IsTrigger());
    EXPECT_GE(map.floorHalfWidth, 40.0f);
    for (float x : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
      EXPECT_TRUE(ground->OverlapPoint({x, -0.02f})) << "floor under x = " << x;
      EXPECT_FALSE(ground->OverlapPoint({x, 0.02f})) << "nothing over the surface at x = " << x;
    }
    EXPECT_FALSE(ground->OverlapPoint({map.floorHalfWidth + 0.5f, -1.0f})) << "the floor ends";

    platform::Object* zone = root->FindChild(std::string(game::kMapKillZoneName));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Tag(), game::kTagKillZone);
    auto* box = zone->Get<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_NE(zone->Get<game::LimitDestroy>(), nullptr);
    EXPECT_FALSE(box->OverlapPoint({0.0f, -6.0f})) << "the zone lies below y = -6";
    for (float x : {0.0f, map.floorHalfWidth + 10.0f, -map.floorHalfWidth - 10.0f}) {
      EXPECT_TRUE(box->OverlapPoint({x, -10.0f})) << "zone under x = " << x;
    }
    rt().Destroy(root);
    Step(1);
  }
}

// Every picture is our own file, found and loaded, and every one draws before any fighter part.
TEST_F(MapsTest, PicturesLoadAndDrawBehindTheFighters) {
  for (const game::MapTuning& map : game::MapTunings()) {
    SCOPED_TRACE(map.name);
    ASSERT_GE(map.layers.size(), 3u) << "a sky, a distant layer and the ground strip at least";
    for (const game::MapLayer& layer : map.layers) {
      bool ok = false;
      const auto texture = platform::Texture::Load(platform::Texture::AssetPath(layer.sprite), &ok);
      EXPECT_TRUE(ok) << layer.sprite;
      EXPECT_GT(texture->Width(), 100) << layer.sprite;
      EXPECT_LT(layer.sortingOrder, 0) << layer.sprite;
    }
    platform::Object* root = PlaceMap(map);
    PlaceFighter(FighterKind::Ragdoll, true, {-5, 0});
    Step(1);
    const auto drawn = platform::RenderService::Of(rt()).VisibleRenderers();
    const auto isMap = [&](platform::Renderer* r) { return r->Owner().IsChildOf(*root); };
    const auto firstOther = std::find_if_not(drawn.begin(), drawn.end(), isMap);
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), isMap), static_cast<long>(map.layers.size()));
    EXPECT_TRUE(std::none_of(firstOther, drawn.end(), isMap)) << "a map picture draws over something";
    rt().Destroy(root);
    controller->RemoveSide(game::Side::Left);
    Step(1);
  }
}

// A Left and a Right fighter placed 12 units apart stand for 5 s, then the battle starts and
// they walk together and fight for 5 s; no body part ever sinks into the floor.
TEST_F(MapsTest, FightersStandWalkAndFightOnEveryMap) {
  for (const MapCase& c : kCases) {
    const game::MapTuning& map = game::MapTunings()[static_cast<std::size_t>(c.index)];
    SCOPED_TRACE(map.name);
    platform::Object* root = PlaceMap(map);
    platform::Ref<game::CharacterController> left(PlaceFighter(c.left, true, {-6, 0})->Get<game::CharacterController>());
    platform::Ref<game::CharacterController> right(
        PlaceFighter(c.right, false, {6, 0})->Get<game::CharacterController>());
    float lowest = 1e9f;
    const auto watch = [&] {
      for (int frame = 0; frame < 300 && left && right; ++frame) {
        Step(1);
        lowest = std::min({lowest, LowestPart(left), LowestPart(right)});
      }
    };
    watch();
    ASSERT_TRUE(left && right);
    EXPECT_GT(PartAt(left, game::BodyPart::Head).y, 6.0f) << "the Left fighter stands";
    EXPECT_GT(PartAt(right, game::BodyPart::Head).y, 6.0f) << "the Right fighter stands";
    const float gapBefore = PartAt(right, game::BodyPart::Body2).x - PartAt(left, game::BodyPart::Body2).x;

    manager->Btn_Battle();
    ASSERT_TRUE(manager->isBattle);
    watch();
    ASSERT_TRUE(left && right) << "nobody is removed within 5 s of fighting";
    const float gapAfter = PartAt(right, game::BodyPart::Body2).x - PartAt(left, game::BodyPart::Body2).x;
    EXPECT_LT(gapAfter, gapBefore - 3.0f) << "they walked together";
    // A standing lower leg has its origin (the knee) about 1.2 units up, and a part knocked
    // down to lie on the floor still has it about 0.4 up; a part that sank in would be lower.
    EXPECT_GT(lowest, 0.3f) << "a body part sank into the floor";
    EXPECT_EQ(controller->value_Left, 1);
    EXPECT_EQ(controller->value_Right, 1);

    manager->isBattle = false;
    controller->RemoveSide(game::Side::Left);
    controller->RemoveSide(game::Side::Right);
    rt().Destroy(root);
    Step(2);
  }
}

// Placed past the end of the floor, a fighter falls into the kill zone: it is gone whole and
// its side counts it once.
TEST_F(MapsTest, AFighterPastTheFloorEndFallsIntoTheKillZone) {
  for (const MapCase& c : kCases) {
    const game::MapTuning& map = game::MapTunings()[static_cast<std::size_t>(c.index)];
    SCOPED_TRACE(map.name);
    platform::Object* root = PlaceMap(map);
    platform::Ref<platform::Object> faller(PlaceFighter(c.right, false, {map.floorHalfWidth + 4.0f, 1.0f}));
    ASSERT_EQ(controller->value_Right, 1);
    EXPECT_TRUE(StepUntil([&] { return !faller; }, 300)) << "removed within 5 s";
    Step(30);
    EXPECT_EQ(controller->value_Right, 0);
    rt().Destroy(root);
    Step(1);
  }
}

}  // namespace
