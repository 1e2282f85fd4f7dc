#include "platform/engine.h"

#include "platform/audio/audio_service.h"
#include "platform/backend/sdl_backend.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/notification_sdk.h"
#include "platform/ui/ui_service.h"

namespace platform {

void InstallEngineServices(Runtime& runtime, const EngineOptions& options) {
  // Input first, so it latches the frame's events before the interface reads them.
  Input& input = runtime.AddService<Input>(runtime);
  runtime.AddService<UiService>(runtime);
  RenderService::Of(runtime);
  runtime.AddService<AudioService>(options.openSoundDevice);
  runtime.AddService<PrefsStore>(runtime.DataDir());
  runtime.AddService<DeviceService>(options.offline);
  // The local-notifications stand-in, reading its list beside the stored settings.
  runtime.AddService<NotificationService>(runtime);
  PhysicsWorld& physics = PhysicsWorld::Of(runtime);
  // After input and the interface: their events are delivered once both have run.
  runtime.AddService<AdsSdk>(runtime, options.ads);
  runtime.AddService<AnalyticsSdk>(runtime);
  runtime.AddService<AttributionSdk>();

  Runtime* rt = &runtime;
  input.SetPointerHooks(
      [rt](Vec2 screen) {
        const Camera* camera = Camera::Main(*rt);
        if (!camera) return screen;
        const Vec3 world = camera->ScreenToWorld(Vec3(screen.x, screen.y, 0.0f));
        return Vec2(world.x, world.y);
      },
      // Topmost: nearest the camera (smallest world z); among equals the newest, and the
      // colliders come in creation order.
      [&physics](Vec2 world) -> Object* {
        Object* best = nullptr;
        float bestZ = 0.0f;
        for (Collider* hit : physics.OverlapPoint(world, kAllLayers)) {
          const float z = hit->GetTransform().Position().z;
          if (!best || z <= bestZ) {
            best = &hit->Owner();
            bestZ = z;
          }
        }
        return best;
      });
}

void ConnectBackend(Runtime& runtime, SdlBackend& backend) {
  if (auto* ads = runtime.GetService<AdsSdk>()) ads->SetClosesItself(false);
  Runtime* rt = &runtime;
  backend.AddEventListener([rt](const SDL_Event& event) {
    if (auto* input = rt->GetService<Input>()) input->HandleEvent(event);
  });
}

void ReleaseWindowResources(Runtime& runtime) {
  if (auto* ui = runtime.GetService<UiService>()) ui->ReleaseGpu();
}

}  // namespace platform
