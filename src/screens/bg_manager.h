// BGManager: the background chooser of the gameplay scene, a scene-scoped singleton. The
// background is an interface image behind the world; on the sandbox map map4 (map index 3)
// and on the last five campaign levels (level index 15..19) it scrolls sideways without end,
// everywhere else it stands still. It decides once at its start and again each time the
// gameplay panel moves on to the next campaign level.
//
// To scroll it puts the scrolling material on the image, then enables the scroller; to stand
// still it only disables the scroller, so a material put on earlier stays, frozen at its
// last offset.
#pragma once

#include <memory>

#include "core/singleton.h"
#include "platform/render/material.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "screens/bg_loop.h"

namespace game {

class BGManager : public Singleton<BGManager> {
 public:
  // The sandbox map and the campaign levels whose background scrolls.
  static constexpr int kScrollingMapIndex = 3;
  static constexpr int kFirstScrollingLevel = 15;
  static constexpr int kLastScrollingLevel = 19;

  platform::Ref<platform::Image> bg;         // the background image of the gameplay scene
  platform::Ref<BGLoop> bgLoop;              // the scroller, enabled or disabled by the choice
  std::shared_ptr<platform::Material> mat;   // the scrolling material, put on bg to scroll

  // The choice at the scene's start: by the level index in campaign mode, by the map index
  // in sandbox mode. Nothing without a switchboard, an image or a scroller.
  void Start() override;
  // The gameplay panel went on to the next campaign level (the stored current level has
  // already moved on): the choice again by level. Nothing in sandbox mode.
  void NextLevel();

  [[nodiscard]] static bool LevelScrolls(int levelIndex) {
    return levelIndex >= kFirstScrollingLevel && levelIndex <= kLastScrollingLevel;
  }

 private:
  void ChooseByLevel();
  void ScrollOn();
  void ScrollOff();
};

}  // namespace game
