// The interface's own upload of a Texture to the window renderer: one SDL texture per
// Texture, kept in Texture::gpu and refreshed when the pixels' Version() moves on.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Texture;

// The uploaded copy of `texture` for `renderer` (uploaded now if missing or stale), or
// nullptr when the upload fails (logged once per texture).
SDL_Texture* UiTextureFor(SDL_Renderer* renderer, Texture& texture);

}  // namespace platform
