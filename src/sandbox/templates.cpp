#include "sandbox/templates.h"

#include "platform/render/particle_emitter.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sandbox/text_name_obj.h"

namespace game {

namespace {

using platform::Color;

// The marker: a gold wash over the pressed button (canvas units).
struct MarkerLook {
  Color wash = Color::FromBytes(255, 214, 64, 110);
  float margin = 10.0f;  // grows past the button's edge on each side
};

// The name pop-up: a bold line above the arena.
struct PopupLook {
  Color text = Color::FromBytes(255, 244, 200);
  int fontSize = 56;
  platform::Vec2 box{900.0f, 90.0f};
};

// The placement burst: a ring of warm sparks that fade within half a second.
platform::ParticleSettings SpawnBurst() {
  platform::ParticleSettings burst;
  burst.burstCount = 28;
  burst.lifetimeMin = 0.3f;
  burst.lifetimeMax = 0.6f;
  burst.speedMin = 2.0f;  // world units per second
  burst.speedMax = 5.0f;
  burst.spreadDegrees = 360.0f;
  burst.startColor = Color::FromBytes(255, 250, 210);
  burst.endColor = Color::FromBytes(255, 170, 40, 0);
  burst.startSize = 0.35f;  // world units
  burst.endSize = 0.08f;
  return burst;
}
constexpr int kEffectSortingOrder = 100;  // over the fighters

platform::Object* BuildMarker(platform::Runtime& rt, const platform::Spawn&) {
  const MarkerLook look;
  platform::Object* marker = platform::CreateUiObject(rt, kSelectMarkerTemplate, nullptr);
  auto* rect = marker->Get<platform::RectTransform>();
  rect->Stretch();
  rect->sizeDelta = {2 * look.margin, 2 * look.margin};
  auto* image = marker->Add<platform::Image>();
  image->color = look.wash;
  image->raycastTarget = false;  // the button under it still takes presses
  return marker;
}

platform::Object* BuildPopup(platform::Runtime& rt, const platform::Spawn&) {
  const PopupLook look;
  platform::Object* popup = platform::CreateUiObject(rt, kNamePopupTemplate, nullptr);
  popup->Get<platform::RectTransform>()->sizeDelta = look.box;
  auto* label = popup->Add<platform::Text>();
  label->fontSize = look.fontSize;
  label->color = look.text;
  label->wrap = false;
  popup->Add<TextNameObj>()->txtName = label;
  return popup;
}

platform::Object* BuildSpawnEffect(platform::Runtime& rt, const platform::Spawn&) {
  platform::Object* effect = rt.CreateObject(kSpawnEffectTemplate);
  auto* sparks = effect->Add<platform::ParticleEmitter>(SpawnBurst());
  sparks->sortingOrder = kEffectSortingOrder;
  return effect;
}

}  // namespace

void RegisterSandboxTemplates(platform::Runtime& runtime) {
  runtime.RegisterTemplate(kSelectMarkerTemplate, BuildMarker);
  runtime.RegisterTemplate(kNamePopupTemplate, BuildPopup);
  runtime.RegisterTemplate(kSpawnEffectTemplate, BuildSpawnEffect);
}

}  // namespace game
