/*
 * Composes the label text in a free function that takes the mode as an argument, while the
 * component looks up the mode and writes the result.
 */
#include "sandbox/text_name_obj.h"

#include <optional>

#include "core/root_manager.h"

namespace game {

std::string ItemLabelText(std::string_view name, std::int32_t price, bool campaign) {
  std::string text(name);
  if (!campaign) return text;
  text += kPriceBefore;
  // In campaign mode "Sword" at 50 becomes "Sword - 50 coins".
  text += std::to_string(price);  // plain decimal, a leading minus when negative
  text += kPriceAfter;
  return text;
}

void TextNameObj::Content(std::string_view name, std::int32_t price) {
  const RootManager* root = RootManager::Instance();
  platform::Text* label = txtName.Get();
  if (!root || !label) return;
  label->SetText(ItemLabelText(name, price, root->isCampaigns));
}

void TextNameObj::ContentMain(std::string_view title) {
  // Needs no mode, so a title is written even without the root manager.
  if (platform::Text* label = txtName.Get()) label->SetText(std::string(title));
}

}  // namespace game
