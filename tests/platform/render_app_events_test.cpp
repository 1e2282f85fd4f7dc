// Window events reach components as application pause and focus.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/backend/app_events.h"
#include "platform/backend/sdl_backend.h"
#include "support/runtime_fixture.h"

namespace {

// Feeds hand-made SDL events to platform::AppEvents and checks what comes out on the runtime's
// side. The fixture puts this listener on an object, Send passes an event through events_, and the
// listener appends each pause or focus callback to a list, so a test can compare both the values
// and how often they came. A separate table test covers the parsing of window size text.
class AppListener : public platform::Component {
 public:
  void OnAppPause(bool paused) override { pauses.push_back(paused); }
  void OnAppFocus(bool focused) override { focuses.push_back(focused); }
  std::vector<bool> pauses;
  std::vector<bool> focuses;
};

SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event event{};
  // The type tells the receiver which member of the SDL_Event union to read, so window.event
  // counts only with SDL_WINDOWEVENT here.
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  return event;
}

class RenderAppEvents : public testing_support::RuntimeTest {
 protected:
  RenderAppEvents() : listener_(rt().CreateObject("Listener")->Add<AppListener>()) {}
  void Send(const SDL_Event& event) { events_.Handle(rt(), event); }
  platform::AppEvents events_;
  AppListener* listener_;
};

TEST_F(RenderAppEvents, MinimiseAndRestorePauseAndResumeOnce) {
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // The repeat is deliberate: AppEvents must remember that it is paused and report changes only,
  // so four events give just two callbacks.
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(events_.Paused());
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(listener_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(RenderAppEvents, FocusChangesReachComponents) {
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(listener_->focuses, (std::vector<bool>{false, true}));
  // Losing focus alone is not a pause; the two states are reported separately.
  EXPECT_TRUE(listener_->pauses.empty());
}

TEST_F(RenderAppEvents, QuitEventAsksTheRuntimeToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Send(quit);
  EXPECT_TRUE(rt().QuitRequested());
}

TEST(RenderWindowSize, ParsesWidthByHeight) {
  // The refused rows are a missing height, a zero width, text without digits and a third number
  // after a valid pair. Their w and h are placeholders that are not compared.
  const struct {
    const char* text;
    bool ok;
    int w, h;
  } cases[] = {{"1280x720", true, 1280, 720}, {"640x360", true, 640, 360}, {"1280", false, 0, 0},
               {"0x720", false, 0, 0},        {"axb", false, 0, 0},        {"1280x720x3", false, 0, 0}};
  for (const auto& c : cases) {
    const auto size = platform::SdlBackend::ParseSize(c.text);
    ASSERT_EQ(size.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(size->first, c.w);
      EXPECT_EQ(size->second, c.h);
    }
  }
}

}  // namespace
