// Where labels get their fonts, materials and sprite sets by name. It asks, in turn, what has been registered, the
// game's request handlers, and the asset group "fonts", which lets the loader show text before the game has set up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace bw {

class Font;
class GlyphCache;
struct Asset;
struct FontAsset;
struct Sprite;

// What is drawn behind the letters. Lengths are in ems.
struct FontMaterial {
  std::string Name;
  float Outline = 0;
  float Drop = 0;  // how far down the outline is repeated, which gives the letters depth
  Color OutlineColor{0, 0, 0, 1};
};

// The sprites that <sprite=N> counts in.
struct SpriteSet {
  std::string Name;
  std::vector<std::string> Sprites;
};

class TextEngine final : public Component {
 public:
  TextEngine();
  ~TextEngine() override;

  static int32_t Hash(std::string_view name);
  // Materials and sprite sets are the text assets "<name>.material" and "<name>.sprites"; null for any other asset.
  static std::shared_ptr<const FontMaterial> ReadMaterial(const Asset& asset);
  static std::shared_ptr<const SpriteSet> ReadSpriteSet(const Asset& asset);

  void AddFont(int32_t hash, const FontAsset& font) { _fonts[hash] = &font; }
  void AddMaterial(int32_t hash, std::shared_ptr<const FontMaterial> material);
  void AddSpriteSet(int32_t hash, std::shared_ptr<const SpriteSet> set) { _spriteSets[hash] = std::move(set); }

  std::function<const FontAsset*(int32_t hash, const std::string& name)> FontRequested;
  std::function<std::shared_ptr<const SpriteSet>(int32_t hash, const std::string& name)> SpriteSetRequested;

  // Throws when there is no such font.
  Font& GetFont(const std::string& name);
  // The first font that has the character, `preferred` being asked first; `preferred` when none has.
  Font& FontFor(char32_t code, Font& preferred);
  // Plain for an empty or unknown name.
  FontMaterial GetMaterial(const std::string& name);
  // `key` is a number in the set or a sprite's name. Null when there is none.
  const Sprite* FindInlineSprite(const std::string& setName, const std::string& key);

  GlyphCache& Glyphs() { return *_glyphs; }

 private:
  Font& Open(const FontAsset& asset);
  std::shared_ptr<const SpriteSet> FindSpriteSet(const std::string& name);

  std::map<int32_t, const FontAsset*> _fonts;
  std::map<int32_t, std::shared_ptr<const FontMaterial>> _materials;
  std::map<int32_t, std::shared_ptr<const SpriteSet>> _spriteSets;
  std::map<const FontAsset*, std::unique_ptr<Font>> _opened;
  std::vector<const FontAsset*> _fallbacks;
  std::unique_ptr<GlyphCache> _glyphs;
};

// The stage's text engine: it is made on first use and goes with the stage.
TextEngine& Texts();

}  // namespace bw
