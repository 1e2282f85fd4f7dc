/*
 * Keeps the list of enabled renderers, picks and sorts the ones to show, and draws them over a
 * cleared background through the main camera. The list holds Refs that can go empty when a
 * renderer is destroyed, so its readers check them before use. Texture loading is separate from
 * drawing and shares only the cache map.
 */
#include "platform/render/render_service.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/ui_service.h"

namespace platform {

RenderService::RenderService(Runtime& runtime) : runtime_(runtime) {
  // Renderers enabled before the service existed.
  for (Renderer* renderer : runtime.FindAll<Renderer>()) {
    // Renderer::OnEnable registers nothing while no service exists, so this sweep catches up. An
    // inactive object's renderer may enter too; VisibleRenderers filters it out.
    if (renderer->HasWoken() && renderer->Enabled()) Register(*renderer);
  }
}

RenderService& RenderService::Of(Runtime& runtime) {
  if (auto* existing = runtime.GetService<RenderService>()) return *existing;
  return runtime.AddService<RenderService>(runtime);
}

void RenderService::Register(Renderer& renderer) {
  // A second entry for the same renderer would draw it twice a frame.
  for (const auto& ref : renderers_) {
    if (ref.Get() == &renderer) return;
  }
  renderers_.emplace_back(&renderer);
}

void RenderService::Unregister(Renderer& renderer) {
  std::erase_if(renderers_, [&](const Ref<Renderer>& ref) { return !ref || ref.Get() == &renderer; });
}

std::vector<Renderer*> RenderService::VisibleRenderers() const {
  std::vector<Renderer*> visible;
  visible.reserve(renderers_.size());
  const double now = runtime_.GetClock().time;
  for (const auto& ref : renderers_) {
    Renderer* renderer = ref.Get();
    // An object goes from view in the frame its removal is due; a removal timed for later
    // (a shot's lifetime, a dead fighter's body) leaves it shown until then.
    if (!renderer) continue;
    const Object& owner = renderer->Owner();
    // The due time itself already counts as gone: with removal due at 5.0, the object shows at 4.9
    // and not at 5.0.
    const bool going = owner.IsDestroyRequested() && owner.DestroyDueTime() <= now;
    if (!going && renderer->IsActiveAndEnabled()) {
      visible.push_back(renderer);
    }
  }
  // Layer outranks order: layer 0 with order 5 draws before layer 1 with order -3. Renderers on
  // one object can tie on all three keys, and the stable sort then keeps them in registration
  // order.
  std::stable_sort(visible.begin(), visible.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->Owner().Serial() < b->Owner().Serial();
  });
  return visible;
}

Camera* RenderService::MainCamera() const { return Camera::Main(runtime_); }

void RenderService::Draw(DrawContext& context) {
  std::erase_if(renderers_, [](const Ref<Renderer>& ref) { return !ref; });
  Camera* camera = MainCamera();
  if (!camera) {
    if (!warnedNoCamera_) Log().warn("no camera in scene {}; the world is not drawn", runtime_.SceneName());
    warnedNoCamera_ = true;
    return;
  }
  CameraView view = camera->View();
  // The view takes the size of the target being drawn to, so that projected positions match its
  // pixels.
  view.pixelWidth = context.pixelWidth;
  view.pixelHeight = context.pixelHeight;
  const std::uint32_t bg = camera->backgroundColor.ToRGBA8();
  // Red sits in the top byte: 0x336699FF gives 0x33, 0x66 and 0x99. The background's own alpha is
  // ignored.
  SDL_SetRenderDrawColor(context.renderer, static_cast<Uint8>(bg >> 24), static_cast<Uint8>(bg >> 16),
                         static_cast<Uint8>(bg >> 8), 255);
  SDL_RenderClear(context.renderer);
  // Backdrop canvases (a sky picture) go between the clear and the world.
  if (auto* ui = runtime_.GetService<UiService>()) ui->DrawBehindWorld(context);
  for (Renderer* renderer : VisibleRenderers()) renderer->Draw(context, view);
  ++framesDrawn_;
}

std::shared_ptr<Texture> RenderService::LoadTexture(const std::string& relativePath) {
  auto found = textures_.find(relativePath);
  if (found != textures_.end()) return found->second;
  auto texture = Texture::Load(Texture::AssetPath(relativePath));
  // The result is cached under the path as written, placeholder included, so a file that was
  // missing is not tried again by this service.
  textures_[relativePath] = texture;
  return texture;
}

std::shared_ptr<Sprite> RenderService::LoadSprite(const std::string& relativePath, float pixelsPerUnit, Vec2 pivot) {
  // Only the texture comes from the cache; to share one sprite between renderers, keep the
  // returned pointer.
  auto sprite = Sprite::Whole(LoadTexture(relativePath), pixelsPerUnit, pivot);
  sprite->name = relativePath;
  return sprite;
}

}  // namespace platform
