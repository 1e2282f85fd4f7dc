/*
 * Turns each enable into a delayed call that deactivates the owning object.
 */
#include "ads/panel_not_internet.h"

#include "platform/scene/object.h"

namespace game {

void PanelNotInternet::OnEnable() { Invoke(&PanelNotInternet::OffPanel, kShowSeconds); }

void PanelNotInternet::OffPanel() { Owner().SetActive(false); }

}  // namespace game
