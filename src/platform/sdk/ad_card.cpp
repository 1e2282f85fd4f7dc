/*
 * Paints a modal ad card through SDL and keeps its countdown. LayoutFor is the single source of
 * the card's geometry: Draw uses it for painting and AdsSdk for testing presses, so the two agree.
 * Draw turns the layout's lower-left boxes into the renderer's top-down pixels and paints back to
 * front. Texts go through a cache of fonts by pixel size, which lives from the first drawing until
 * Release. Drawing only reads the countdown; Advance is what moves it.
 */
#include "platform/sdk/ad_card.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/ui/ui_drawer.h"

namespace platform {
namespace {

// The card's look: sizes as parts of the screen's height, colours as 0xRRGGBB.
struct CardLook {
  float panelHeight = 0.78f;      // of the screen's height
  float panelAspect = 1.5f;       // width over height, held inside 92 % of the screen's width
  float bandHeight = 0.16f;       // the "SIMULATED AD" band, of the panel's height
  float closeSize = 0.11f;        // the close button's side, of the panel's height
  float closeMargin = 0.025f;     // its distance from the panel's corner
  float frame = 0.012f;           // the panel's outline
  unsigned backdrop = 0x080A14;   // drawn at kBackdropAlpha over the game
  unsigned panel = 0xFAF6EC;
  unsigned outline = 0x28304F;
  unsigned band = 0xFFC438;
  unsigned bandText = 0x28304F;
  unsigned title = 0x1E2440;
  unsigned badge = 0x2FA8A0;
  unsigned badgeRing = 0x1E6E6A;
  unsigned badgeText = 0xFFFFFF;
  unsigned countdown = 0x4A5272;
  unsigned closeFill = 0x28304F;
  unsigned closeText = 0xFFFFFF;
};
constexpr Uint8 kBackdropAlpha = 228;
const CardLook kLook;

Uint8 Red(unsigned rgb) { return static_cast<Uint8>((rgb >> 16) & 0xFF); }
Uint8 Green(unsigned rgb) { return static_cast<Uint8>((rgb >> 8) & 0xFF); }
Uint8 Blue(unsigned rgb) { return static_cast<Uint8>(rgb & 0xFF); }

void SetColour(SDL_Renderer* renderer, unsigned rgb, Uint8 alpha = 255) {
  SDL_SetRenderDrawColor(renderer, Red(rgb), Green(rgb), Blue(rgb), alpha);
}

// A layout box on the renderer (y down), scaled from screen pixels.
struct Scale {
  // Renderer pixels per screen pixel on each axis; Draw works them out anew on each call.
  float x = 1.0f, y = 1.0f;
  float screenHeight = 0.0f;
  [[nodiscard]] SDL_FRect Of(const ScreenBox& box) const {
    // Turns the box over: its top edge lies min.y + size.y above the bottom, so the rest of the
    // height is the distance from the top. On a 1000 high screen, a box at min.y 700 and 100 high
    // starts at 1000 - 700 - 100 = 200, before the factor y.
    return SDL_FRect{box.min.x * x, (screenHeight - box.min.y - box.size.y) * y, box.size.x * x, box.size.y * y};
  }
};

// Builds the disc from horizontal lines one pixel apart, each as long as the chord at that height.
// With radius 5, the row at dy = 3 reaches sqrt(25 - 9) = 4 to each side.
void FillDisc(SDL_Renderer* renderer, float cx, float cy, float radius) {
  for (float dy = -radius; dy <= radius; dy += 1.0f) {
    // The max keeps a rounding error at the rim from handing sqrt a negative number.
    const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
    SDL_RenderDrawLineF(renderer, cx - half, cy + dy, cx + half, cy + dy);
  }
}

std::string CountdownText(const AdCard& card, bool rewarded) {
  // Rounded up, so 0.2 s left still reads 1 and the text does not show 0 while time remains.
  const int seconds = static_cast<int>(std::ceil(card.SecondsLeft()));
  if (rewarded) return card.CountdownEnded() ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
  return card.CountdownEnded() ? "You may close this ad" : "Closes in " + std::to_string(seconds) + " s";
}

}  // namespace

// A negative run time counts as zero: the countdown is over at once and the close button shows.
AdCard::AdCard(std::string title, float runSeconds, bool closeFromStart)
    : title_(std::move(title)), secondsLeft_(std::max(0.0f, runSeconds)), closeFromStart_(closeFromStart) {}

AdCard::~AdCard() { Release(); }

// Negative steps are ignored and the result stops at zero, so the countdown cannot go back up.
void AdCard::Advance(float seconds) { secondsLeft_ = std::max(0.0f, secondsLeft_ - std::max(0.0f, seconds)); }

// The width follows the height until it meets the screen's limit; then the height shrinks too,
// though it may stay 1.2 times what the aspect asks. At 1920 x 1080 the panel is 1263.6 x 842.4.
// At 1080 x 1920 the width is cut to 993.6 and the height to 993.6 / 1.5 * 1.2 = 794.88.
AdCard::Layout AdCard::LayoutFor(int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  float panelH = h * kLook.panelHeight;
  float panelW = std::min(panelH * kLook.panelAspect, w * 0.92f);
  panelH = std::min(panelH, panelW / kLook.panelAspect * 1.2f);
  Layout layout;
  layout.panel.size = {panelW, panelH};
  layout.panel.min = {(w - panelW) / 2, (h - panelH) / 2};
  const float side = panelH * kLook.closeSize;
  const float margin = panelH * kLook.closeMargin;
  layout.close.size = {side, side};
  // With y pointing up, the panel's top edge is min.y + panelH, and the margin and the button's
  // side are taken off from there.
  layout.close.min = {layout.panel.min.x + panelW - margin - side, layout.panel.min.y + panelH - margin - side};
  return layout;
}

void AdCard::Draw(DrawContext& context, int screenWidth, int screenHeight) {
  SDL_Renderer* renderer = context.renderer;
  // The size test also guards the divisions by screen width and height just below.
  if (!renderer || screenWidth <= 0 || screenHeight <= 0) return;
  const Scale scale{static_cast<float>(context.pixelWidth) / static_cast<float>(screenWidth),
                    static_cast<float>(context.pixelHeight) / static_cast<float>(screenHeight),
                    static_cast<float>(screenHeight)};
  const Layout layout = LayoutFor(screenWidth, screenHeight);
  // The blend mode belongs to the renderer, not to the card, so it is saved here and put back at
  // the end for whatever draws next. Without blending the backdrop's alpha would have no effect.
  SDL_BlendMode oldBlend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &oldBlend);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  SetColour(renderer, kLook.backdrop, kBackdropAlpha);
  SDL_RenderFillRect(renderer, nullptr);

  const SDL_FRect panel = scale.Of(layout.panel);
  // At least two pixels, so the outline does not vanish on a small panel.
  const float frame = std::max(2.0f, panel.h * kLook.frame);
  SetColour(renderer, kLook.outline);
  SDL_RenderFillRectF(renderer, &panel);
  // The outline is what stays visible of the larger rectangle around this one.
  const SDL_FRect inner{panel.x + frame, panel.y + frame, panel.w - 2 * frame, panel.h - 2 * frame};
  SetColour(renderer, kLook.panel);
  SDL_RenderFillRectF(renderer, &inner);
  const SDL_FRect band{inner.x, inner.y, inner.w, panel.h * kLook.bandHeight};
  SetColour(renderer, kLook.band);
  SDL_RenderFillRectF(renderer, &band);

  // For a panel 842.4 pixels high the unit is 8.424, and the title's 11 units become 92 pixels
  // after the cast.
  const float unit = panel.h / 100.0f;  // type sizes in hundredths of the panel's height
  const float cx = panel.x + panel.w / 2;
  DrawCentredText(renderer, "SIMULATED AD", static_cast<int>(7 * unit), cx, band.y + band.h / 2, kLook.bandText);
  DrawCentredText(renderer, title_, static_cast<int>(11 * unit), cx, panel.y + panel.h * 0.32f, kLook.title);

  // The "advertised product": a badge with the two letters every ad wears.
  const float badgeY = panel.y + panel.h * 0.58f;
  const float radius = panel.h * 0.14f;
  SetColour(renderer, kLook.badgeRing);
  FillDisc(renderer, cx, badgeY, radius);
  SetColour(renderer, kLook.badge);
  FillDisc(renderer, cx, badgeY, radius * 0.86f);
  DrawCentredText(renderer, "AD", static_cast<int>(12 * unit), cx, badgeY, kLook.badgeText);

  // Only rewarded ads are built with closeFromStart, so the flag also picks the wording.
  const bool rewarded = closeFromStart_;
  DrawCentredText(renderer, CountdownText(*this, rewarded), static_cast<int>(6.5f * unit), cx,
                  panel.y + panel.h * 0.86f, kLook.countdown);

  if (CloseShown()) {
    const SDL_FRect close = scale.Of(layout.close);
    SetColour(renderer, kLook.closeFill);
    // The disc is only the look; the press test takes the whole square box, corners included.
    FillDisc(renderer, close.x + close.w / 2, close.y + close.h / 2, close.w / 2);
    DrawCentredText(renderer, "\u2715", static_cast<int>(close.h * 0.55f), close.x + close.w / 2,
                    close.y + close.h / 2, kLook.closeText);
  }
  SDL_SetRenderDrawBlendMode(renderer, oldBlend);
}

// Opens a font the first time a size is asked for and reuses it on later frames. A failure is
// remembered in fontMissing_, so the error is logged once and not on each frame; the card is then
// drawn without further text.
TTF_Font* AdCard::FontOfSize(int pixels) {
  if (fontMissing_) return nullptr;
  // Clamped before the lookup, so sizes 3 and 5 share the entry for 6.
  pixels = std::clamp(pixels, 6, 400);
  if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
  if ((!TTF_WasInit() && TTF_Init() != 0) || InterfaceFontPath().empty()) {
    Log().error("ads: no font for the ad card; its texts are not drawn");
    fontMissing_ = true;
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(InterfaceFontPath().c_str(), pixels);
  if (!font) {
    Log().error("ads: cannot open the ad card's font: {}", TTF_GetError());
    fontMissing_ = true;
    return nullptr;
  }
  TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_[pixels] = font;
  return font;
}

void AdCard::DrawCentredText(SDL_Renderer* renderer, const std::string& text, int pixels, float x, float y,
                             unsigned rgb) {
  TTF_Font* font = FontOfSize(pixels);
  if (!font || text.empty()) return;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{Red(rgb), Green(rgb), Blue(rgb), 255});
  if (!surface) return;
  // Made and dropped each frame: the card shows a few short lines for a few seconds.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  // Needs the surface's size, so it is built before the surface is freed. The surface goes before
  // the texture is tested, which covers the early return as well.
  const SDL_FRect where{x - static_cast<float>(surface->w) / 2, y - static_cast<float>(surface->h) / 2,
                        static_cast<float>(surface->w), static_cast<float>(surface->h)};
  SDL_FreeSurface(surface);
  if (!texture) return;
  SDL_RenderCopyF(renderer, texture, nullptr, &where);
  SDL_DestroyTexture(texture);
}

// Can be called more than once: the map is emptied, so the destructor's call finds nothing left to
// close. Fonts are closed only while SDL_ttf is up, because they must not be used after it has
// shut down.
void AdCard::Release() {
  if (TTF_WasInit()) {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  }
  fonts_.clear();
}

}  // namespace platform
