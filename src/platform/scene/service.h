// Service: an engine subsystem the runtime drives every frame (physics, input, audio,
// rendering). Services are owned by the Runtime and looked up by type.
#pragma once

namespace platform {

struct DrawContext;

class Service {
 public:
  virtual ~Service() = default;
  // Top of every frame, before anything else (input latches its state here).
  virtual void BeginFrame() {}
  // After every FixedUpdate of one fixed step: physics steps and dispatches contacts here.
  virtual void FixedStep(float dt) { (void)dt; }
  // After LateUpdate and before destroys (rendering state settles here).
  virtual void LateFrame() {}
  // After destroys and a scene load: the frame is over.
  virtual void EndFrame() {}
  // Drawing, by the window backend only: lower DrawOrder draws first (world sprites 0,
  // interface 100, full-screen overlays 200).
  [[nodiscard]] virtual int DrawOrder() const { return 0; }
  virtual void Draw(DrawContext& context) { (void)context; }
};

}  // namespace platform
