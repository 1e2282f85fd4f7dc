// Button: a clickable element. A click is a press and a release of the same pointer over
// the button (or a child of it) while it is interactable; the handlers then run at the top
// of that frame, before any Update. While pressed, its target graphic shows the pressed
// tint; a button that is not interactable shows the disabled tint and ignores presses.
#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/click_event.h"

namespace platform {

class Graphic;

struct ButtonColors {
  Color normal{1, 1, 1, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};  // press feedback: a little darker
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component {
 public:
  ClickEvent onClick;
  ButtonColors colors;
  // The graphic tinted for feedback; empty means the Graphic on the button's own object.
  Ref<Graphic> targetGraphic;

  void SetInteractable(bool interactable);
  [[nodiscard]] bool Interactable() const { return interactable_; }
  [[nodiscard]] bool IsPressed() const { return pressed_; }

  // Called by the interface service.
  void SetPressed(bool pressed);
  // Runs the handlers (only while interactable and active).
  void Click();

  void OnEnable() override { RefreshTint(); }
  void OnDisable() override;

 private:
  void RefreshTint();
  [[nodiscard]] Graphic* Target() const;

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform
