#include "screens/backdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/arena_view.h"
#include "screens/bg_loop.h"
#include "screens/bg_manager.h"

namespace game {

namespace {

// A one-pixel picture of a plain colour, so the image shows the colour through its sprite
// and keeps a white tint (a material put on later shows its own colours).
std::shared_ptr<platform::Sprite> PlainPicture(const platform::Color& color) {
  auto texture = std::make_shared<platform::Texture>(1, 1);
  texture->SetPixel(0, 0, color);
  return platform::Sprite::Whole(texture);
}

}  // namespace

platform::Object* BuildBackdrop(platform::Runtime& rt, const platform::Color& plainSky) {
  platform::Object* canvasObject = platform::CreateUiObject(rt, "CanvasBackground", nullptr);
  auto* canvas = canvasObject->Add<platform::Canvas>();
  canvas->behindWorld = true;

  platform::Object* picture = platform::CreateUiObject(rt, "BG", canvasObject);
  picture->Get<platform::RectTransform>()->Stretch();
  auto* image = picture->Add<platform::Image>();
  image->sprite = PlainPicture(plainSky);
  image->raycastTarget = false;  // taps on the sky belong to the arena
  auto* loop = picture->Add<BGLoop>();
  loop->SetEnabled(false);

  auto* chooser = rt.CreateObject("BGManager")->Add<BGManager>();
  chooser->bg = image;
  chooser->bgLoop = loop;
  chooser->mat = std::make_shared<platform::Material>();
  chooser->mat->texture = platform::RenderService::Of(rt).LoadTexture(kScrollingSkySprite);
  return canvasObject;
}

bool ShowSkyOnBackdrop(platform::Runtime& rt, const std::shared_ptr<platform::Sprite>& sky, WorldRect skyRect) {
  BGManager* chooser = BGManager::Instance();
  platform::Image* image = chooser ? chooser->bg.Get() : nullptr;
  const platform::Camera* camera = platform::Camera::Main(rt);
  if (!image || !camera || !sky || !sky->texture || skyRect.size.x <= 0 || skyRect.size.y <= 0) return false;

  // The world rectangle of the arena's start framing on this screen, as fractions of the
  // sky's rectangle. Not what the camera frames now: a camera panned or zoomed in before a
  // stage spawns again would hand over a magnified piece of sky stretched over the screen.
  const float halfHeight = kArenaViewHalfHeight;
  const float halfWidth = halfHeight * camera->View().Aspect();
  const platform::Vec2 centre = kArenaViewCentre;
  const platform::Vec2 lo = (centre - platform::Vec2{halfWidth, halfHeight} - skyRect.min) / skyRect.size;
  const platform::Vec2 hi = (centre + platform::Vec2{halfWidth, halfHeight} - skyRect.min) / skyRect.size;
  const platform::PixelRect& whole = sky->rect;
  auto column = [&](float f) {
    return whole.x + static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(whole.width)));
  };
  auto row = [&](float f) {
    return whole.y + static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(whole.height)));
  };
  platform::PixelRect cut{column(lo.x), row(lo.y), column(hi.x) - column(lo.x), row(hi.y) - row(lo.y)};
  if (cut.width <= 0 || cut.height <= 0) cut = whole;
  image->sprite = platform::Sprite::Create(sky->texture, cut, {0.5f, 0.5f}, sky->pixelsPerUnit, sky->name);
  return true;
}

}  // namespace game
