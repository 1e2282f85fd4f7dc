// The interface drawn into an off-screen software renderer (no window needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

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

// A cut of a large picture stretched over the whole screen, as the arena's sky is: every
// pixel shows the texel of the cut it covers, at every window size. The software renderer
// once read rows from outside the cut (another picture's pixels, or a crash) at 1920 x 1080
// and at most other sizes past 1280 x 720.
TEST_F(UiDrawTest, CutOfALargePictureFillsTheScreenWithItsOwnTexels) {
  constexpr int kPictureWidth = 1440, kPictureHeight = 720;
  auto picture = std::make_shared<Texture>(kPictureWidth, kPictureHeight);
  auto level = [](int at, int size) { return static_cast<float>(at) / static_cast<float>(size - 1); };
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) picture->SetPixel(x, y, Color{level(x, kPictureWidth), level(y, kPictureHeight), 0.5f, 1});
  }
  picture->Apply();
  const PixelRect cut{489, 260, 462, 260};  // the part the arena camera frames
  Object* sky = CreateUiObject(rt(), "Sky", root_);
  sky->Get<RectTransform>()->Stretch();
  sky->Add<Image>()->sprite = Sprite::Create(picture, cut, {0.5f, 0.5f}, 100.0f, "sky");

  const struct {
    int width, height;
  } kScreens[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}, {2000, 1200}, {2160, 1440}, {1366, 768}};
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    rt().SetScreenSize(screen.width, screen.height);
    root_->Get<Canvas>()->referenceResolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
      GpuTextures textures(renderer);
      DrawContext context{renderer, screen.width, screen.height, &textures};
      ui_->Draw(context);
      ui_->ReleaseGpu();
    }
    SDL_RenderPresent(renderer);
    int wrong = 0;
    for (int row = 0; row < 9; ++row) {
      for (int column = 0; column < 9; ++column) {
        const int px = (screen.width - 1) * column / 8, py = (screen.height - 1) * row / 8;  // py from the top
        const float fx = (static_cast<float>(px) + 0.5f) / static_cast<float>(screen.width);
        const float fy = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(screen.height);
        const int wantRed = static_cast<int>(std::lround(level(cut.x + static_cast<int>(fx * cut.width), kPictureWidth) * 255));
        const int wantGreen =
            static_cast<int>(std::lround(level(cut.y + static_cast<int>(fy * cut.height), kPictureHeight) * 255));
        const auto* p = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
        if (std::abs(p[0] - wantRed) > 2 || std::abs(p[1] - wantGreen) > 2) {
          ADD_FAILURE() << "pixel (" << px << ", " << py << ") shows texel level " << int{p[0]} << "/" << int{p[1]}
                        << ", wanted " << wantRed << "/" << wantGreen;
          ++wrong;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

}  // namespace
