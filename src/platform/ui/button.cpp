/*
 * Holds an interactable and a pressed flag and repaints the target graphic from them after each
 * change, with the disabled tint winning over the pressed one.
 */
#include "platform/ui/button.h"

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"

namespace platform {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Drops a press in progress, so enabling the button again shows the normal tint.
  if (!interactable_) pressed_ = false;
  RefreshTint();
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed && interactable_;
  RefreshTint();
}

void Button::Click() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnDisable() {
  pressed_ = false;
  RefreshTint();
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return Owner().Get<Graphic>();
}

void Button::RefreshTint() {
  Graphic* target = Target();
  if (!target) return;
  if (!interactable_) {
    target->SetTint(colors.disabled);
  } else if (pressed_) {
    target->SetTint(colors.pressed);
  } else {
    target->SetTint(colors.normal);
  }
}

}  // namespace platform
