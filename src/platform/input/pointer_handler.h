// PointerHandler: implemented by a component that wants presses on its object's collider.
//
// The rule (delivered by Input at the top of a frame, before any Update):
//  - A press (the left mouse button, or a finger) asks the pick hook for the topmost
//    collider object under the pointer's world point. Triggers count; the interface is not
//    consulted (a handler that must ignore presses over the interface asks
//    Input::PointerOverUI itself). Every active and enabled PointerHandler on that object
//    gets OnPointerDown.
//  - The release of that same pointer goes to the object that received the press, wherever
//    the pointer is then (even off every collider), if the object still lives.
//  - Which collider is "topmost" is the pick hook's rule; the physics layer's hook picks
//    the collider nearest the camera (smallest world z), and among equals the one created
//    last.
#pragma once

namespace platform {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
};

}  // namespace platform
