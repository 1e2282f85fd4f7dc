/*
 * Turns a texture, a coordinate range and a mapping of the unit square into triangles for SDL.
 * AreaOf chooses the texture and range; DrawTexturedRect cuts that range into spans on each axis,
 * makes one quad for each pair of spans and submits them all in one call. DrawFilledRect does the
 * same for a single quad without a texture. Both snap corners to whole pixels and get their
 * triangles from AppendQuadIndices.
 */
#include "platform/render/textured_quad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/gpu_textures.h"

namespace platform {
namespace {

// Bounds the work for one rectangle to 64 * 64 quads, or 16384 vertices.
constexpr int kMaxPiecesPerSide = 64;

SDL_Color ToSdl(const Color& c) {
  const std::uint32_t rgba = c.ToRGBA8();
  return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                   static_cast<Uint8>(rgba)};
}

// Corners land on whole pixels, so pixel art keeps even texel sizes and seams meet.
Vec2 Snap(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

// One span of a texture axis between two seams: where it lies along the unit square
// (s0..s1) and which texture coordinates it shows (t0..t1, within one repeat).
struct Span {
  float s0, s1, t0, t1;
};

// Cuts the range from..to (texture units, either direction) at every whole number.
std::vector<Span> SplitAtSeams(float from, float to) {
  std::vector<Span> spans;
  const float lo = std::min(from, to);
  const float hi = std::max(from, to);
  const float length = hi - lo;
  // Written as a negated test so that a NaN length is rejected along with zero.
  if (!(length > 0.0f)) return spans;
  // floor rounds down for negative values too: -0.25 lies in cell -1 and shows texture coordinate
  // 0.75. Doubles keep cell + 1 exact where a float would stop counting.
  double cell = std::floor(static_cast<double>(lo));
  double start = lo;
  while (start < hi && static_cast<int>(spans.size()) < kMaxPiecesPerSide) {
    const double end = std::min(static_cast<double>(hi), cell + 1.0);
    if (end > start) {
      Span span{};
      // For 0.5..1.75 the length is 1.25 and the pieces are s 0..0.4 showing t 0.5..1, then s
      // 0.4..1 showing t 0..0.75.
      span.s0 = static_cast<float>((start - lo) / length);
      span.s1 = static_cast<float>((end - lo) / length);
      span.t0 = static_cast<float>(start - cell);
      // Measured from the piece's own cell, so a piece ending on a seam gets 1 and not 0, which
      // would run it backwards.
      span.t1 = static_cast<float>(end - cell);
      if (from > to) {  // mirrored: the square runs from `from` down to `to`
        // Pieces are cut from low to high, but here the low end belongs at s = 1. For 1..0 the
        // single piece has s0 = 1 with t0 = 0, so s = 0 shows `from`.
        span.s0 = 1.0f - span.s0;
        span.s1 = 1.0f - span.s1;
      }
      spans.push_back(span);
    }
    start = end;
    cell += 1.0;
  }
  return spans;
}

}  // namespace

void AppendQuadIndices(std::vector<int>& indices, const SDL_Vertex* corners, int first) {
  // With y pointing down, the smallest x + y marks the corner nearest the top-left; on a tie the
  // lower index stays.
  auto sum = [&](int i) { return corners[i].position.x + corners[i].position.y; };
  int nearest = 0;
  for (int i = 1; i < 4; ++i) {
    if (sum(i) < sum(nearest)) nearest = i;
  }
  // Corner 0 or 2 gives triangles 0-1-2 and 0-2-3; corner 1 or 3 gives 1-2-3 and 1-3-0.
  const int a = nearest % 2;  // the diagonal 0-2 or 1-3
  for (int i : {a, a + 1, (a + 2) % 4, a, (a + 2) % 4, (a + 3) % 4}) indices.push_back(first + i);
}

TexturedArea AreaOf(const Sprite* sprite, const Material* material) {
  TexturedArea area;
  Texture* texture = material && material->texture ? material->texture.get()
                                                   : (sprite && sprite->texture ? sprite->texture.get() : nullptr);
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return area;
  area.texture = texture;
  // The rect is in pixels of the sprite's own texture, so a different material texture is shown
  // whole, with the default 0..1 range.
  const bool spriteOnSameTexture = sprite && sprite->texture.get() == texture;
  if (sprite && (spriteOnSameTexture || !material || !material->texture)) {
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    area.uv.min = {static_cast<float>(sprite->rect.x) / w, static_cast<float>(sprite->rect.y) / h};
    area.uv.max = {static_cast<float>(sprite->rect.x + sprite->rect.width) / w,
                   static_cast<float>(sprite->rect.y + sprite->rect.height) / h};
  }
  if (material) {
    // The size must be taken before min moves. A range 0.25..0.5 with offset 0.5 and scale 2
    // becomes 0.75..1.25, which is later split at 1.
    const Vec2 size = area.uv.max - area.uv.min;
    area.uv.min += material->textureOffset;
    area.uv.max = area.uv.min + size * material->textureScale;
  }
  return area;
}

int DrawTexturedRect(DrawContext& context, Texture& texture, const Affine2D& unitToPixels, const UvRect& uv,
                     const Color& tint) {
  if (!context.renderer || !context.textures) return 0;
  SDL_Texture* gpu = context.textures->Get(texture);
  if (!gpu) return 0;
  const std::vector<Span> across = SplitAtSeams(uv.min.x, uv.max.x);
  const std::vector<Span> up = SplitAtSeams(uv.min.y, uv.max.y);
  if (across.empty() || up.empty()) return 0;

  const SDL_Color color = ToSdl(tint);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(across.size() * up.size() * 4);
  indices.reserve(across.size() * up.size() * 6);
  auto vertex = [&](float s, float t, float u, float v) {
    // Neighbouring pieces compute their shared edge from the same numbers, so both snap to the
    // same pixels and leave no gap.
    const Vec2 p = Snap(unitToPixels.Apply({s, t}));
    // SDL counts texture rows from the top.
    vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{u, 1.0f - v}});
  };
  for (const Span& a : across) {
    for (const Span& b : up) {
      const int first = static_cast<int>(vertices.size());
      vertex(a.s0, b.s0, a.t0, b.t0);
      vertex(a.s1, b.s0, a.t1, b.t0);
      vertex(a.s1, b.s1, a.t1, b.t1);
      vertex(a.s0, b.s1, a.t0, b.t1);
      // The corner pointer is taken after the four pushes and used at once, so growth of the
      // vector cannot leave it stale.
      AppendQuadIndices(indices, vertices.data() + first, first);
    }
  }
  SDL_RenderGeometry(context.renderer, gpu, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  return static_cast<int>(across.size() * up.size());
}

void DrawFilledRect(DrawContext& context, const Affine2D& unitToPixels, const Color& color) {
  if (!context.renderer) return;
  const SDL_Color c = ToSdl(color);
  SDL_Vertex vertices[4];
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = Snap(unitToPixels.Apply(corners[i]));
    vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}};
  }
  std::vector<int> indices;
  AppendQuadIndices(indices, vertices, 0);
  // With a null texture SDL fills with the vertex colours, so the zero texture coordinates have no
  // effect.
  SDL_RenderGeometry(context.renderer, nullptr, vertices, 4, indices.data(), 6);
}

}  // namespace platform
