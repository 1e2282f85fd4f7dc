// The small building blocks the splash, home and loading screens are laid out with: a
// canvas on the 1920 x 1080 layout, anchored rectangles, pictures, labels and rounded
// buttons. Sizes and offsets are canvas units of that layout.
#pragma once

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {
class Button;
class Canvas;
class Image;
class Object;
class Runtime;
class Text;
}  // namespace platform

namespace game {

class PanelArt;

namespace screens_ui {

// The layout every screen is drawn for; the canvas splits the difference between matching
// the width and the height, so 1280 x 720 and 1920 x 1080 show the same picture.
inline constexpr platform::Vec2 kReference{1920.0f, 1080.0f};
inline constexpr float kMatch = 0.5f;

// A camera that clears the screen behind the canvas (the screens draw no world).
void MakeScreenCamera(platform::Runtime& rt, const platform::Color& background);

// A root canvas object named `name` on the screens' layout.
platform::Object* MakeScreenCanvas(platform::Runtime& rt, const std::string& name);

// An element anchored at `anchor` of its parent (0..1 each way), its pivot there too,
// `offset` canvas units from it.
platform::Object* Element(platform::Runtime& rt, const std::string& name, platform::Object* parent,
                          platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size);
// An element covering its whole parent.
platform::Object* FullElement(platform::Runtime& rt, const std::string& name, platform::Object* parent);

// A picture (or a plain colour while `sprite` is null) over the element.
platform::Image* Picture(platform::Object* o, std::shared_ptr<platform::Sprite> sprite,
                         const platform::Color& color = platform::Color{1, 1, 1, 1}, bool catchesPointer = false);
// A rounded fill the element's size.
platform::Image* RoundFill(platform::Object* o, PanelArt& art, const platform::Color& color, int radius,
                           bool catchesPointer = true);

// A one-line label over the whole of `parent`.
platform::Text* Label(platform::Runtime& rt, platform::Object* parent, const std::string& text, int fontSize,
                      const platform::Color& color);

// A rounded button with its caption; the caller binds its handler.
platform::Button* RoundedButton(platform::Runtime& rt, PanelArt& art, const std::string& name,
                                platform::Object* parent, platform::Vec2 anchor, platform::Vec2 offset,
                                platform::Vec2 size, const platform::Color& color, const std::string& caption,
                                int fontSize, int radius);

}  // namespace screens_ui
}  // namespace game
