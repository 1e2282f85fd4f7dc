#include "screens/loading_panels.h"

#include <cassert>
#include <string>

#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/loading_home.h"
#include "screens/loading_mana.h"
#include "screens/screen_widgets.h"
#include "screens/screens_art.h"

namespace game {

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace screens_ui;

// The look of both panels (canvas units of the 1920 x 1080 layout).
struct Look {
  Color dim = Color::FromBytes(8, 10, 20, 150);        // over the backdrop, so the bar reads
  Color caption = Color::FromBytes(236, 240, 250);
  Vec2 titleSize{840.0f, 252.0f};
  float titleTop = 150.0f;        // from the top edge
  Vec2 barSize{1000.0f, 72.0f};
  float barY = -200.0f;           // from the centre
  float captionGap = 70.0f;       // caption centre above the bar's centre
  int captionFont = 44;
  float spinnerSize = 96.0f;
  float spinnerGap = 40.0f;       // between the bar's right end and the spinner
};

// A load time that is not positive is a scene mistake: refused in a debug build, and in a
// player's build replaced by `fallback` with a log line, so the bar still completes.
float CheckedLoadTime(float timeLoad, float fallback, const char* panel) {
  assert(timeLoad > 0.0f && "a loading bar needs a positive load time");
  if (timeLoad > 0.0f) return timeLoad;
  platform::Log().error("{}: load time {} is not positive; using {}", panel, timeLoad, fallback);
  return fallback;
}

struct Bar {
  Object* panel;
  Object* frame;
  platform::Image* fill;
};

// The panel, hidden: the backdrop, dimmed, the title, the caption and the bar (empty).
Bar BuildPanel(platform::Runtime& rt, Object* canvas, const char* name, const std::string& caption,
               std::shared_ptr<platform::Sprite> backdrop, const Look& look) {
  Object* panel = FullElement(rt, name, canvas);
  Picture(panel, std::move(backdrop), Color{1, 1, 1, 1}, /*catchesPointer=*/true);
  Picture(FullElement(rt, "Dim", panel), nullptr, look.dim);
  Object* title = Element(rt, "Title", panel, {0.5f, 1.0f}, {0.0f, -look.titleTop}, look.titleSize);
  Picture(title, screens_art::GameTitle());
  Object* label = Element(rt, "Caption", panel, {0.5f, 0.5f}, {0.0f, look.barY + look.captionGap},
                          {look.barSize.x, 64.0f});
  Label(rt, label, caption, look.captionFont, look.caption);
  Object* frame = Element(rt, "BarFrame", panel, {0.5f, 0.5f}, {0.0f, look.barY}, look.barSize);
  Picture(frame, screens_art::LoadingBarFrame());
  Object* fillObject = FullElement(rt, "BarFill", frame);
  platform::Image* fill = Picture(fillObject, screens_art::LoadingBarFill());
  fill->fillMethod = platform::FillMethod::Horizontal;
  fill->fillOrigin = platform::FillOrigin::Left;
  fill->SetFillAmount(0.0f);
  panel->SetActive(false);
  return {panel, frame, fill};
}

}  // namespace

Object* CreateGameLoadingPanel(platform::Runtime& rt, Object* canvas, float timeLoad) {
  const Look look;
  const Bar bar = BuildPanel(rt, canvas, kGameLoadingPanelName, "Entering the arena...", screens_art::HomeBackdrop(),
                             look);
  auto* loading = bar.panel->Add<LoadingMana>();
  loading->imgFill = bar.fill;
  loading->timeLoad = CheckedLoadTime(timeLoad, kGameLoadTime, kGameLoadingPanelName);
  return bar.panel;
}

Object* CreateHomeLoadingPanel(platform::Runtime& rt, Object* canvas, float timeLoad) {
  const Look look;
  const Bar bar = BuildPanel(rt, canvas, kHomeLoadingPanelName, "Back to the home screen...",
                             screens_art::SplashPicture(), look);
  const float spinnerX = look.barSize.x / 2 + look.spinnerGap + look.spinnerSize / 2;
  Object* spinner = Element(rt, "Spinner", bar.panel, {0.5f, 0.5f}, {spinnerX, look.barY},
                            {look.spinnerSize, look.spinnerSize});
  platform::Image* spinnerImage = Picture(spinner, screens_art::Spinner());
  auto* loading = bar.panel->Add<LoadingHome>();
  loading->imgFill = bar.fill;
  loading->load = spinnerImage;
  loading->timeLoad = CheckedLoadTime(timeLoad, kHomeLoadTime, kHomeLoadingPanelName);
  return bar.panel;
}

}  // namespace game
