// Drawing a textured rectangle with SDL_RenderGeometry, shared by world sprites and the
// interface's images.
//
// The rectangle is the image of the unit square under `unitToPixels` (renderer pixels, y
// down), so rotation, mirroring and any scale come for free. Texture coordinates are in
// texture units (1 = the whole width or height), v counted from the bottom; a range beyond
// 0..1 repeats the texture: the quad is split at each seam, so an offset of 180 draws
// exactly like 0.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/draw_context.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/transform.h"

struct SDL_Vertex;

namespace platform {

struct UvRect {
  Vec2 min{0, 0};  // texture units at the unit square's (0, 0); v from the bottom
  Vec2 max{1, 1};  // at (1, 1); may be below min to mirror
};

// Texture to draw and its coordinates for a sprite, through an optional material: the
// material's texture replaces the sprite's when set, and its offset and scale shift and
// repeat the sprite's rect.
struct TexturedArea {
  Texture* texture = nullptr;  // nullptr: nothing to draw
  UvRect uv;
};
[[nodiscard]] TexturedArea AreaOf(const Sprite* sprite, const Material* material);

// Draws the texture over the mapped unit square, tinted by `tint`. Splits the quad at
// texture seams (at most 64 pieces a side). Returns the number of pieces drawn.
int DrawTexturedRect(DrawContext& context, Texture& texture, const Affine2D& unitToPixels, const UvRect& uv,
                     const Color& tint);

// Appends the indices of the two triangles of the quad whose corners (in order round it)
// start at `corners[0]`, the vertex numbered `first`. The shared diagonal runs from the
// corner nearest the top-left of the screen: SDL's software renderer misreads the texture
// of an upright quad split along the other diagonal (one texel short at small scales; at
// large ones rows from outside the texture's cut, even from another picture). Every
// textured quad the engine draws goes through here.
void AppendQuadIndices(std::vector<int>& indices, const SDL_Vertex* corners, int first);

// A filled, untextured rectangle (particles, placeholders).
void DrawFilledRect(DrawContext& context, const Affine2D& unitToPixels, const Color& color);

}  // namespace platform
