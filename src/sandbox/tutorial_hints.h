// The first-play tutorial's ten hints: a speech bubble with a short line and an arrow,
// pointing at the button the player should press next (it follows the button wherever the
// panel puts it) or at the half of the arena to tap. Hints never catch the pointer, so a
// press goes through them to the button or the arena below. All start hidden; the chain on
// GameController shows one at a time.
//
//   TutorialHint        one hint: its bubble, arrow and the element it points at
//   BuildTutorialHints  the ten hints on the gameplay canvas, wired into GameController
#pragma once

#include <functional>

#include "platform/math.h"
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
  // The arrow bobs towards its target: amplitude (canvas units) and speed (radians a second).
  static constexpr float kBobAmplitude = 10.0f;
  static constexpr float kBobSpeed = 5.0f;
  // Keeps a hint this far inside the canvas edges, canvas units.
  static constexpr float kEdgeMargin = 12.0f;

  // The element pointed at, looked up each frame (the panel may build or move it late);
  // empty or returning nullptr: the hint stays at `restingAnchor`.
  std::function<platform::Object*()> target;
  platform::Vec2 restingAnchor{0.5f, 0.5f};  // fraction of the canvas, without a target
  platform::Ref<platform::Object> bubble;     // the text box
  platform::Ref<platform::Text> arrow;        // the arrow glyph
  platform::Ref<platform::Object> arrowBox;   // the arrow's element
  platform::Vec2 bubbleBox{300.0f, 100.0f};   // the bubble's size, canvas units
  float arrowHeight = 70.0f;                  // canvas units

  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }

  // Puts the hint above its target; without room above, beside it towards the screen's
  // middle, else below it; the arrow towards the target. Without a target: at restingAnchor.
  void Place();

 private:
  enum class Facing { Down, Up, Left, Right };  // where the arrow points
  // The hint's size and its bubble and arrow for that facing.
  void Arrange(Facing facing);
  Facing facing_ = Facing::Down;  // the arrow glyph shown now
};

// Builds the ten hints under `canvas` (hidden) and sets GameController's hint1..hint6; the
// targets are read from `books`' button arrays when a hint shows. Also puts a
// TutorialWinHook on `books`' two win panels (set them first).
void BuildTutorialHints(platform::Runtime& rt, platform::Object* canvas, GameController& books);

}  // namespace game
