/*
 * Stores a label's string and colour; a changed string raises the version so the drawing cache
 * renders it again, while a colour change leaves the version alone.
 */
#include "platform/ui/text.h"

#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/ui/html_color.h"

namespace platform {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++version_;
}

bool Text::SetColorHtml(const std::string& html) {
  const std::optional<Color> parsed = ParseHtmlColor(html);
  if (!parsed) {
    Log().warn("text '{}': '{}' is not an HTML colour; colour kept", Owner().Name(), html);
    return false;
  }
  color = *parsed;
  return true;
}

}  // namespace platform
