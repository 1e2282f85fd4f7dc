// BoxCollider: a rectangle of `size` (local units) centred on the offset.
//
// A size may shrink to zero (a beam with nothing in front of it): each side is held at a
// minimum of kMinSize world units so Box2D always gets a valid polygon, and the box keeps
// its contacts while it is resized.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  static constexpr float kMinSize = 0.001f;  // world units

  explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

  [[nodiscard]] Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const override;

 private:
  Vec2 size_;
};

}  // namespace platform
