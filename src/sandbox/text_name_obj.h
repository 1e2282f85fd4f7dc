// TextNameObj: the label on the name pop-up templates. It writes the label's text once,
// right after the pop-up is made: an item's name (in campaign mode followed by its price) or
// a category title. It keeps nothing else and has no timing of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

// The texts around the price on a campaign item label: "<name><before><price><after>".
inline constexpr std::string_view kPriceBefore = " - ";
inline constexpr std::string_view kPriceAfter = " coins";

// The item label's text: the name alone in sandbox mode; in campaign mode the name, the
// text before the price, the price in plain decimal (a minus sign when negative) and the
// text after it, with nothing in between.
[[nodiscard]] std::string ItemLabelText(std::string_view name, std::int32_t price, bool campaign);

class TextNameObj : public platform::Component {
 public:
  platform::Ref<platform::Text> txtName;  // the label's text component, set on the template

  // An item's name and price (coins), composed by the current mode. Without the
  // switchboard that knows the mode, or without a text component, nothing is written.
  void Content(std::string_view name, std::int32_t price);
  // A category title, the same in both modes.
  void ContentMain(std::string_view title);
};

}  // namespace game
