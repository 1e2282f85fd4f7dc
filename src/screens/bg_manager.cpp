/*
 * Turns the current map or campaign level into one of two background states, scrolling or still,
 * both at the scene's start and on each campaign level change.
 */
#include "screens/bg_manager.h"

#include "core/game_data.h"
#include "core/root_manager.h"

namespace game {

void BGManager::Start() {
  const RootManager* root = RootManager::Instance();
  if (!root) return;
  if (root->isCampaigns) {
    ChooseByLevel();
    return;
  }
  if (GameData::MapIndex() == kScrollingMapIndex) {
    ScrollOn();
  } else {
    ScrollOff();
  }
}

void BGManager::NextLevel() {
  const RootManager* root = RootManager::Instance();
  if (!root || !root->isCampaigns) return;
  ChooseByLevel();
}

void BGManager::ChooseByLevel() {
  if (LevelScrolls(GameData::LevelCurrent())) {
    ScrollOn();
  } else {
    ScrollOff();
  }
}

void BGManager::ScrollOn() {
  platform::Image* image = bg.Get();
  if (!image) return;
  // The material must be on the image before the scroller first starts, because BGLoop::Start
  // takes its material from there.
  image->material = mat;
  if (BGLoop* loop = bgLoop.Get()) loop->SetEnabled(true);
}

void BGManager::ScrollOff() {
  if (BGLoop* loop = bgLoop.Get()) loop->SetEnabled(false);
}

}  // namespace game
