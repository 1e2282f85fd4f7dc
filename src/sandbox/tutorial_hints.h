// The first-play tutorial's ten hints, and the pointer that asks for another round after a
// win: a speech bubble with a short line and an arrow that points at the button the player
// should press next (it follows the button wherever the panel puts it, and scrolls a page
// that hides it back into view) or at the half of the arena to tap. A hint stands clear of
// the panel its button sits in, so its bubble covers no other button; only a thin arrow
// stem may reach across the panel to a button at its far edge. Hints never catch the
// pointer, so a press goes through them to the button or the arena below. All start
// hidden; the chain on GameController shows one at a time.
//
//   TutorialHint        one hint: its bubble, arrow and the element it points at
//   BuildPointer        one hint with its line, colour and target, under a canvas
//   BuildTutorialHints  the ten hints on the gameplay canvas, wired into GameController
#pragma once

#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace platform {
class Runtime;
class Text;
}  // namespace platform

namespace game {

class GameController;

class TutorialHint : public platform::Component {
 public:
  // Gap between the arrow's tip and the target's edge, canvas units.
  static constexpr float kGap = 6.0f;
  // The arrow's glyph bobs towards its target: amplitude (canvas units) and speed (radians a second).
  static constexpr float kBobAmplitude = 10.0f;
  static constexpr float kBobSpeed = 5.0f;
  // Keeps a hint this far inside the canvas edges, canvas units.
  static constexpr float kEdgeMargin = 12.0f;
  // A target scrolled out of its page's view comes back into view after this long, seconds
  // (at once when the hint shows), so a player may look along the page for a moment.
  static constexpr float kRevealDelay = 0.8f;

  enum class Facing { Down, Up, Left, Right };  // where the arrow points

  // The element pointed at, looked up each frame (the panel may build or move it late);
  // empty or returning nullptr: the hint stays at `restingAnchor`.
  std::function<platform::Object*()> target;
  platform::Vec2 restingAnchor{0.5f, 0.5f};  // fraction of the canvas, without a target
  platform::Ref<platform::Object> bubble;     // the text box
  platform::Ref<platform::Text> arrow;        // the arrow glyph
  platform::Ref<platform::Object> arrowBox;   // the arrow's element: its stem and its tip
  platform::Ref<platform::Object> tip;        // the glyph's element, at the arrow's far end
  platform::Vec2 bubbleBox{300.0f, 100.0f};   // the bubble's size, canvas units
  float arrowHeight = 70.0f;                  // the tip's length, canvas units

  void OnEnable() override;
  void LateUpdate() override { Place(); }

  // Puts the hint above its target's panel where there is room, else below it (the arrow
  // reaching up to the target), else beside the target towards the screen's middle; the
  // arrow towards the target. Without a target: at restingAnchor, pointing down.
  void Place();
  [[nodiscard]] Facing CurrentFacing() const { return facing_; }

 private:
  // The hint's size and its bubble and arrow for that facing, the arrow `reach` long.
  void Arrange(Facing facing, float reach);
  // Scrolls the target's page so the target shows, at once or after kRevealDelay.
  void KeepInView(platform::Object& pointedAt);
  // Moves the arrow's glyph `amount` canvas units towards the target.
  void Bob(float amount);
  // One log line each time the hint turns to another target or facing.
  void Report(const platform::Object* pointedAt);

  Facing facing_ = Facing::Down;  // the arrow glyph shown now
  bool revealNow_ = true;         // the next out-of-view target scrolls back at once
  double outOfViewSince_ = -1.0;  // unscaled time the target left its page's view, or -1
  std::string reported_;          // what the last log line said
};

// What a hint looks like and what it points at.
struct PointerLook {
  platform::Color bubble;
  platform::Color ink;
  platform::Vec2 restingAnchor{0.5f, 0.52f};  // fraction of the canvas, without a target
};

// One hidden hint named `name` under `canvas` saying `text`, pointing at what `target`
// returns (or resting at look.restingAnchor).
platform::Object* BuildPointer(platform::Runtime& rt, platform::Object* canvas, const std::string& name,
                               const std::string& text, const PointerLook& look,
                               std::function<platform::Object*()> target);

// Builds the ten hints under `canvas` (hidden) and sets GameController's hint1..hint6; the
// targets are read from `books`' button arrays when a hint shows. The win banners end the
// tutorial themselves (their component calls GameController::CompleteHint).
void BuildTutorialHints(platform::Runtime& rt, platform::Object* canvas, GameController& books);

}  // namespace game
