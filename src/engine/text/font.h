// One typeface, read with FreeType. It measures in ems, so that a layout is the same at every resolution, and
// rasterises at whatever size the screen needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace bw {

struct GlyphMetrics {
  uint32_t Index = 0;  // 0 when the font lacks the character
  float Advance = 0;
};

struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  int Left = 0;  // from the pen to the first column
  int Top = 0;   // from the baseline up to the first row
  std::vector<uint8_t> Coverage;
};

class Font {
 public:
  // Throws when `file` is not the contents of a scalable font.
  Font(std::string name, std::string file);
  ~Font();

  const std::string& Name() const { return _name; }
  float CapHeight() const { return _capHeight; }
  GlyphMetrics Measure(char32_t code);
  float Kerning(uint32_t left, uint32_t right) const;

  // The glyph at `pixels` to the em, grown by `outline` pixels on every side.
  GlyphBitmap Rasterise(uint32_t glyph, int pixels, float outline) const;

 private:
  struct Face;

  std::string _name;
  std::unique_ptr<Face> _face;
  float _capHeight = 0.7f;
  float _extraWeight = 0;
  std::unordered_map<char32_t, GlyphMetrics> _metrics;
};

}  // namespace bw
