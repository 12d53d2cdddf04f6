#include "platform/drawing/painter.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>
#include <png.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/folder_access.h"

namespace bw {
namespace {

constexpr SDL_Color SideBarColor{0x0b, 0x19, 0x20, 0xff};
constexpr int LargeBlockBytes = 8 << 20;
constexpr uint64_t IdleFramesKept = 1800;
// The baker leaves room between sprites for two halvings. The bias keeps small windows crisp.
constexpr GLint LastMipmap = 2;
constexpr GLfloat MipmapBias = -0.5f;

// Shades cost no memory: the driver is told to read other channels. Green is near enough to brightness.
constexpr GLint Swizzles[][4] = {
    {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA},
    {GL_GREEN, GL_GREEN, GL_GREEN, GL_ALPHA},
    {GL_ALPHA, GL_ALPHA, GL_ALPHA, GL_ALPHA},
};

// SDL's renderer has neither mipmaps nor swizzles, but lends its textures to those who ask OpenGL themselves.
class BoundTexture {
 public:
  explicit BoundTexture(SDL_Texture* texture) : _texture(texture) { SDL_GL_BindTexture(texture, nullptr, nullptr); }
  ~BoundTexture() { SDL_GL_UnbindTexture(_texture); }

  template <class... Args>
  void Call(const char* function, Args... args) const {
    if (void* address = SDL_GL_GetProcAddress(function))
      reinterpret_cast<void (*)(GLenum, Args...)>(address)(GL_TEXTURE_2D, args...);
  }

 private:
  SDL_Texture* _texture;
};

void MakeMipmaps(SDL_Texture* texture) {
  const BoundTexture bound(texture);
  bound.Call("glTexParameteri", GLenum{GL_TEXTURE_MAX_LEVEL}, LastMipmap);
  bound.Call("glGenerateMipmap");
  bound.Call("glTexParameteri", GLenum{GL_TEXTURE_MIN_FILTER}, GLint{GL_LINEAR_MIPMAP_LINEAR});
  bound.Call("glTexParameterf", GLenum{GL_TEXTURE_LOD_BIAS}, MipmapBias);
}

// Colours are premultiplied, so plain and additive drawing are one mode.
SDL_BlendMode BlendModeOf(const DrawList::Batch& batch) {
  return SDL_ComposeCustomBlendMode(batch.Multiplies ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

struct PngReader {
  PngReader() : Info(Png ? png_create_info_struct(Png) : nullptr) {}
  ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  static void OnError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->Error.data(), reader->Error.size(), "%s", message);
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

  png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
  png_infop Info;
  std::array<char, 200> Error{"out of memory"};
};

// The image as a PNG in memory, so that the file is then written as every file of the game's folder is: a link or a
// pipe in its place fails the writing rather than taking the picture elsewhere or holding the frame. The encoder only
// ever adds at the end.
std::string EncodePng(SDL_Surface& image) {
  std::string bytes;
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) sdl::Fail("make room for a PNG");
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->hidden.unknown.data1 = &bytes;
  sink->size = [](SDL_RWops* ops) {
    return static_cast<Sint64>(static_cast<std::string*>(ops->hidden.unknown.data1)->size());
  };
  sink->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
    const auto end = static_cast<Sint64>(static_cast<std::string*>(ops->hidden.unknown.data1)->size());
    if (offset == 0 && whence != RW_SEEK_SET) return end;
    if (whence == RW_SEEK_SET && offset == end) return end;
    return SDL_SetError("a PNG in memory is only added to");
  };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(ops->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
  };
  if (IMG_SavePNG_RW(&image, sink, 1) != 0) sdl::Fail("encode a PNG");
  return bytes;
}

// Through libpng itself, to skip the zlib stream's own checksum, a tenth of the time: the chunks' checksums already
// catch a damaged file. A page is 8-bit RGBA, as the baker writes it.
sdl::Owned<SDL_Surface> DecodeFile(const std::filesystem::path& file, int width, int height) {
  const std::string name = file.string();
  const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(name.c_str(), "rb"), &std::fclose);
  if (!in) throw std::runtime_error(fmt::format("Cannot load {}: {}", name, std::strerror(errno)));
  auto image = sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                        "make a surface for " + name);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = static_cast<png_bytep>(image->pixels) + y * image->pitch;

  PngReader reader;
  if (!reader.Info) throw std::runtime_error(fmt::format("Cannot load {}: out of memory", name));
  if (setjmp(png_jmpbuf(reader.Png)))
    throw std::runtime_error(fmt::format("Cannot load {}: {}", name, reader.Error.data()));
  png_init_io(reader.Png, in.get());
  png_set_option(reader.Png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(reader.Png, reader.Info);
  png_uint_32 fileWidth = 0, fileHeight = 0;
  int depth = 0, colours = 0, interlace = 0;
  png_get_IHDR(reader.Png, reader.Info, &fileWidth, &fileHeight, &depth, &colours, &interlace, nullptr, nullptr);
  if (fileWidth != static_cast<png_uint_32>(width) || fileHeight != static_cast<png_uint_32>(height) || depth != 8 ||
      colours != PNG_COLOR_TYPE_RGBA || interlace != PNG_INTERLACE_NONE)
    throw std::runtime_error(name + " is not the page that its index describes");
  png_read_image(reader.Png, rows.data());
  png_read_end(reader.Png, nullptr);
  return image;
}

void CopyRows(const Texture& texture, Texture::Rows rows, SDL_Texture* target) {
  if (rows.Count == 0 || texture.Pixels().empty()) return;
  const SDL_Rect area{0, rows.First, texture.Width(), rows.Count};
  SDL_UpdateTexture(target, &area, &texture.Pixels()[static_cast<size_t>(rows.First) * texture.Width()],
                    texture.Width() * static_cast<int>(sizeof(Pixel)));
}

SDL_Renderer* CreateRenderer(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  return SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
}

}  // namespace

// A decoded page, and the driver's copy of it, are tens of megabytes each. Once the first such block is freed, the C
// library would take later ones from its heaps, keep them there when they are freed, and the game would hold some
// hundred megabytes that it no longer uses. With a fixed threshold every block above it is mapped on its own and given
// back to the system when it is freed.
Painter::Painter(SDL_Window& window) : _renderer(sdl::Own(CreateRenderer(window), "start OpenGL")) {
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
  IMG_Init(IMG_INIT_PNG);  // For the captures.
}

void Painter::Prepare(std::span<const Texture* const> pages) {
  for (const Texture* page : pages) CopyOf(*page);
}

void Painter::Draw(const DrawList& list, SDL_Rect area) {
  SDL_Renderer* renderer = _renderer.get();
  SDL_SetRenderDrawColor(renderer, SideBarColor.r, SideBarColor.g, SideBarColor.b, SideBarColor.a);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &area);
  for (const DrawList::Batch& batch : list.Batches())
    if (batch.Source) CopyOf(*batch.Source);  // Pages that are still on disk are then decoded side by side.
  for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch, list.Points());

  ++_frame;
  std::erase_if(_copies, [this](const auto& entry) { return _frame - entry.second.LastUse > IdleFramesKept; });
}

void Painter::DrawBatch(const DrawList::Batch& batch, std::span<const DrawList::Point> points) {
  SDL_Texture* source = nullptr;
  if (batch.Source) {
    Copy& copy = CopyOf(*batch.Source);
    Upload(*batch.Source, copy);
    if (!copy.Uploaded) return;
    SetShade(copy, batch.Shade);
    source = copy.Uploaded.get();
    SDL_SetTextureBlendMode(source, BlendModeOf(batch));
  } else {
    SDL_SetRenderDrawBlendMode(_renderer.get(), BlendModeOf(batch));
  }

  constexpr int Stride = sizeof(DrawList::Point);
  const DrawList::Point& first = points.front();
  SDL_RenderGeometryRaw(_renderer.get(), source, &first.X, Stride, reinterpret_cast<const SDL_Color*>(&first.Tint),
                        Stride, &first.U, Stride, static_cast<int>(points.size()), batch.Indices.data(),
                        static_cast<int>(batch.Indices.size()), sizeof(int));
}

sdl::Owned<SDL_Surface> Painter::Decode(const Texture& page) {
  return DecodeFile(page.File(), page.Width(), page.Height());
}

Painter::Copy& Painter::CopyOf(const Texture& texture) {
  const auto [entry, isNew] = _copies.try_emplace(texture.Id());
  Copy& copy = entry->second;
  if (isNew && !texture.File().empty())
    copy.Decoding = std::async(std::launch::async, DecodeFile, texture.File(), texture.Width(), texture.Height());
  copy.LastUse = _frame;
  return copy;
}

// A page that cannot be had is reported once and then left out of the picture.
void Painter::Upload(const Texture& texture, Copy& copy) try {
  const auto create = [&] {
    copy.Uploaded = sdl::Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.Width(), texture.Height()),
                             "make a texture");
  };
  if (texture.File().empty()) {
    const Texture::Rows changed = texture.TakeChangedRows();
    if (copy.Uploaded) return CopyRows(texture, changed, copy.Uploaded.get());
    create();
    CopyRows(texture, {0, texture.Height()}, copy.Uploaded.get());
  } else if (copy.Decoding.valid()) {
    const auto image = copy.Decoding.get();
    create();
    SDL_UpdateTexture(copy.Uploaded.get(), nullptr, image->pixels, image->pitch);
    MakeMipmaps(copy.Uploaded.get());
  }
} catch (const std::exception& error) {
  Log::Error(error.what());
}

void Painter::SetShade(Copy& copy, Shade shade) {
  if (std::exchange(copy.Shade, shade) == shade) return;
  BoundTexture(copy.Uploaded.get())
      .Call("glTexParameteriv", GLenum{GL_TEXTURE_SWIZZLE_RGBA}, Swizzles[static_cast<size_t>(shade)]);
}

void Painter::Capture(const std::filesystem::path& file) {
  SDL_Rect area;
  SDL_RenderGetViewport(_renderer.get(), &area);
  const auto image =
      sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, SDL_PIXELFORMAT_RGB24), "make an image");
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) != 0)
    sdl::Fail("read the screen");
  WriteOwnerOnly(file, EncodePng(*image));
}

void Painter::Present() { SDL_RenderPresent(_renderer.get()); }

void Painter::Finish() {
  SDL_RenderFlush(_renderer.get());
  if (void* finish = SDL_GL_GetProcAddress("glFinish")) reinterpret_cast<void (*)()>(finish)();
}

}  // namespace bw
