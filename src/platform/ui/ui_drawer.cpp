/*
 * Turns the graphics of the given canvases into SDL geometry, one graphic at a time in canvas and
 * hierarchy order, so later ones paint over earlier ones. Element points pass through RectMapper
 * into y-down target pixels, gather in a Mesh and go out in at most one SDL_RenderGeometry call
 * per graphic. Images take their texture from the draw context, while text is rendered through
 * SDL_ttf into textures cached per Text. Those textures belong to one renderer, so Release has to
 * run while that renderer still exists.
 */
#include "platform/ui/ui_drawer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/textured_quad.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// Where Debian (and a few other systems) keep DejaVu Sans.
constexpr std::array<const char*, 4> kFontPaths{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
};
constexpr float kRadialStepDegrees = 10.0f;  // pie fills are drawn in slices this wide

SDL_Color ToSdl(const Color& c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Places points of an element's rect on the SDL target (y down).
struct RectMapper {
  Affine2D toScreen;
  Vec2 lo, size;
  float targetHeight;
  [[nodiscard]] SDL_FPoint At(Vec2 fraction) const {
    // The fraction is taken in the element's own frame and then transformed, so rotation carries
    // over. Screen y counts from the bottom and SDL's from the top: on a target 1080 high, y 100
    // becomes 980.
    const Vec2 p = toScreen.Apply(lo + size * fraction);
    return SDL_FPoint{p.x, targetHeight - p.y};
  }
};

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // uv: texture coordinates with v counted from the bottom.
  int Add(SDL_FPoint at, SDL_Color color, Vec2 uv) {
    vertices.push_back(SDL_Vertex{at, color, SDL_FPoint{uv.x, 1.0f - uv.y}});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Quad(const RectMapper& m, SDL_Color color, Vec2 f0, Vec2 f1, Vec2 uv0, Vec2 uv1) {
    const int a = Add(m.At({f0.x, f0.y}), color, {uv0.x, uv0.y});
    Add(m.At({f1.x, f0.y}), color, {uv1.x, uv0.y});
    Add(m.At({f1.x, f1.y}), color, {uv1.x, uv1.y});
    Add(m.At({f0.x, f1.y}), color, {uv0.x, uv1.y});
    // `a` offsets the indices so that many quads can share one mesh. vertices.data() is read after
    // the four Adds because push_back may move the array.
    AppendQuadIndices(indices, vertices.data() + a, a);
  }
};

// One stretch of the rect along an axis and the texture range it shows.
struct Span {
  float f0, f1;  // fraction of the rect
  float t0, t1;  // texture coordinate 0..1
};

// Splits the fraction range [from, to] of an axis whose texture coordinate runs
// linearly from t(0) = start to t(1) = start + length, repeating the texture each whole unit.
std::vector<Span> Spans(float from, float to, float start, float length, bool repeat) {
  std::vector<Span> spans;
  if (to <= from) return spans;
  // With no repeat, or a texture coordinate that stands still, one span covers the range; a zero
  // length must not get further, as b - a is a divisor below.
  if (!repeat || length == 0.0f) {
    spans.push_back({from, to, start + length * from, start + length * to});
    return spans;
  }
  const float a = start + length * from, b = start + length * to;
  const float lo = std::min(a, b), hi = std::max(a, b);
  // Each whole texture unit gives one span, up to 64 of them. From 0 to 1 with start 0.5 and
  // length 2, the coordinate runs 0.5 to 2.5 and gives rect parts 0..0.25, 0.25..0.75 and 0.75..1
  // showing texture 0.5..1, 0..1 and 0..0.5.
  for (float cell = std::floor(lo); cell < hi && spans.size() < 64; cell += 1.0f) {
    const float s = std::max(lo, cell), e = std::min(hi, cell + 1.0f);
    if (e <= s) continue;
    const float fs = from + (to - from) * ((length > 0 ? s : hi - (s - lo)) - a) / (b - a);
    const float fe = from + (to - from) * ((length > 0 ? e : hi - (e - lo)) - a) / (b - a);
    const float ts = length > 0 ? s - cell : (hi - (s - lo)) - cell;
    const float te = length > 0 ? e - cell : (hi - (e - lo)) - cell;
    spans.push_back({std::min(fs, fe), std::max(fs, fe), fs <= fe ? ts : te, fs <= fe ? te : ts});
  }
  return spans;
}

// The point where a ray from the centre at `degrees` leaves the unit square, as a fraction.
Vec2 SquareEdge(float degrees) {
  const float r = degrees * kDegToRad;
  const Vec2 d{std::cos(r), std::sin(r)};
  // Dividing by the larger component puts that one exactly 0.5 from the centre: 0 degrees gives
  // (1, 0.5), and 45 degrees gives the corner (1, 1).
  const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * t;
}

void ClipToScrollList(SDL_Renderer* renderer, const Object& element, float targetHeight) {
  // Starts at the parent, so a list's own graphic is not cut by its own viewport, and ends at the
  // first canvas, so nothing above it can clip.
  for (const Object* o = element.Parent(); o; o = o->Parent()) {
    if (o->Get<Canvas>()) break;
    const ScrollList* list = o->Get<ScrollList>();
    const RectTransform* view = o->Get<RectTransform>();
    if (!list || !list->IsActiveAndEnabled() || !view) continue;
    const auto [lo, hi] = view->ScreenBounds();
    const SDL_Rect clip{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(targetHeight - hi.y)),
                        static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
    SDL_RenderSetClipRect(renderer, &clip);
    return;
  }
  // The renderer keeps its clip between draws, so an element outside a list has to clear the one
  // left by the graphic before it.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

UiDrawer::~UiDrawer() { Release(); }

// Fonts are not tied to the renderer but go too, and both maps refill on demand at the next Draw.
// fontMissing_ stays set, so a font that failed once is not tried again.
void UiDrawer::Release() {
  for (auto& [text, entry] : texts_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  texts_.clear();
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  renderer_ = nullptr;
}

void UiDrawer::Draw(DrawContext& context, const std::vector<Canvas*>& canvases) {
  if (!context.renderer) return;
  if (renderer_ && renderer_ != context.renderer) Release();
  renderer_ = context.renderer;
  PruneTexts();
  SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
  for (Canvas* canvas : canvases) {
    for (Graphic* graphic : canvas->Owner().GetAllInChildren<Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || !graphic->Rect()) continue;
      ClipToScrollList(context.renderer, graphic->Owner(), static_cast<float>(context.pixelHeight));
      if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(context, *image);
      if (const auto* text = dynamic_cast<const Text*>(graphic)) DrawText(context, *text);
    }
  }
  SDL_RenderSetClipRect(context.renderer, nullptr);
}

void UiDrawer::DrawImage(DrawContext& context, const Image& image) {
  const RectTransform& rect = *image.Rect();
  const RectMapper map{rect.ToScreen(), rect.LocalMin(), rect.Size(), static_cast<float>(context.pixelHeight)};
  const SDL_Color color = ToSdl(image.DrawColor());
  if (color.a == 0) return;

  // Texture and the texture region the rect shows (v from the bottom).
  Texture* texture = nullptr;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  bool repeat = false;
  // A material's texture wins over the sprite and may tile: its offset and scale set the uv range,
  // so a scale of 3 repeats it three times across a full rectangle.
  if (image.material && image.material->texture) {
    texture = image.material->texture.get();
    uvMin = image.material->textureOffset;
    uvMax = uvMin + image.material->textureScale;
    repeat = true;
  } else if (image.sprite && image.sprite->texture && image.sprite->texture->Width() > 0 &&
             image.sprite->texture->Height() > 0) {
    texture = image.sprite->texture.get();
    const auto w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    const PixelRect& r = image.sprite->rect;
    uvMin = {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h};
    uvMax = {static_cast<float>(r.x + r.width) / w, static_cast<float>(r.y + r.height) / h};
  }
  // With a null texture SDL_RenderGeometry fills the shape with the vertex colour, so an image
  // with no texture shows as a flat tint.
  SDL_Texture* sdlTexture = (texture && context.textures) ? context.textures->Get(*texture) : nullptr;

  Mesh mesh;
  const float amount = image.fillMethod == FillMethod::None ? 1.0f : image.FillAmount();
  if (amount <= 0.0f) return;
  // A partial pie is a fan of triangles round the centre; at amount 1 the plain rectangle below
  // gives the same shape.
  if (image.fillMethod == FillMethod::Radial360 && amount < 1.0f) {
    static constexpr float kStartAngles[] = {180.0f, 0.0f, 270.0f, 90.0f};  // Left, Right, Bottom, Top
    const float start = kStartAngles[static_cast<int>(image.fillOrigin)];
    const float sweep = (image.fillClockwise ? -360.0f : 360.0f) * amount;
    auto uvAt = [&](Vec2 f) { return uvMin + (uvMax - uvMin) * f; };
    const int centre = mesh.Add(map.At({0.5f, 0.5f}), color, uvAt({0.5f, 0.5f}));
    // Angles along the sweep, with the square's corners added so no corner is cut.
    std::vector<float> angles{0.0f};
    for (float a = kRadialStepDegrees; a < std::fabs(sweep); a += kRadialStepDegrees) angles.push_back(a);
    // Start 90, clockwise, amount 0.25: the sweep is 90 degrees and the corner at 45 lies 45 along
    // it, so it is added. Corners run over two turns, so 405 finds the same one again; the repeat
    // makes a triangle of no area. Adding 720 keeps fmod's argument positive.
    for (float corner = 45.0f; corner < 720.0f; corner += 90.0f) {
      const float along = image.fillClockwise ? std::fmod(start - corner + 720.0f, 360.0f)
                                              : std::fmod(corner - start + 720.0f, 360.0f);
      if (along > 0.0f && along < std::fabs(sweep)) angles.push_back(along);
    }
    angles.push_back(std::fabs(sweep));
    std::sort(angles.begin(), angles.end());
    int previous = -1;
    for (float along : angles) {
      const Vec2 f = SquareEdge(start + (image.fillClockwise ? -along : along));
      const int v = mesh.Add(map.At(f), color, uvAt(f));
      if (previous >= 0) mesh.indices.insert(mesh.indices.end(), {centre, previous, v});
      previous = v;
    }
  } else {
    // A horizontal fill cuts the rect and the texture together instead of squeezing the image:
    // Right at 0.25 draws 0.75..1 and shows the last quarter of the texture.
    Vec2 f0{0, 0}, f1{1, 1};
    if (image.fillMethod == FillMethod::Horizontal) {
      if (image.fillOrigin == FillOrigin::Right) {
        f0.x = 1.0f - amount;
      } else {
        f1.x = amount;
      }
    }
    const auto xs = Spans(f0.x, f1.x, uvMin.x, uvMax.x - uvMin.x, repeat);
    const auto ys = Spans(f0.y, f1.y, uvMin.y, uvMax.y - uvMin.y, repeat);
    for (const Span& x : xs) {
      for (const Span& y : ys) mesh.Quad(map, color, {x.f0, y.f0}, {x.f1, y.f1}, {x.t0, y.t0}, {x.t1, y.t1});
    }
  }
  if (mesh.indices.empty()) return;
  SDL_RenderGeometry(context.renderer, sdlTexture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

const std::string& InterfaceFontPath() {
  // The first existing path wins and the answer holds for the whole run. The error_code overload
  // makes a path that cannot be checked count as absent instead of throwing.
  static const std::string found = [] {
    for (const char* path : kFontPaths) {
      std::error_code ec;
      if (std::filesystem::exists(path, ec)) return std::string(path);
    }
    return std::string();
  }();
  return found;
}

TTF_Font* UiDrawer::FontOfSize(int pixels) {
  // Any failure below sets fontMissing_, which stops further tries and keeps the error from being
  // logged every frame.
  if (fontMissing_) return nullptr;
  if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log().error("interface: SDL_ttf does not start ({}); texts are not drawn", TTF_GetError());
    fontMissing_ = true;
    return nullptr;
  }
  if (fontPath_.empty()) {
    fontPath_ = InterfaceFontPath();
    if (fontPath_.empty()) {
      Log().error("interface: DejaVu Sans not found (install fonts-dejavu-core); texts are not drawn");
      fontMissing_ = true;
      return nullptr;
    }
  }
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels);
  if (!font) {
    Log().error("interface: cannot open {}: {}; texts are not drawn", fontPath_, TTF_GetError());
    fontMissing_ = true;
    return nullptr;
  }
  fonts_[pixels] = font;
  return font;
}

void UiDrawer::PruneTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // An expired token means the Text is gone; its address is just a map key here and must not be
    // dereferenced.
    if (it->second.token.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

UiDrawer::TextEntry* UiDrawer::TextureFor(SDL_Renderer* renderer, const Text& text, int pixelSize, int wrapWidth) {
  TextEntry& entry = texts_[&text];
  if (entry.token.expired()) entry = TextEntry{};  // a new Text at a reused address
  entry.token = text.Token();
  // The text is rendered afresh when its version, pixel size or wrap width changes. Colour is not
  // in the test because the texture is white and the vertices tint it.
  if (entry.texture && entry.version == text.Version() && entry.pixelSize == pixelSize &&
      entry.wrapWidth == wrapWidth) {
    return &entry;
  }
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  entry.version = text.Version();
  entry.pixelSize = pixelSize;
  entry.wrapWidth = wrapWidth;
  TTF_Font* font = FontOfSize(pixelSize);
  if (!font || text.GetText().empty()) return nullptr;
  // The enum runs in rows of three, so the remainder is the column: LowerLeft, 6, gives 0. The
  // wrap alignment is kept in the font, which texts of one size share, so it is set before each
  // rendering.
  const int column = static_cast<int>(text.alignment) % 3;
  TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                              : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.GetText().c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth));
  if (!surface) return nullptr;
  entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  return entry.texture ? &entry : nullptr;
}

void UiDrawer::DrawText(DrawContext& context, const Text& text) {
  const RectTransform& rect = *text.Rect();
  const Canvas* canvas = rect.GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)), 1, 512);
  const Vec2 size = rect.Size();
  // To SDL_ttf 0 means no width limit, just breaks at newlines, so a wrapped text asks for at
  // least 1 pixel.
  const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::lround(size.x * scale))) : 0;
  TextEntry* entry = TextureFor(context.renderer, text, pixelSize, wrapWidth);
  if (!entry) return;
  // The colour rides on the vertices: geometry drawing takes no texture colour modulation.
  const SDL_Color color = ToSdl(text.DrawColor());

  // The text box in the element's frame (canvas units), placed by the alignment.
  const Vec2 box{static_cast<float>(entry->width) / scale, static_cast<float>(entry->height) / scale};
  const Vec2 lo = rect.LocalMin();
  const int column = static_cast<int>(text.alignment) % 3;
  const int row = static_cast<int>(text.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  // The free width is shared out by column as none, half or all: a box 100 wide in a rect of 300
  // moves right by 0, 100 or 200. A box wider than the rect makes it negative, so a centred text
  // sticks out evenly on both sides.
  const float x = lo.x + (size.x - box.x) * (static_cast<float>(column) * 0.5f);
  const float y = lo.y + (size.y - box.y) * (1.0f - static_cast<float>(row) * 0.5f);
  const RectMapper map{rect.ToScreen(), {x, y}, box, static_cast<float>(context.pixelHeight)};
  Mesh mesh;
  mesh.Quad(map, color, {0, 0}, {1, 1}, {0, 0}, {1, 1});
  SDL_RenderGeometry(context.renderer, entry->texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

}  // namespace platform
