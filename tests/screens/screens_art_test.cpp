// The pictures of the splash, home and loading screens: each comes from its own file at its
// own size, the map thumbnails are six different pictures of the maps' own layers, and a
// picture made once still draws in a later runtime's window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/draw_context.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_service.h"
#include "sandbox/maps.h"
#include "screens/screens_art.h"
#include "support/runtime_fixture.h"

namespace {

using platform::Color;
using platform::Sprite;
using platform::Texture;
namespace art = game::screens_art;

struct PictureCase {
  const char* name;
  std::function<std::shared_ptr<Sprite>()> get;
  const char* file;
  int width, height;
  // A point (pixels, y from the bottom) where the picture must be clear, so the screen
  // behind shows through; x < 0 for a picture that covers the whole screen.
  int clearX, clearY;
};

const std::vector<PictureCase>& Pictures() {
  static const std::vector<PictureCase> cases = {
      {"splash", art::SplashPicture, "sprites/screens/splash.svg", 1920, 1080, -1, -1},
      {"title", art::GameTitle, "sprites/screens/title.svg", 1200, 360, 4, 4},
      {"home", art::HomeBackdrop, "sprites/screens/home.svg", 1920, 1080, -1, -1},
      {"spinner", art::Spinner, "sprites/screens/spinner.svg", 256, 256, 128, 128},
      {"bar frame", art::LoadingBarFrame, "sprites/screens/bar_frame.svg", 1000, 72, 0, 0},
      {"bar fill", art::LoadingBarFill, "sprites/screens/bar_fill.svg", 1000, 72, 4, 36},
      {"level marker", art::LevelMarker, "sprites/screens/level_marker.svg", 180, 180, 90, 90},
  };
  return cases;
}

int OpaquePixels(const Texture& texture) {
  int opaque = 0;
  for (std::size_t i = 3; i < texture.Bytes().size(); i += 4) opaque += texture.Bytes()[i] > 200 ? 1 : 0;
  return opaque;
}

// The splash draws the home screen's pictures on a thread of its own while the screens may
// ask for them at the same time: every getter hands out one picture, the same whoever drew
// it. (First in this file, so the thread does the drawing here.)
TEST(ScreensArtTest, PicturesDrawnAsideAreTheOnesTheScreensGet) {
  std::jthread aside = art::DrawHomePicturesAside();
  const std::shared_ptr<Sprite> thumbnail = art::MapThumbnail(5);
  const std::shared_ptr<Sprite> backdrop = art::HomeBackdrop();
  aside.join();
  ASSERT_TRUE(thumbnail && thumbnail->texture);
  EXPECT_EQ(thumbnail->texture->Width(), art::kMapThumbnailWidth);
  EXPECT_EQ(art::MapThumbnail(5), thumbnail);
  EXPECT_EQ(art::HomeBackdrop(), backdrop);
  EXPECT_NE(art::LevelMarker(), nullptr);
  EXPECT_NE(art::LoadingBarFill(), nullptr);
}

TEST(ScreensArtTest, EveryPictureLoadsFromItsOwnFileAtItsOwnSize) {
  for (const PictureCase& c : Pictures()) {
    SCOPED_TRACE(c.name);
    bool ok = false;
    Texture::Load(Texture::AssetPath(c.file), &ok);
    EXPECT_TRUE(ok) << "no real picture at " << c.file;

    const std::shared_ptr<Sprite> sprite = c.get();
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->texture->Width(), c.width);
    EXPECT_EQ(sprite->texture->Height(), c.height);
    EXPECT_EQ(sprite->rect.width, c.width);
    EXPECT_EQ(sprite->rect.height, c.height);
    EXPECT_GT(OpaquePixels(*sprite->texture), c.width * c.height / 20) << "a picture that shows next to nothing";
    if (c.clearX < 0) {
      EXPECT_EQ(OpaquePixels(*sprite->texture), c.width * c.height) << "a backdrop covers the whole screen";
    } else {
      EXPECT_LT(sprite->texture->GetPixel(c.clearX, c.clearY).a, 0.05f);
    }
    EXPECT_EQ(c.get(), sprite) << "each picture is made once and shared";
  }
}

// Mean colour of a picture, to tell pictures apart.
Color MeanColour(const Texture& texture) {
  double r = 0, g = 0, b = 0;
  const auto& bytes = texture.Bytes();
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    r += bytes[i];
    g += bytes[i + 1];
    b += bytes[i + 2];
  }
  const double n = static_cast<double>(bytes.size() / 4) * 255.0;
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1.0f};
}

float Distance(const Color& a, const Color& b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

TEST(ScreensArtTest, SixMapThumbnailsAreOpaqueAndDifferent) {
  std::vector<Color> means;
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    const std::shared_ptr<Sprite> thumbnail = art::MapThumbnail(index);
    ASSERT_TRUE(thumbnail && thumbnail->texture);
    EXPECT_EQ(thumbnail->texture->Width(), art::kMapThumbnailWidth);
    EXPECT_EQ(thumbnail->texture->Height(), art::kMapThumbnailHeight);
    EXPECT_EQ(OpaquePixels(*thumbnail->texture), 320 * 180) << "the sky and the ground cover the whole view";
    EXPECT_EQ(art::MapThumbnail(index), thumbnail);
    means.push_back(MeanColour(*thumbnail->texture));
  }
  for (std::size_t a = 0; a < means.size(); ++a) {
    for (std::size_t b = a + 1; b < means.size(); ++b) {
      EXPECT_GT(Distance(means[a], means[b]), 0.04f) << "maps " << a << " and " << b << " look alike";
    }
  }
}

TEST(ScreensArtTest, NoThumbnailOutsideTheSixMaps) {
  for (int index : {-1, 6, 7, 1000}) EXPECT_EQ(art::MapThumbnail(index), nullptr) << index;
}

// The bottom of a thumbnail is the map's ground strip, the right way up: its colour there
// matches the strip's own picture at the same world point (x = 0, y = -3.9).
TEST(ScreensArtTest, ThumbnailShowsTheGroundStripAtTheBottom) {
  for (std::size_t index = 0; index < game::MapTunings().size(); ++index) {
    SCOPED_TRACE(index);
    const game::MapLayer& ground = game::MapTunings()[index].layers.back();
    auto strip = Texture::Load(Texture::AssetPath(ground.sprite));
    const float worldX = 0.0f, worldY = -3.9f;
    const int u = static_cast<int>((worldX - ground.left) / ground.width * static_cast<float>(strip->Width()));
    const int v = static_cast<int>((worldY - ground.bottom) / ground.height * static_cast<float>(strip->Height()));
    const Color expected = strip->GetPixel(u, v);
    const Color shown = art::MapThumbnail(static_cast<int>(index))->texture->GetPixel(160, 0);
    EXPECT_LT(Distance(expected, shown), 0.15f);
  }
}

// One runtime whose interface shows `picture` over the whole of an off-screen renderer of
// its own, as a window of the game would.
class PictureScreen {
 public:
  static constexpr int kWidth = 160, kHeight = 90;

  explicit PictureScreen(std::shared_ptr<Sprite> picture) {
    runtime_.SetScreenSize(kWidth, kHeight);
    ui_ = &runtime_.AddService<platform::UiService>(runtime_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    platform::Object* root = platform::CreateUiObject(runtime_, "Canvas", nullptr);
    root->Add<platform::Canvas>()->referenceResolution = {kWidth, kHeight};
    platform::Object* image = platform::CreateUiObject(runtime_, "Picture", root);
    image->Get<platform::RectTransform>()->Stretch();
    image->Add<platform::Image>()->sprite = std::move(picture);
  }
  ~PictureScreen() {
    ui_->ReleaseGpu();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  PictureScreen(const PictureScreen&) = delete;
  PictureScreen& operator=(const PictureScreen&) = delete;

  [[nodiscard]] bool Ready() const { return renderer_ != nullptr; }

  // Draws one frame and returns the colour at the middle of the screen.
  Color DrawAndReadMiddle() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!textures_) textures_ = std::make_unique<platform::GpuTextures>(renderer_);
    platform::DrawContext context{renderer_, kWidth, kHeight, textures_.get()};
    ui_->Draw(context);
    SDL_RenderPresent(renderer_);
    const auto* pixel = static_cast<const Uint8*>(surface_->pixels) + (kHeight / 2) * surface_->pitch + (kWidth / 2) * 4;
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
  }

 private:
  platform::Runtime runtime_;
  platform::UiService* ui_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::GpuTextures> textures_;
};

// The pictures live for the whole run while runtimes and their windows come and go: a
// thumbnail uploaded by a first screen, which is then closed, still draws on a second one.
TEST(ScreensArtTest, APictureMadeOnceDrawsInEveryLaterRuntime) {
  const std::shared_ptr<Sprite> thumbnail = art::MapThumbnail(1);
  ASSERT_TRUE(thumbnail);
  const Color middle = thumbnail->texture->GetPixel(160, 90);
  for (int screen = 0; screen < 3; ++screen) {
    SCOPED_TRACE(screen);
    PictureScreen window(art::MapThumbnail(1));
    ASSERT_TRUE(window.Ready());
    const int uploads = thumbnail->texture->UploadCount();
    EXPECT_LT(Distance(window.DrawAndReadMiddle(), middle), 0.1f);
    EXPECT_EQ(thumbnail->texture->UploadCount(), uploads + 1) << "each new window uploads its own copy once";
    EXPECT_LT(Distance(window.DrawAndReadMiddle(), middle), 0.1f);
    EXPECT_EQ(thumbnail->texture->UploadCount(), uploads + 1);
  }
}

}  // namespace
