// Backdrop canvases: a canvas marked behindWorld is drawn by the world's drawing, between
// the camera's clear and the sprites, and not again over the world; an image through a
// material repeats its texture past 0..1 like a world sprite does.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_service.h"
#include "render_canvas.h"
#include "support/runtime_fixture.h"

using platform::Color;

namespace {

constexpr int kSize = 64;
constexpr std::uint32_t kRed = 0xFF0000FFu, kBlue = 0x0000FFFFu, kGreen = 0x00FF00FFu, kYellow = 0xFFFF00FFu;

class UiBehindWorld : public testing_support::RuntimeTest {
 protected:
  UiBehindWorld() : render_(platform::RenderService::Of(rt())), ui_(rt().AddService<platform::UiService>(rt())) {
    rt().SetScreenSize(kSize, kSize);
    platform::Object* cam = rt().CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cam->Add<platform::Camera>();
    camera->orthographicSize = 1.0f;  // the view is 2 x 2 world units
    camera->backgroundColor = Color::FromBytes(0, 0, 0);
  }
  ~UiBehindWorld() override { ui_.ReleaseGpu(); }

  // A full-screen image on a canvas of its own.
  platform::Image* FullScreenImage(bool behindWorld, const Color& color) {
    platform::Object* root = platform::CreateUiObject(rt(), "Canvas", nullptr);
    auto* canvas = root->Add<platform::Canvas>();
    canvas->referenceResolution = {kSize, kSize};
    canvas->behindWorld = behindWorld;
    platform::Object* o = platform::CreateUiObject(rt(), "Image", root);
    o->Get<platform::RectTransform>()->Stretch();
    auto* image = o->Add<platform::Image>();
    image->color = color;
    return image;
  }
  // A red world square over the middle half of the view.
  void RedSquare() {
    auto texture = std::make_shared<platform::Texture>(1, 1);
    texture->SetPixel(0, 0, Color::FromBytes(255, 0, 0));
    platform::Object* square = rt().CreateObject("Square");
    square->GetTransform().SetLocalScale({100, 100, 1});  // 1 px at 100 px a unit -> 1 x 1 units
    square->Add<platform::SpriteRenderer>(platform::Sprite::Whole(texture));
  }
  // The world's drawing and then the interface's, as the window draws a frame.
  void DrawFrame(render_testing::Canvas& target) {
    platform::DrawContext context = target.Context();
    render_.Draw(context);
    ui_.Draw(context);
    SDL_RenderPresent(context.renderer);
  }

  platform::RenderService& render_;
  platform::UiService& ui_;
};

TEST_F(UiBehindWorld, BackdropDrawsUnderTheWorldAndOverTheClear) {
  FullScreenImage(/*behindWorld=*/true, Color::FromBytes(0, 0, 255));
  RedSquare();
  render_testing::Canvas target(kSize, kSize);
  DrawFrame(target);
  EXPECT_EQ(target.Pixel(32, 32), kRed) << "the world draws over the backdrop";
  EXPECT_EQ(target.Pixel(4, 4), kBlue) << "the backdrop covers the camera's clear";
}

TEST_F(UiBehindWorld, OrdinaryCanvasStillDrawsOverTheWorld) {
  FullScreenImage(/*behindWorld=*/false, Color::FromBytes(0, 0, 255));
  RedSquare();
  render_testing::Canvas target(kSize, kSize);
  DrawFrame(target);
  EXPECT_EQ(target.Pixel(32, 32), kBlue);
}

TEST_F(UiBehindWorld, BackdropCanvasesComeFirstInDrawingOrder) {
  platform::Image* front = FullScreenImage(false, Color::FromBytes(0, 0, 255));
  front->Owner().Parent()->Get<platform::Canvas>()->sortOrder = -5;
  platform::Image* back = FullScreenImage(true, Color::FromBytes(0, 255, 0));
  back->Owner().Parent()->Get<platform::Canvas>()->sortOrder = 10;
  const auto canvases = ui_.ActiveCanvases();
  ASSERT_EQ(canvases.size(), 2u);
  EXPECT_TRUE(canvases.front()->behindWorld);
  EXPECT_EQ(ui_.Raycast({32, 32}).front(), front) << "a backdrop is hit below every other canvas";
}

// Four bands of 16 pixels: red, green, blue, yellow (wide bands, so the software
// renderer's sampling near band edges does not matter).
std::shared_ptr<platform::Texture> Stripes() {
  auto texture = std::make_shared<platform::Texture>(64, 1);
  const Color columns[4] = {Color::FromBytes(255, 0, 0), Color::FromBytes(0, 255, 0), Color::FromBytes(0, 0, 255),
                            Color::FromBytes(255, 255, 0)};
  for (int x = 0; x < 64; ++x) texture->SetPixel(x, 0, columns[x / 16]);
  return texture;
}

TEST_F(UiBehindWorld, ImageMaterialRepeatsPastTheTextureEdge) {
  platform::Image* image = FullScreenImage(true, Color::FromBytes(255, 255, 255));
  auto material = std::make_shared<platform::Material>();
  material->texture = Stripes();
  image->material = material;
  for (float offset : {0.5f, 180.5f, -1.5f}) {
    material->textureOffset = {offset, 0};
    render_testing::Canvas target(kSize, kSize);
    DrawFrame(target);
    // Half a turn on: blue at the left edge, then yellow, and past the seam red and green.
    EXPECT_EQ(target.Pixel(8, 32), kBlue) << "offset " << offset;
    EXPECT_EQ(target.Pixel(24, 32), kYellow) << "offset " << offset;
    EXPECT_EQ(target.Pixel(40, 32), kRed) << "offset " << offset;
    EXPECT_EQ(target.Pixel(56, 32), kGreen) << "offset " << offset;
  }
}

}  // namespace
