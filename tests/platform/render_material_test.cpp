// Materials: a shared texture offset that is never wrapped, drawn as a repeating picture.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/textured_quad.h"
#include "render_canvas.h"
#include "support/runtime_fixture.h"

using platform::Color;
using platform::Material;
using platform::Texture;

namespace {

// Four columns of different colours, so any shift of the picture shows.
std::shared_ptr<Texture> Stripes() {
  auto texture = std::make_shared<Texture>(4, 2);
  const Color columns[4] = {Color::FromBytes(255, 0, 0), Color::FromBytes(0, 255, 0), Color::FromBytes(0, 0, 255),
                            Color::FromBytes(255, 255, 0)};
  for (int x = 0; x < 4; ++x) {
    // Both rows get the same colour, so only a horizontal shift can change the picture.
    for (int y = 0; y < 2; ++y) texture->SetPixel(x, y, columns[x]);
  }
  return texture;
}

class RenderMaterial : public testing_support::RuntimeTest {
 protected:
  RenderMaterial() : render_(platform::RenderService::Of(rt())) {
    platform::Object* cam = rt().CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    // The view is 2 units high and, on the square 64x64 canvas, also 2 wide, so each of the four
    // columns covers 16 pixels.
    cam->Add<platform::Camera>()->orthographicSize = 1.0f;
    material_->texture = Stripes();
    platform::Object* background = rt().CreateObject("Background");
    background->GetTransform().SetLocalScale({50, 100, 1});  // 4x2 px -> 2x2 units: fills the view
    renderer_ = background->Add<platform::SpriteRenderer>(platform::Sprite::Whole(material_->texture));
    // The renderer shares this material instead of owning one, so the offset that DrawWithOffset
    // sets later reaches the drawing.
    renderer_->material = material_;
  }
  // Each call draws on a new canvas, so nothing of an earlier picture can remain. The offset stays
  // on the material after the call.
  std::vector<std::uint8_t> DrawWithOffset(float x) {
    material_->textureOffset = {x, 0};
    render_testing::Canvas canvas(64, 64);
    canvas.Draw(render_);
    return canvas.Bytes();
  }
  platform::RenderService& render_;
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  platform::SpriteRenderer* renderer_ = nullptr;
};

TEST_F(RenderMaterial, OffsetOfWholeTurnsDrawsLikeZero) {
  const auto atZero = DrawWithOffset(0.0f);
  // These values are exact in float, so the pictures can be compared byte for byte. They cover a
  // single turn, many turns and a negative offset.
  for (float turns : {1.0f, 3.0f, 180.0f, -2.0f}) {
    EXPECT_EQ(DrawWithOffset(turns), atZero) << "offset " << turns;
  }
  // -2 is the last value of the loop. Wrapping belongs to the drawing alone; a reader of the
  // material must get back what was set.
  EXPECT_EQ(material_->textureOffset.x, -2.0f) << "the offset is kept as given";
}

TEST_F(RenderMaterial, HalfTurnShiftsThePictureAndRepeats) {
  // Only the fraction counts for the picture: 0.5 of four columns is a shift by two.
  material_->textureOffset = {180.5f, 0};
  render_testing::Canvas canvas(64, 64);
  canvas.Draw(render_);
  // The left edge now shows the third column, and the picture carries on past the seam.
  EXPECT_EQ(canvas.Pixel(4, 32), 0x0000FFFFu);
  // The samples lie well inside their 16-pixel stripes. From the left come columns 2, 3, 0 and 1:
  // blue, yellow, then past the seam at x = 32 red and green.
  EXPECT_EQ(canvas.Pixel(20, 32), 0xFFFF00FFu);
  EXPECT_EQ(canvas.Pixel(36, 32), 0xFF0000FFu);
  EXPECT_EQ(canvas.Pixel(52, 32), 0x00FF00FFu);
}

TEST(RenderMaterialArea, OffsetIsAddedToTheSpriteRectAndScaleRepeats) {
  auto texture = std::make_shared<Texture>(10, 10);
  Material material;
  material.texture = texture;
  material.textureOffset = {180.25f, 0.0f};
  material.textureScale = {3.0f, 1.0f};
  const auto sprite = platform::Sprite::Whole(texture);
  const platform::TexturedArea area = platform::AreaOf(sprite.get(), &material);
  EXPECT_EQ(area.texture, texture.get());
  // A whole sprite spans 0 to 1. The scale stretches that to 0 to 3 and the offset moves it to
  // 180.25 to 183.25, with no wrapping on the way. The y axis keeps scale 1 and offset 0.
  EXPECT_FLOAT_EQ(area.uv.min.x, 180.25f);
  EXPECT_FLOAT_EQ(area.uv.max.x, 183.25f);
  EXPECT_FLOAT_EQ(area.uv.max.y, 1.0f);
}

}  // namespace
