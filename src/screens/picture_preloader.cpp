/*
 * Wake keeps the drawing thread's handle; OnDestroy blocks until it ends, if Wake ran.
 */
#include "screens/picture_preloader.h"

#include "screens/screens_art.h"

namespace game {

void PicturePreloader::Wake() { worker_ = screens_art::DrawHomePicturesAside(); }

void PicturePreloader::OnDestroy() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace game
