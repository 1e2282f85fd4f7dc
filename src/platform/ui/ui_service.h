// UiService: runs the interface. At the top of each frame (after Input latches) it turns
// pointer presses and releases into button clicks and scroll drags; in a window it draws
// every active canvas (DrawOrder 100, over the world), except the behind-world canvases,
// which the world's drawing asks for right after its clear (DrawBehindWorld). Headless,
// everything but the drawing works the same.
//
// Pointer tests see only raycast-target graphics of active, enabled elements on active
// canvases; higher canvas sortOrder is hit first, then later-drawn elements (children over
// parents, later siblings over earlier ones).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace platform {

class Button;
class Canvas;
class Graphic;
class Runtime;
class ScrollList;
class UiDrawer;

class UiService : public Service {
 public:
  explicit UiService(Runtime& runtime);
  ~UiService() override;

  // Raycast-target graphics under a screen point (pixels, lower-left origin), topmost first.
  [[nodiscard]] std::vector<Graphic*> Raycast(Vec2 screenPoint) const;
  [[nodiscard]] bool IsOverUI(Vec2 screenPoint) const { return !Raycast(screenPoint).empty(); }
  // Whether the mouse pointer (when there is a mouse) or any touch is over the interface.
  [[nodiscard]] bool PointerOverUI() const;
  // Active canvases in drawing order: behind-world ones first, then by sortOrder (lowest first).
  [[nodiscard]] std::vector<Canvas*> ActiveCanvases() const;

  void BeginFrame() override;
  [[nodiscard]] int DrawOrder() const override { return 100; }
  // Draws the active canvases that are not behind the world.
  void Draw(DrawContext& context) override;
  // Draws the active behind-world canvases; the world's drawing calls it after its clear.
  void DrawBehindWorld(DrawContext& context);
  // Frees the textures kept for drawing; the window backend calls it before it destroys
  // its renderer.
  void ReleaseGpu();

 private:
  struct Press {
    Ref<Button> button;     // the button that got the press, if any
    Ref<ScrollList> scroll; // the scroll list it landed in, if any
    Vec2 start{0, 0};
    Vec2 last{0, 0};
    bool dragging = false;
  };

  void HandlePointerDown(int pointerId, Vec2 screen);
  void HandlePointerUp(int pointerId, Vec2 screen);
  void UpdateDrags();
  void ScrollWithWheel();

  Runtime& runtime_;
  std::map<int, Press> presses_;
  std::unique_ptr<UiDrawer> drawer_;
};

// For game code: the current runtime's UiService answer; false without an interface.
bool PointerOverUI();

}  // namespace platform
