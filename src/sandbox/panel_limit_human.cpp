/*
 * Deactivates its own object through a delayed call started at each enabling.
 */
#include "sandbox/panel_limit_human.h"

#include "platform/scene/object.h"

namespace game {

void PanelLimitHuman::OnEnable() { Invoke(&PanelLimitHuman::OffPanel, kShowSeconds); }

void PanelLimitHuman::OffPanel() { Owner().SetActive(false); }

}  // namespace game
