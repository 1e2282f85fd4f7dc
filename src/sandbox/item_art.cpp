#include "sandbox/item_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "core/data_equids.h"
#include "core/item_pictures.h"
#include "screens/panel_art.h"

namespace game {

namespace {

using platform::Color;
using platform::Sprite;
using platform::Texture;

// A square canvas for an icon, painted with soft-edged shapes in one light colour.
class IconPainter {
 public:
  static constexpr int kSize = 96;
  IconPainter() : texture_(std::make_shared<Texture>(kSize, kSize)) {}

  // A disc centred at (x, y) (pixels, y up).
  void Disc(float x, float y, float radius) {
    Paint([=](float px, float py) { return radius - std::hypot(px - x, py - y) + 0.5f; });
  }
  // A thick segment from (x0, y0) to (x1, y1), `half` pixels either side.
  void Bar(float x0, float y0, float x1, float y1, float half) {
    Paint([=](float px, float py) {
      const float dx = x1 - x0, dy = y1 - y0;
      const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
      return half - std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) + 0.5f;
    });
  }
  // A rounded box between its corners.
  void Box(float x0, float y0, float x1, float y1, float radius) {
    Paint([=](float px, float py) {
      return RoundedCoverage(px - x0, py - y0, x1 - x0, y1 - y0, radius);
    });
  }
  // A pointed shield: a box whose lower half narrows to a tip.
  void Shield(float cx, float top, float halfWidth, float tip) {
    Paint([=](float px, float py) {
      const float mid = top - halfWidth;
      if (py > top || py < tip) return 0.0f;
      float reach = halfWidth;
      if (py < mid) reach = halfWidth * (py - tip) / (mid - tip);
      return reach - std::abs(px - cx) + 0.5f;
    });
  }

  std::shared_ptr<Sprite> Finish() {
    texture_->Apply();
    return Sprite::Whole(texture_);
  }

 private:
  template <typename Field>
  void Paint(Field inside) {
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float cover = std::clamp(inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
        if (cover <= 0.0f) continue;
        Color old = texture_->GetPixel(x, y);
        old.r = old.g = old.b = 1.0f;
        old.a = std::max(old.a, cover);
        texture_->SetPixel(x, y, old);
      }
    }
  }
  std::shared_ptr<Texture> texture_;
};

std::shared_ptr<Sprite> DrawIcon(ItemPage page) {
  IconPainter paint;
  switch (page) {
    case ItemPage::Fighters:  // a little figure
      paint.Disc(48, 72, 13);
      paint.Box(34, 30, 62, 58, 8);
      paint.Bar(40, 30, 36, 10, 5);
      paint.Bar(56, 30, 60, 10, 5);
      break;
    case ItemPage::Melee:  // a sword, point up and to the right
      paint.Bar(28, 28, 76, 76, 6);
      paint.Bar(20, 38, 38, 20, 5);
      paint.Bar(24, 24, 14, 14, 5);
      break;
    case ItemPage::Ranged:  // a pistol
      paint.Box(14, 54, 82, 72, 5);
      paint.Bar(26, 56, 18, 22, 8);
      paint.Box(40, 44, 50, 56, 3);
      break;
    case ItemPage::Armor:
    case ItemPage::Shields:  // a shield
      paint.Shield(48, 82, 30, 12);
      break;
    case ItemPage::Throwables:  // a round bomb with its fuse
      paint.Disc(44, 40, 26);
      paint.Bar(58, 62, 70, 78, 4);
      paint.Disc(74, 82, 6);
      break;
    case ItemPage::Machines:  // a gear
      for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = static_cast<float>(tooth) * 3.14159265f / 4.0f;
        paint.Bar(48, 48, 48 + 34 * std::cos(a), 48 + 34 * std::sin(a), 7);
      }
      paint.Disc(48, 48, 24);
      break;
    case ItemPage::Creatures:  // a paw
      paint.Disc(48, 34, 18);
      paint.Disc(24, 60, 9);
      paint.Disc(40, 74, 9);
      paint.Disc(58, 74, 9);
      paint.Disc(74, 60, 9);
      break;
  }
  return paint.Finish();
}

}  // namespace

std::shared_ptr<Sprite> CategoryIcon(ItemPage page) {
  static std::map<ItemPage, std::shared_ptr<Sprite>> icons;
  auto& cached = icons[page];
  if (!cached) cached = DrawIcon(page);
  return cached;
}

std::shared_ptr<Sprite> ItemButtonSprite(ItemId item) {
  const ItemRow& row = RowOf(item);
  static const DataEquids catalogue = DataEquids::Catalogue();
  const std::string templateName = (catalogue.data.*row.TemplateFor(Side::Left)).Name();
  const std::string path = ItemPictureOf(templateName);
  if (path.empty()) return nullptr;
  bool ok = false;
  auto texture = Texture::Load(Texture::AssetPath(path), &ok);
  if (!ok) return nullptr;
  if (const auto region = ItemPictureRegionOf(templateName)) return Sprite::Create(texture, *region);
  return Sprite::Whole(texture);
}

}  // namespace game
