#include "sandbox/panel_gameplay.h"

#include "platform/scene/runtime.h"
#include "sandbox/text_name_obj.h"

namespace game {

platform::Object* PanelGameplay::ShowPopup(const TemplateRef& popup, platform::Object* anchor, float raise) {
  RemoveToppingObjects();
  if (!anchor) return nullptr;
  platform::Object* label = popup.Instantiate(anchor->GetTransform().Position() + platform::Vec3(0, raise, 0));
  if (!label) return nullptr;
  label->SetParent(anchor, true);
  return label;
}

void PanelGameplay::Spawn_Topping(const TemplateRef& popup, platform::Object* anchor, std::string_view text,
                                  std::int32_t coin) {
  platform::Object* label = ShowPopup(popup, anchor, 0.0f);
  if (!label) return;
  if (TextNameObj* name = label->GetInChildren<TextNameObj>(true)) name->Content(text, coin);
  label->GetTransform().SetLocalScale({1, 1, 1});
  listLevelObject.emplace_back(label);
  GetRuntime().Destroy(label, kPopupSeconds);
}

void PanelGameplay::Spawn_Main(const TemplateRef& popup, platform::Object* anchor, std::string_view text) {
  platform::Object* label = ShowPopup(popup, anchor, 1.0f);
  if (!label) return;
  if (TextNameObj* name = label->GetInChildren<TextNameObj>(true)) name->ContentMain(text);
  label->GetTransform().SetLocalScale({1, 1, 1});
  listLevelObject.emplace_back(label);
  GetRuntime().Destroy(label, kPopupSeconds);
}

void PanelGameplay::RemoveToppingObjects() {
  for (const platform::Ref<platform::Object>& popup : listLevelObject) {
    if (platform::Object* live = popup.Get()) GetRuntime().Destroy(live);
  }
  listLevelObject.clear();
}

}  // namespace game
