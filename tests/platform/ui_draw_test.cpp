// The interface drawn into an off-screen software renderer (no window needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/render/draw_context.h"
#include "platform/render/gpu_textures.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_service.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {

class UiDrawTest : public testing_support::RuntimeTest {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;
  UiDrawTest() {
    rt().SetScreenSize(kWidth, kHeight);
    ui_ = &rt().AddService<UiService>(rt());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    root_ = CreateUiObject(rt(), "Canvas", nullptr);
    root_->Add<Canvas>()->referenceResolution = {kWidth, kHeight};
  }
  ~UiDrawTest() override {
    ui_->ReleaseGpu();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Image* AddImage(Vec2 centre, Vec2 size, Color color) {
    Object* o = CreateUiObject(rt(), "Image", root_);
    auto* rect = o->Get<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    auto* image = o->Add<Image>();
    image->color = color;
    return image;
  }
  void Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    GpuTextures textures(renderer_);
    DrawContext context{renderer_, kWidth, kHeight, &textures};
    ui_->Draw(context);
    SDL_RenderPresent(renderer_);
  }
  // Red byte of the pixel at (x, y), y from the bottom like the interface.
  int RedAt(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (kHeight - 1 - y) * surface_->pitch;
    return row[x * 4];
  }

  UiService* ui_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Object* root_ = nullptr;
};

TEST_F(UiDrawTest, ImagesFillTheirRectangles) {
  ASSERT_NE(renderer_, nullptr);
  AddImage({80, 90}, {100, 100}, Color{1, 0, 0, 1});
  Image* bar = AddImage({240, 90}, {100, 40}, Color{1, 0, 0, 1});
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  Draw();
  EXPECT_EQ(RedAt(80, 90), 255);
  EXPECT_EQ(RedAt(10, 10), 0);
  EXPECT_EQ(RedAt(200, 90), 255);  // the filled left half of the bar
  EXPECT_EQ(RedAt(280, 90), 0);    // its empty right half
}

TEST_F(UiDrawTest, RadialFillAndTextDrawWithoutTrouble) {
  ASSERT_NE(renderer_, nullptr);
  Image* dial = AddImage({80, 90}, {100, 100}, Color{1, 0, 0, 1});
  dial->fillMethod = FillMethod::Radial360;
  dial->fillOrigin = FillOrigin::Top;
  dial->SetFillAmount(0.25f);  // clockwise from the top: the upper-right quarter
  Object* label = CreateUiObject(rt(), "Label", root_);
  label->Get<RectTransform>()->Stretch();
  label->Add<Text>()->SetText("Battle");
  Draw();
  Draw();  // the cached text texture is reused
  EXPECT_EQ(RedAt(110, 120), 255);
  EXPECT_EQ(RedAt(50, 60), 0);
  Destroy(label);
  Step();
  Draw();  // the destroyed label's texture is let go
}

}  // namespace
