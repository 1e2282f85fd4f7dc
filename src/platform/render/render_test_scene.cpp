/*
 * Builds a fixed scene in code and registers the builder with the runtime under the scene's name.
 * The builder asks for the RenderService before it adds any renderer, because enabling a renderer
 * registers it only with a service that already exists.
 */
#include "platform/render/render_test_scene.h"

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"

namespace platform {
namespace {

// At LoadSprite's default of 100 pixels per unit the card is 0.16 units wide before this scale.
constexpr float kCardScale = 12.0f;  // 16 px card -> 1.92 world units

void BuildRenderTestScene(Runtime& rt) {
  RenderService& render = RenderService::Of(rt);

  Object* cameraObject = rt.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  cameraObject->Add<Camera>()->orthographicSize = 5.0f;

  auto card = render.LoadSprite("sprites/test_card.xpm");
  Object* centre = rt.CreateObject("Card");
  centre->GetTransform().SetLocalScale({kCardScale, kCardScale, 1});
  // All renderers here stay in layer 0, so order decides: ground -1, turned card and beam 0, this
  // card 1, sparks 2. The turned card and the beam tie, and the beam draws later because it is
  // created later.
  centre->Add<SpriteRenderer>(card)->sortingOrder = 1;

  Object* turned = rt.CreateObject("Turned Card");
  turned->GetTransform().SetPosition({-4, 1, 0});
  turned->GetTransform().SetLocalEuler({0, 0, 30});
  turned->GetTransform().SetLocalScale({-6, 6, 1});  // mirrored by a negative scale
  turned->Add<SpriteRenderer>(card)->color = Color::FromBytes(255, 200, 200);

  auto ground = std::make_shared<Material>();
  ground->texture = render.LoadTexture("sprites/test_ground.xpm");
  ground->textureOffset = {180.0f, 0.0f};  // whole turns: draws like offset 0
  // Twenty repeats over a floor 20 units wide make one repeat per world unit; change both together
  // to keep that.
  ground->textureScale = {20.0f, 1.0f};
  Object* floor = rt.CreateObject("Ground");
  floor->GetTransform().SetPosition({0, -4.5f, 0});
  floor->GetTransform().SetLocalScale({250.0f, 25.0f, 1});  // 20 x 1 world units
  auto* floorRenderer = floor->Add<SpriteRenderer>(Sprite::Whole(ground->texture));
  floorRenderer->material = ground;
  floorRenderer->sortingOrder = -1;

  Object* beam = rt.CreateObject("Beam");
  auto* line = beam->Add<LineRenderer>();
  line->points = {{2, -2, 0}, {4, 2, 0}, {6, 1, 0}};
  line->width = 0.15f;
  line->color = Color::FromBytes(255, 80, 40);

  ParticleSettings sparks;
  sparks.burstCount = 40;
  // The rate stays at its default of 0, so the burst is the only emission, and these lifetimes
  // keep all 40 sparks alive for the first five seconds.
  sparks.lifetimeMin = 5.0f;
  sparks.lifetimeMax = 6.0f;
  sparks.speedMin = 0.5f;
  sparks.speedMax = 2.0f;
  sparks.startColor = Color::FromBytes(255, 240, 120);
  sparks.endColor = Color::FromBytes(255, 60, 0, 0);
  sparks.startSize = 0.15f;
  sparks.endSize = 0.05f;
  Object* burst = rt.CreateObject("Sparks");
  burst->GetTransform().SetPosition({4, -2, 0});
  burst->Add<ParticleEmitter>(sparks)->sortingOrder = 2;
}

}  // namespace

void RegisterRenderTestScene(Runtime& runtime) { runtime.RegisterScene(kRenderTestScene, BuildRenderTestScene); }

}  // namespace platform
