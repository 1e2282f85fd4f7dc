#include "sandbox/panel_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace game {

using platform::Vec2;

int FittingFontSize(const std::string& text, float width, int largest) {
  constexpr float kAdvancePerSize = 0.56f;
  constexpr int kSmallest = 14;
  int letters = 0;
  for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  if (letters == 0) return largest;
  const int fits = static_cast<int>(width / (kAdvancePerSize * static_cast<float>(letters)));
  return std::clamp(fits, kSmallest, largest);
}

void PanelFit::Fit() {
  const auto* rect = Owner().Get<platform::RectTransform>();
  const platform::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const Vec2 size = canvas->Size();
  if (size.x <= 0.0f || size.y <= 0.0f || size == laidOutFor_) return;
  laidOutFor_ = size;
  LayOut(size);
}

void PanelFit::Resize(Rounded& element, Vec2 size) {
  platform::RectTransform* rect = element.rect.Get();
  if (!rect) return;
  const bool changed = rect->sizeDelta != size;
  rect->sizeDelta = size;
  platform::Image* fill = element.fill.Get();
  if (!fill || !changed) return;
  // A rounded picture stretched to another size bends its corners: draw it anew.
  fill->sprite = art_.Rounded(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                              element.radius);
}

float PanelFit::RowScale(float width) const {
  const PanelMetrics& m = metrics;
  // The middle group is centred; the wider corner group bounds it.
  const float corner = std::max(m.ToolsWidth(), m.battleSize.x);
  const float room = width / 2 - m.margin - m.margin;
  const float needed = corner + m.CountsWidth() / 2;
  return std::clamp(room / needed, 0.1f, 1.0f);
}

void PanelFit::LayOut(Vec2 size) {
  const PanelMetrics& m = metrics;
  // The catalogue across the canvas.
  const float catalogueWidth = std::max(size.x - 2 * m.margin, 4 * m.toggleSize.x);
  Resize(catalogue, {catalogueWidth, m.catalogueHeight});

  // The tabs share the row left of the toggle (which sits at the catalogue's right end).
  const float tabRoom = catalogueWidth - 3 * m.margin - m.toggleSize.x;
  const float count = static_cast<float>(std::max<std::size_t>(tabs.size(), 1));
  const float tabWidth = std::clamp((tabRoom - (count - 1) * m.tabGap) / count, m.tabSize.x / 3, m.tabSize.x);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    Tab& tab = tabs[i];
    Resize(tab.face, {tabWidth, m.tabSize.y});
    if (platform::RectTransform* rect = tab.face.rect.Get()) {
      rect->anchoredPosition.x = m.margin + static_cast<float>(i) * (tabWidth + m.tabGap);
    }
    if (platform::Text* caption = tab.caption.Get()) caption->fontSize = FittingFontSize(tab.text, tabWidth - 40, m.tabFont);
    if (platform::RectTransform* marker = tab.marker.Get()) marker->sizeDelta.x = tabWidth - 40;
    Resize(tab.cover, {tabWidth, m.tabSize.y});
  }

  // The pages as wide as the catalogue allows; each row scrolls through what does not fit.
  const float viewWidth = catalogueWidth - 2 * m.margin;
  for (Page& page : pages) {
    if (platform::RectTransform* view = page.view.Get()) view->sizeDelta.x = viewWidth;
    if (platform::RectTransform* row = page.row.Get()) row->sizeDelta.x = std::max(viewWidth, page.itemsWidth);
    if (platform::ScrollList* scroll = page.scroll.Get()) scroll->SetOffset(scroll->Offset());  // back in range
  }

  // The bottom row, each group shrunk about its own corner where the row would overlap.
  const float rowScale = RowScale(size.x);
  for (const platform::Ref<platform::RectTransform>* group : {&tools, &counts, &battle}) {
    if (platform::RectTransform* rect = group->Get()) rect->Owner().GetTransform().SetLocalScale({rowScale, rowScale, 1});
  }

  // The side-full notices over their halves, inside the canvas.
  const float noticeWidth = std::min(m.noticeSize.x, size.x / 2 - 2 * m.margin);
  Resize(noticeLeft, {noticeWidth, m.noticeSize.y});
  Resize(noticeRight, {noticeWidth, m.noticeSize.y});
  Resize(noticeMiddle, {std::min(m.noticeSize.x, size.x - 2 * m.margin), m.noticeSize.y});
  const float halfCentre = std::min(size.x / 4, m.noticeSize.x * 0.75f);
  if (platform::RectTransform* rect = noticeLeft.rect.Get()) rect->anchoredPosition.x = -halfCentre;
  if (platform::RectTransform* rect = noticeRight.rect.Get()) rect->anchoredPosition.x = halfCentre;
}

}  // namespace game
