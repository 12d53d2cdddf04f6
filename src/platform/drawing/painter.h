// Draws lists into a window through OpenGL. It keeps the driver's copies of textures: each is made when it is first
// needed, and dropped once it has been neither drawn nor asked for in a while.
#pragma once

#include <filesystem>
#include <future>
#include <span>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "platform/drawing/sdl.h"

namespace bw {

class Painter {
 public:
  explicit Painter(SDL_Window& window);

  // Starts decoding pages in the background, so that they are ready when they are first drawn.
  void Prepare(std::span<const Texture* const> pages);

  // `area` is where the list goes in the window, in pixels; the rest gets the side bars' colour.
  void Draw(const DrawList& list, SDL_Rect area);
  // Writes what was just drawn as a PNG. Call it before Present.
  void Capture(const std::filesystem::path& file);
  void Present();
  // Waits until the driver has drawn all that it was given.
  void Finish();

  // Reads a page from its file, checked against the size that the atlas index gives it.
  static sdl::Owned<SDL_Surface> Decode(const Texture& page);

 private:
  struct Copy {
    std::future<sdl::Owned<SDL_Surface>> Decoding;
    sdl::Owned<SDL_Texture> Uploaded;
    bw::Shade Shade = bw::Shade::Normal;
    uint64_t LastUse = 0;
  };

  void DrawBatch(const DrawList::Batch& batch, std::span<const DrawList::Point> points);
  Copy& CopyOf(const Texture& texture);
  void Upload(const Texture& texture, Copy& copy);
  void SetShade(Copy& copy, Shade shade);

  sdl::Owned<SDL_Renderer> _renderer;
  std::unordered_map<uint64_t, Copy> _copies;
  uint64_t _frame = 0;
};

}  // namespace bw
