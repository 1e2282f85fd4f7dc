// Key: the keyboard keys the game and its test scenes read.
#pragma once

#include <SDL2/SDL_keycode.h>

namespace platform {

enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down,
  Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
  Count  // number of keys; not a key
};

// The game's key for an SDL key code, or Key::None for a key the game does not read.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace platform
