// Text: a label drawn with the system's DejaVu Sans.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

// Where the text sits inside its rectangle.
enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels do not catch the pointer

  int fontSize = 32;  // canvas units (scaled with the canvas), usually 20..80
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;   // break lines at the rectangle's width

  void SetText(std::string text);
  [[nodiscard]] const std::string& GetText() const { return text_; }
  // Sets the colour from HTML notation; a bad text logs and leaves the colour as it was.
  bool SetColorHtml(const std::string& html);
  // Bumped on every text change (the drawing cache notices it).
  [[nodiscard]] std::uint64_t Version() const { return version_; }

 private:
  std::string text_;
  std::uint64_t version_ = 1;
};

}  // namespace platform
