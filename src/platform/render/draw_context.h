// DrawContext: what a service receives when the window backend draws a frame.
#pragma once

struct SDL_Renderer;

namespace platform {

class GpuTextures;

struct DrawContext {
  SDL_Renderer* renderer = nullptr;  // never null when Draw is called
  int pixelWidth = 0;                // renderer output size in pixels
  int pixelHeight = 0;
  GpuTextures* textures = nullptr;   // uploaded copies of Textures for this renderer; never null in Draw
};

}  // namespace platform
