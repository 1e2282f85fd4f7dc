// AdCard: the full-screen card a shown stand-in ad puts over everything: "SIMULATED AD",
// the ad's format, a countdown and a close button. The close button is there from the start
// for a rewarded ad (a close before the countdown ends pays nothing) and appears when the
// countdown ends for the others. The countdown runs in real seconds.
//
// Layout is in screen pixels with a lower-left origin (the pointer's frame); drawing scales
// it to the renderer's output.
#pragma once

#include <map>
#include <string>

#include "platform/math.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct DrawContext;

// A screen rectangle: lower-left corner and size, pixels.
struct ScreenBox {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  [[nodiscard]] bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
};

class AdCard {
 public:
  // title: the format as the card names it ("Interstitial"); runSeconds: the countdown.
  AdCard(std::string title, float runSeconds, bool closeFromStart);
  AdCard(const AdCard&) = delete;
  AdCard& operator=(const AdCard&) = delete;
  ~AdCard();

  // Lowers the countdown by `seconds` of real time.
  void Advance(float seconds);
  [[nodiscard]] float SecondsLeft() const { return secondsLeft_; }
  [[nodiscard]] bool CountdownEnded() const { return secondsLeft_ <= 0.0f; }
  [[nodiscard]] bool CloseShown() const { return closeFromStart_ || CountdownEnded(); }
  [[nodiscard]] const std::string& Title() const { return title_; }

  // Where the card's parts lie on a screen of width x height pixels.
  struct Layout {
    ScreenBox panel;  // the card itself; the rest of the screen is its dimmed backdrop
    ScreenBox close;  // the close button, in the panel's upper-right corner
  };
  [[nodiscard]] static Layout LayoutFor(int screenWidth, int screenHeight);

  // Draws the card over whatever is on screen; screen size in the layout's pixels.
  void Draw(DrawContext& context, int screenWidth, int screenHeight);
  // Closes the fonts it opened (before the window's renderer goes).
  void Release();

 private:
  TTF_Font* FontOfSize(int pixels);
  // Draws `text` centred on (x, y) of the renderer (y down), in `rgb`.
  void DrawCentredText(SDL_Renderer* renderer, const std::string& text, int pixels, float x, float y,
                       unsigned rgb);

  std::string title_;
  float secondsLeft_ = 0.0f;
  bool closeFromStart_ = false;
  std::map<int, TTF_Font*> fonts_;
  bool fontMissing_ = false;
};

}  // namespace platform
