/*
 * Builds two waiting screens for the ad service. Both come from one helper, which lays out a dim,
 * a panel, two spinners and a caption and leaves the tree inactive. BuildAdOverlays makes the
 * canvas first, then each overlay under it, and stores the roots and the close button in the
 * AdsManager's fields; nothing here shows an overlay or reacts to a press.
 */
#include "screens/ad_overlays.h"

#include <cstdint>
#include <string>

#include "ads/ads_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/panel_art.h"
#include "screens/rotation_load.h"
#include "screens/screen_widgets.h"
#include "screens/screens_art.h"

namespace game {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace screens_ui;

// The overlays' look (canvas units of the 1920 x 1080 layout).
struct OverlayLook {
  Color dim = Color::FromBytes(6, 8, 18, 190);        // over the whole screen; it takes the presses
  Color panel = Color::FromBytes(24, 30, 52, 240);
  Color caption = Color::FromBytes(236, 240, 250);
  Color closeFill = Color::FromBytes(206, 64, 64);
  Vec2 panelSize{720.0f, 400.0f};
  int radius = 28;
  Vec2 spinnerSize{150.0f, 150.0f};
  float spinnerY = 40.0f;        // spinner centre above the panel's centre
  float innerScale = 0.6f;       // the second, inner spinner's size of the outer one
  float captionY = -120.0f;      // caption centre below the panel's centre
  Vec2 captionSize{680.0f, 64.0f};
  int captionFont = 44;
  Vec2 closeSize{84.0f, 84.0f};
  float closeInset = 22.0f;      // from the panel's upper-right corner
  int closeFont = 44;
  std::int32_t spinnerSpeed = 300;  // degrees per second, clockwise
};

// A hidden full-screen overlay: the dim, a panel, two turning spinners and a caption.
Object* WaitOverlay(platform::Runtime& rt, PanelArt& art, Object* canvas, const std::string& name,
                    const std::string& caption, const OverlayLook& look, Object*& panelOut) {
  Object* overlay = FullElement(rt, name, canvas);
  Picture(overlay, nullptr, look.dim, /*catchesPointer=*/true);
  Object* panel = Element(rt, "Panel", overlay, {0.5f, 0.5f}, {0, 0}, look.panelSize);
  RoundFill(panel, art, look.panel, look.radius);
  // One RotationLoad on the panel drives both spinner images, which are assigned to it below as
  // they are made.
  auto* turning = panel->Add<RotationLoad>();
  turning->speed = look.spinnerSpeed;
  Object* outer = Element(rt, "Spinner", panel, {0.5f, 0.5f}, {0.0f, look.spinnerY}, look.spinnerSize);
  turning->load = Picture(outer, screens_art::Spinner());
  // Shares the outer spinner's centre, so one turns inside the other; 150 x 0.6 makes it 90 units
  // across.
  Object* inner = Element(rt, "SpinnerInner", panel, {0.5f, 0.5f}, {0.0f, look.spinnerY},
                          look.spinnerSize * look.innerScale);
  turning->load2 = Picture(inner, screens_art::Spinner(), Color::FromBytes(255, 204, 64));
  Label(rt, Element(rt, "Caption", panel, {0.5f, 0.5f}, {0.0f, look.captionY}, look.captionSize), caption,
        look.captionFont, look.caption);
  // Switching off the root covers everything built under it, so one SetActive on the returned
  // object shows or hides the overlay.
  overlay->SetActive(false);
  // The caller gets the panel too, so it can place extras such as the close button relative to it.
  panelOut = panel;
  return overlay;
}

}  // namespace

void BuildAdOverlays(platform::Runtime& rt, AdsManager& ads) {
  const OverlayLook look;
  PanelArt art;
  Object* canvasObject = platform::CreateUiObject(rt, "CanvasAds", &ads.Owner());
  auto* canvas = canvasObject->Add<platform::Canvas>();
  canvas->referenceResolution = kReference;
  canvas->SetMatchWidthOrHeight(kMatch);
  canvas->sortOrder = kAdOverlaySortOrder;

  Object* videoPanel = nullptr;
  ads._loadingAds = WaitOverlay(rt, art, canvasObject, "LoadingAds", "Loading video...", look, videoPanel);
  // The button's centre, measured from the panel's centre: half the panel, less the inset, less
  // half the button. Here that is (360 - 22 - 42, 200 - 22 - 42) = (296, 136).
  const Vec2 closeAt{look.panelSize.x / 2 - look.closeInset - look.closeSize.x / 2,
                     look.panelSize.y / 2 - look.closeInset - look.closeSize.y / 2};
  // A corner radius of half the side, 42 of 84, rounds the square into a circle.
  ads.btn_X_ads = RoundedButton(rt, art, "BtnXAds", videoPanel, {0.5f, 0.5f}, closeAt, look.closeSize, look.closeFill,
                                "\u2715", look.closeFont, static_cast<int>(look.closeSize.x / 2));

  Object* resumePanel = nullptr;
  ads.loadAd_ResumeApp = WaitOverlay(rt, art, canvasObject, "LoadAdResumeApp", "Loading ad...", look, resumePanel);
}

}  // namespace game
