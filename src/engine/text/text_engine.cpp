/*
 * Resolves the names that labels use into fonts, materials and sprite sets, and owns the opened
 * fonts and the glyph cache. Names are hashed, and the hash is the key under which registered
 * resources are found before handlers or assets are asked. Font files are opened only when first
 * needed, through Open, whether they are reached by name or as a fallback. Materials and sprite
 * sets are read from JSON text assets.
 */
#include "engine/text/text_engine.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/async/loop.h"
#include "engine/core/strings.h"
#include "engine/scene/stage.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/markup.h"

namespace bw {
namespace {

constexpr std::string_view FontsGroup = "fonts";
constexpr const char* MaterialSuffix = ".material";
constexpr const char* SpriteSetSuffix = ".sprites";

// Both the name's ending and the asset's type must fit, otherwise the result is null.
const TextAsset* AsTextEndingIn(const Asset& asset, std::string_view suffix) {
  return asset.Name.ends_with(suffix) ? dynamic_cast<const TextAsset*>(&asset) : nullptr;
}

std::string Stem(const Asset& asset) { return asset.Name.substr(0, asset.Name.rfind('.')); }

}  // namespace

TextEngine::TextEngine() : _glyphs(std::make_unique<GlyphCache>()) {
  // Trim runs in the input phase because it makes coordinates handed out earlier useless.
  Loop::Current().Every(Phase::Input, *this, [this] { _glyphs->Trim(); });
  for (const Asset* asset : Assets().Locate(FontsGroup)) {
    // Only listed here, in the order that Locate gives, which is the order FontFor tries them in.
    if (const auto* font = dynamic_cast<const FontAsset*>(asset)) _fallbacks.push_back(font);
  }
}

// Defined here, where Font and GlyphCache are complete types, as their unique_ptrs need.
TextEngine::~TextEngine() = default;

// FNV-1a.
int32_t TextEngine::Hash(std::string_view name) {
  uint32_t hash = 2166136261u;
  // Without the cast, a byte above 127 could be sign-extended and change the upper bits of the
  // hash. The product wraps at 32 bits.
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return static_cast<int32_t>(hash);
}

std::shared_ptr<const FontMaterial> TextEngine::ReadMaterial(const Asset& asset) {
  const TextAsset* text = AsTextEndingIn(asset, MaterialSuffix);
  if (!text) return nullptr;
  const auto json = nlohmann::json::parse(text->Read());
  // Missing keys fall back to no outline, no drop and black, which also replaces a colour that
  // ParseColor refuses. Malformed JSON throws.
  return std::make_shared<FontMaterial>(FontMaterial{Stem(asset), json.value("outline", 0.f), json.value("drop", 0.f),
                                                     ParseColor(json.value("color", "")).value_or(Black)});
}

std::shared_ptr<const SpriteSet> TextEngine::ReadSpriteSet(const Asset& asset) {
  const TextAsset* text = AsTextEndingIn(asset, SpriteSetSuffix);
  if (!text) return nullptr;
  // The asset is a JSON array of strings, whose order gives the sprites their numbers, from 0.
  return std::make_shared<SpriteSet>(
      SpriteSet{Stem(asset), nlohmann::json::parse(text->Read()).get<std::vector<std::string>>()});
}

void TextEngine::AddMaterial(int32_t hash, std::shared_ptr<const FontMaterial> material) {
  _materials[hash] = std::move(material);
}

Font& TextEngine::GetFont(const std::string& name) {
  const int32_t hash = Hash(name);
  if (const auto known = _fonts.find(hash); known != _fonts.end()) return Open(*known->second);
  // A handler that is set has the last word: when it returns null, the asset group is not
  // searched. Its answer is not stored in `_fonts`, so it is asked again next time unless it
  // registers the font.
  const FontAsset* asset = FontRequested ? FontRequested(hash, name) : Assets().Find<FontAsset>(name, FontsGroup);
  if (!asset) throw std::out_of_range("There is no font named " + name);
  return Open(*asset);
}

Font& TextEngine::FontFor(char32_t code, Font& preferred) {
  if (preferred.Measure(code).Index != 0) return preferred;
  for (const FontAsset* asset : _fallbacks) {
    // Opening happens inside the loop, so fallbacks behind the first match are not loaded on its
    // account.
    if (Font& font = Open(*asset); font.Measure(code).Index != 0) return font;
  }
  return preferred;
}

FontMaterial TextEngine::GetMaterial(const std::string& name) {
  // An unknown name leaves a null entry behind, which saves searching the assets again.
  // AddMaterial can still replace it later.
  auto [entry, isNew] = _materials.try_emplace(Hash(name));
  if (isNew) {
    if (const Asset* asset = Assets().Find(name + MaterialSuffix, FontsGroup)) entry->second = ReadMaterial(*asset);
  }
  return entry->second ? *entry->second : FontMaterial{};
}

const Sprite* TextEngine::FindInlineSprite(const std::string& setName, const std::string& key) {
  const auto number = ParseNumber<size_t>(key);
  // A key that is no number is looked up directly as a sprite's name, without the set. With a
  // number, "3" means the fourth sprite, and one past the end gives null.
  if (!number) return FindSprite(key);
  const auto set = FindSpriteSet(setName);
  return set && *number < set->Sprites.size() ? FindSprite(set->Sprites[*number]) : nullptr;
}

Font& TextEngine::Open(const FontAsset& asset) {
  // Keyed by the asset's address, so two names for one asset share a Font. GlyphCache uses the
  // Font's address in its keys, so an opened font has to stay where it is while its glyphs are
  // cached.
  auto& font = _opened[&asset];
  if (!font) font = std::make_unique<Font>(asset.Name, asset.Read());
  return *font;
}

std::shared_ptr<const SpriteSet> TextEngine::FindSpriteSet(const std::string& name) {
  const int32_t hash = Hash(name);
  if (const auto known = _spriteSets.find(hash); known != _spriteSets.end()) return known->second;
  // As with fonts, the handler's answer is final, even null, and is not stored here.
  if (SpriteSetRequested) return SpriteSetRequested(hash, name);
  const Asset* asset = Assets().Find(name + SpriteSetSuffix, FontsGroup);
  // Null is stored for a missing asset too, so the search is made once.
  return _spriteSets[hash] = asset ? ReadSpriteSet(*asset) : nullptr;
}

// The first call runs the constructor, which already uses the current loop and the assets, so both
// must be available by then.
TextEngine& Texts() { return Stage::Root().GetOrAdd<TextEngine>(); }

}  // namespace bw
