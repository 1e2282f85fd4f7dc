// Textures: pixels by coordinates from the bottom, safe edges, copies per renderer, and one
// upload per applied change.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "render_canvas.h"
#include "support/runtime_fixture.h"

using platform::Color;
using platform::Texture;

namespace {

// The channels all differ, so a swapped byte order would show up in the byte checks.
const Color kRed = Color::FromBytes(200, 10, 20, 255);
// All four bytes are zero. Both a pixel nobody has written and a read outside the picture are
// expected to equal this value.
const Color kHole = Color::FromBytes(0, 0, 0, 0);

TEST(RenderTexture, PixelsRoundTripWithYFromTheBottom) {
  Texture texture(4, 3);
  texture.SetPixel(1, 0, kRed);  // bottom row
  EXPECT_EQ(texture.GetPixel(1, 0), kRed);
  // Row 0 from the bottom is the last row of the bytes (top row first).
  const auto& bytes = texture.Bytes();
  // Byte offset of the last stored row: row 2, times 4 pixels, times 4 bytes, is 32. Pixel x = 1
  // starts 4 bytes later, so byte 36 holds its red and byte 37 its green.
  const std::size_t bottomRowStart = 2 * 4 * 4;
  EXPECT_EQ(bytes[bottomRowStart + 4], 200);
  EXPECT_EQ(bytes[bottomRowStart + 5], 10);
  EXPECT_EQ(texture.GetPixel(1, 2), kHole) << "the top row is untouched";
}

TEST(RenderTexture, OutOfRangeWritesAreIgnoredAndReadTransparent) {
  Texture texture(3, 3);
  // Taken as a copy and not a reference. A reference would follow the texture, and the final
  // comparison would then hold whatever the writes did.
  const std::vector<std::uint8_t> before = texture.Bytes();
  const struct {
    // One step past each edge, then far outside. With only an offset calculation, (-1, 0) would
    // give byte 24 - 4 = 20, which belongs to pixel (2, 1), so a column has to be checked by
    // itself and not just the final offset.
    int x, y;
  } outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {-100, 50}, {1000, 1000}};
  for (const auto& p : outside) {
    texture.SetPixel(p.x, p.y, kRed);
    EXPECT_EQ(texture.GetPixel(p.x, p.y), kHole) << p.x << "," << p.y;
  }
  EXPECT_EQ(texture.Bytes(), before);
  EXPECT_EQ(texture.Bytes().size(), 3u * 3u * 4u);
}

TEST(RenderTexture, MissingFileGivesMagentaPlaceholder) {
  // Starts as true so that the check below passes only if Load itself reports the failure.
  bool ok = true;
  auto texture = Texture::Load("/nonexistent/picture.xpm", &ok);
  EXPECT_FALSE(ok);
  // A failed load still has to hand back a texture. The assertion ends the test here, before the
  // pointer is used.
  ASSERT_TRUE(texture);
  EXPECT_GT(texture->Width(), 0);
  EXPECT_EQ(texture->GetPixel(0, 0), Color::FromBytes(255, 0, 255));
}

TEST(RenderTexture, XpmSheetLoadsWithTransparentNoneAndRowsFromTheBottom) {
  bool ok = false;
  auto card = Texture::Load(Texture::AssetPath("sprites/test_card.xpm"), &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(card->Width(), 16);
  ASSERT_EQ(card->Height(), 16);
  EXPECT_EQ(card->GetPixel(0, 0).a, 0.0f) << "\"None\" corners are transparent";
  EXPECT_EQ(card->GetPixel(8, 8), Color::FromBytes(0x3C, 0xB4, 0xE6));
  // y = 12 from the bottom is row 16 - 1 - 12 = 3 from the top. Reading (3, 3) as well catches a
  // vertical flip, since the flip would exchange exactly these two pixels.
  EXPECT_EQ(card->GetPixel(3, 12), Color::FromBytes(0xF0, 0xC0, 0x30)) << "the mark is near the top";
  EXPECT_EQ(card->GetPixel(3, 3), Color::FromBytes(0x3C, 0xB4, 0xE6));
}

// Larger pictures are SVG: they load at the size the file gives, with their colours.
TEST(RenderTexture, SvgPictureLoadsAtItsOwnSize) {
  testing_support::TempDir dir;
  const auto path = dir.Path() / "flag.svg";
  {
    // The stream lives in its own block, so it is flushed and closed before Load opens the file.
    std::ofstream out(path);
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        << R"(<rect x="0" y="0" width="20" height="20" fill="#30c040"/>)"
        << R"(<rect x="20" y="0" width="20" height="20" fill="#d03030"/></svg>)";
  }
  bool ok = false;
  auto flag = Texture::Load(path.string(), &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(flag->Width(), 40);
  ASSERT_EQ(flag->Height(), 20);
  // Both sample points lie well inside their rectangle, away from the seam at x = 20 where
  // smoothing could mix the two colours.
  EXPECT_EQ(flag->GetPixel(5, 10), Color::FromBytes(0x30, 0xc0, 0x40));
  EXPECT_EQ(flag->GetPixel(35, 10), Color::FromBytes(0xd0, 0x30, 0x30));
}

class RenderTextureScene : public testing_support::RuntimeTest {
 protected:
  RenderTextureScene() : render_(platform::RenderService::Of(rt())) {
    platform::Object* cam = rt().CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    // This is half the view's height, so the camera shows 2 world units from top to bottom.
    cam->Add<platform::Camera>()->orthographicSize = 1.0f;
    sheet_ = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) sheet_->SetPixel(x, y, Color::FromBytes(0, 0, 255));
    }
  }
  // Each call makes a new object with its own renderer, but every sprite points at the same
  // sheet_, which is the sharing the copy tests rely on.
  platform::SpriteRenderer* AddRenderer(const char* name) {
    return rt().CreateObject(name)->Add<platform::SpriteRenderer>(platform::Sprite::Whole(sheet_));
  }
  platform::RenderService& render_;
  std::shared_ptr<Texture> sheet_;
};

TEST_F(RenderTextureScene, TwoRenderersOfOneSheetArePaintedIndependently) {
  auto* a = AddRenderer("A");
  auto* b = AddRenderer("B");
  auto copyA = a->MakeWritableCopy();
  auto copyB = b->MakeWritableCopy();
  ASSERT_TRUE(copyA && copyB);
  EXPECT_NE(copyA, copyB);
  copyA->SetPixel(2, 2, kRed);
  copyA->Apply();
  // Reads through the renderer's sprite and not through copyA, which proves that MakeWritableCopy
  // also made the sprite use the copy.
  EXPECT_EQ(a->sprite->texture->GetPixel(2, 2), kRed);
  EXPECT_EQ(b->sprite->texture->GetPixel(2, 2), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(sheet_->GetPixel(2, 2), Color::FromBytes(0, 0, 255)) << "the shared sheet stays clean";
  // The copy keeps the sprite's rect, pivot and scale.
  EXPECT_EQ(a->sprite->rect.width, 8);
  // At 100 pixels per unit the 8 pixel sprite is 0.08 units wide. Losing this value in the copy
  // would change its size on screen.
  EXPECT_EQ(a->sprite->pixelsPerUnit, 100.0f);
  EXPECT_EQ(a->sprite->pivot, platform::Vec2(0.5f, 0.5f));
}

TEST_F(RenderTextureScene, ApplyUploadsOncePerChange) {
  auto* renderer = AddRenderer("Painted");
  auto copy = renderer->MakeWritableCopy();
  render_testing::Canvas canvas(64, 64);
  canvas.Draw(render_);
  EXPECT_EQ(copy->UploadCount(), 1) << "first draw uploads";
  canvas.Draw(render_);
  EXPECT_EQ(copy->UploadCount(), 1) << "unchanged pixels are not uploaded again";
  // These writes change only the pixels in memory. The next draw must still find nothing to
  // upload, because Apply is what marks the change for upload.
  for (int x = 0; x < 8; ++x) copy->SetPixel(x, 0, kRed);
  canvas.Draw(render_);
  EXPECT_EQ(copy->UploadCount(), 1) << "SetPixel alone does not upload";
  copy->Apply();
  canvas.Draw(render_);
  // The second draw shows that the upload used up the pending change; otherwise the count would
  // reach 3.
  canvas.Draw(render_);
  EXPECT_EQ(copy->UploadCount(), 2) << "many pixels, one Apply, one upload";
}

TEST_F(RenderTextureScene, PaintedPixelShowsOnScreen) {
  auto* renderer = AddRenderer("Painted");
  // 8 / 100 * 25 = 2 units, so on a square canvas the sprite covers the whole view.
  renderer->GetTransform().SetLocalScale({25, 25, 1});  // 8 px sprite = 2 units = the view's height
  auto copy = renderer->MakeWritableCopy();
  copy->SetPixel(0, 0, kRed);  // bottom-left texel
  copy->Apply();
  render_testing::Canvas canvas(64, 64);
  canvas.Draw(render_);
  // Each of the 8 texels covers 64 / 8 = 8 canvas pixels. Canvas rows count from the top, so texel
  // (0, 0) fills x 0 to 7 and y 56 to 63, and (3, 60) lies inside it.
  EXPECT_EQ(canvas.Pixel(3, 60), kRed.ToRGBA8()) << "bottom-left of the screen";
  EXPECT_EQ(canvas.Pixel(3, 3), 0x0000FFFFu) << "top-left stays blue";
}

}  // namespace
