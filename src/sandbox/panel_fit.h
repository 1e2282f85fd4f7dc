// PanelFit: lays the gameplay panel out for the canvas it is on, whatever the screen's
// shape (4:3 to 21:9, and squarer). The screen fit picks the canvas scale by the screen's
// shape class, which leaves a canvas from about 1400 to 2500 units wide; the panel follows:
//   - the catalogue spans the canvas's width less a margin, its pages show as many item
//     buttons as fit and scroll through the rest;
//   - the category tabs share the tab row left of the catalogue toggle, narrower (with a
//     smaller caption) where six full tabs do not fit;
//   - the bottom row (Reset and Settings at the left, the side counts with their Clear
//     buttons in the middle, Battle at the right) shrinks as a whole where it would
//     overlap, each group about its own corner;
//   - the side-full notices stand over their halves and stay inside the canvas.
// It lays out again whenever the canvas size changes, so a resized window fits as well.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "screens/panel_art.h"

namespace game {

// The panel's measures in canvas units of the 1920 x 1080 layout.
struct PanelMetrics {
  float margin = 20.0f;
  int radius = 18;
  // Catalogue: tabs along its top edge, one scrolling row of item buttons under them.
  float catalogueTop = 16.0f;
  float catalogueHeight = 290.0f;
  platform::Vec2 tabSize{230.0f, 64.0f};  // at its widest
  float tabGap = 10.0f;
  platform::Vec2 itemSize{150.0f, 180.0f};
  float itemGap = 12.0f;
  float pictureSize = 104.0f;
  platform::Vec2 toggleSize{210.0f, 64.0f};
  // Bottom row.
  float rowHeight = 84.0f;
  platform::Vec2 toolSize{180.0f, 84.0f};
  platform::Vec2 countSize{190.0f, 84.0f};
  platform::Vec2 coinSize{300.0f, 64.0f};
  platform::Vec2 battleSize{330.0f, 124.0f};
  platform::Vec2 winSize{920.0f, 240.0f};
  platform::Vec2 noticeSize{640.0f, 110.0f};
  int tabFont = 28;

  // Width of the left group (Reset and Settings side by side).
  [[nodiscard]] float ToolsWidth() const { return 2 * toolSize.x + margin / 2; }
  // Width of the middle group (Clear, the two counts, Clear).
  [[nodiscard]] float CountsWidth() const { return 2 * (countSize.x + margin / 4) + 2 * (margin * 0.75f + toolSize.x); }
};

// The largest font size, up to `largest`, at which `text` fits on one line `width` canvas
// units wide (the label font's advance averages a little over half its size).
[[nodiscard]] int FittingFontSize(const std::string& text, float width, int largest);

class PanelFit : public platform::Component {
 public:
  // A rounded element whose picture is drawn again at its new size.
  struct Rounded {
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::Image> fill;
    int radius = 0;
  };
  struct Tab {
    Rounded face;
    platform::Ref<platform::Text> caption;
    std::string text;
    platform::Ref<platform::RectTransform> marker;  // the selection bar along its bottom
    Rounded cover;                                  // the lock cover (lockable tabs), may be empty
  };
  struct Page {
    platform::Ref<platform::RectTransform> view;  // the page's viewport
    platform::Ref<platform::RectTransform> row;   // its scrolling row of item buttons
    platform::Ref<platform::ScrollList> scroll;
    float itemsWidth = 0.0f;  // the row's buttons side by side
  };

  PanelMetrics metrics;
  Rounded catalogue;
  std::vector<Tab> tabs;
  std::vector<Page> pages;
  platform::Ref<platform::RectTransform> tools;   // Reset, Settings (and the coins over them)
  platform::Ref<platform::RectTransform> counts;  // the counts and their Clear buttons
  platform::Ref<platform::RectTransform> battle;  // Battle
  Rounded noticeLeft, noticeRight, noticeMiddle;  // side full, side full, not enough coins

  void Start() override { Fit(); }
  void Update() override { Fit(); }

  // Lays the panel out for the canvas when its size differs from the last layout.
  void Fit();
  // Lays the panel out for a canvas of `size` canvas units.
  void LayOut(platform::Vec2 size);
  // The bottom row's scale for a canvas `width` units wide (1 when everything fits).
  [[nodiscard]] float RowScale(float width) const;

 private:
  void Resize(Rounded& element, platform::Vec2 size);

  PanelArt art_;
  platform::Vec2 laidOutFor_{0.0f, 0.0f};
};

}  // namespace game
