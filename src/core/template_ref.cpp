#include "core/template_ref.h"

#include <set>

#include "platform/log.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

// Warns the first time a name is found missing, so a frame that spawns it every tap does
// not flood the log.
void WarnMissingOnce(const std::string& name, const char* why) {
  static std::set<std::string> warned;
  if (!warned.insert(name).second) return;
  platform::Log().warn("template reference '{}' {}; spawning it does nothing", name, why);
}

}  // namespace

bool TemplateRef::Get() const {
  if (name_.empty()) {
    WarnMissingOnce(name_, "is unset");
    return false;
  }
  if (!platform::Runtime::HasCurrent() || !platform::Runtime::Current().HasTemplate(name_)) {
    WarnMissingOnce(name_, "names no registered template");
    return false;
  }
  return true;
}

platform::Object* TemplateRef::Instantiate(const platform::Vec3& position, const platform::Quat& rotation,
                                           platform::Object* parent) const {
  if (!Get()) return nullptr;
  return platform::Runtime::Current().Instantiate(name_, position, rotation, parent);
}

platform::Object* TemplateRef::InstantiateOwnRotation(const platform::Vec3& position) const {
  if (!Get()) return nullptr;
  return platform::Runtime::Current().InstantiateOwnRotation(name_, position);
}

}  // namespace game
