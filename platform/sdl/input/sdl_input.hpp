#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input.hpp"
#include "platform/common/controls.hpp"
#include "platform/sdl/input/pointer_queue.hpp"
#include "platform/sdl/render/geometry.hpp"

namespace bf {

// Mouse and the first finger as one pointer in logical units, the game's
// keys and a game controller (plugged in or out at any time), and typed
// text for the prompt, gathered between frames.
class SdlInput {
 public:
  // With `touchPointer` (a phone, or --device android|ios on a desktop,
  // where SDL turns the mouse into touches) only touch events move the
  // pointer; otherwise real mice and real touches both do.
  explicit SdlInput(bool touchPointer) : touchPointer_(touchPointer) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Takes the event if it is input; returns whether it was.
  bool handle(const SDL_Event& event, const WindowMetrics& metrics);
  // Brings `state` to the next frame: the pointer's moves and at most one
  // press or release, and the keys and text since the last frame. With
  // `botPointer` the pointer's events are dropped: the autoplay bot has it.
  void takeFrame(InputState& state, bool botPointer);
  // The app went to the background: queued events are dropped and a held
  // pointer is let go.
  void cancelPointer() {
    pointer_.cancel();
    finger_.reset();
    controls_.releaseAll();
  }

 private:
  void mouseButton(const SDL_MouseButtonEvent& e, const WindowMetrics& m);
  void finger(const SDL_TouchFingerEvent& e, const WindowMetrics& m);
  void key(const SDL_KeyboardEvent& e);
#ifndef __EMSCRIPTEN__
  void controller(const SDL_Event& e);
  SDL_GameController* pad_ = nullptr;
  double stickX_ = 0, stickY_ = 0;
#endif

  bool touchPointer_;
  PointerQueue pointer_;
  InputState keys_;  // only the one-frame keys and text are used
  Controls controls_;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace bf
