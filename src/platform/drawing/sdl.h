// Ownership and error handling for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bw::sdl {

struct Free {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

[[noreturn]] inline void Fail(const std::string& doing) {
  throw std::runtime_error("Cannot " + doing + ": " + SDL_GetError());
}

// Takes what an SDL function made, or throws its error.
template <class T>
Owned<T> Own(T* made, const std::string& doing) {
  if (!made) Fail(doing);
  return Owned<T>(made);
}

// Keeps SDL's video subsystem up for as long as it lives.
class Video {
 public:
  Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start the display");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace bw::sdl
