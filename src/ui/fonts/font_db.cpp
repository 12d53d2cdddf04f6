/*
 * Fills a registry from a loaded asset group and answers the text engine's requests from it. Each
 * asset is sorted by kind, stored under its name and handed to the engine under a hash of that
 * name. Later requests try the hash first and the name second, and a hit by name is remembered
 * under the hash that was asked for. The registry sits on the engine's own node, and the engine
 * calls back into it through a plain pointer.
 */
#include "ui/fonts/font_db.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/text/text_engine.h"
#include "state/resources/local_resource.h"

namespace bw::UI {
namespace {

// `emplace` leaves an existing entry as it was, so a duplicate throws without replacing the first
// value.
void AddOnce(auto& map, const std::string& name, const auto& value) {
  if (!map.emplace(name, value).second) throw std::invalid_argument("The key is already in the map: " + name);
}

}  // namespace

FontDB& FontDB::Init(const Core::LocalResource& resource) {
  TextEngine& engine = Texts();
  // A second call gets the same component back, still full, which is why the names of a group
  // registered twice collide.
  auto& db = engine.GetNode().GetOrAdd<FontDB>();
  for (const Asset* asset : resource.GetAllAssets()) db.Register(*asset);
  Log::Info(Format("Loaded fonts : {0}, materials : {1}, sprites : {2}", db._fonts.size(), db._materials.size(),
                   db._sprites.size()));
  // Hooked up only after the loop, so if a duplicate name throws there, these handlers are not
  // installed.
  engine.FontRequested = std::bind_front(&FontDB::GetFontAsset, &db);
  engine.SpriteSetRequested = std::bind_front(&FontDB::GetSpriteAsset, &db);
  return db;
}

// Tries the kinds in turn: font, material, sprite set. An asset that is none of them is passed
// over in silence. `AddOnce` comes before the other stores in each branch, so a duplicate name
// changes neither the hash map nor the engine.
void FontDB::Register(const Asset& asset) {
  if (const auto* font = dynamic_cast<const FontAsset*>(&asset)) {
    const int32_t hash = TextEngine::Hash(font->Name);
    AddOnce(_fonts, font->Name, font);
    _fontMap[hash] = font;
    Texts().AddFont(hash, *font);
  } else if (const auto material = TextEngine::ReadMaterial(asset)) {
    AddOnce(_materials, material->Name, material);
    Texts().AddMaterial(TextEngine::Hash(material->Name), material);
  } else if (const auto set = TextEngine::ReadSpriteSet(asset)) {
    // Sprite sets are keyed and hashed in lower case, and `GetSpriteAsset` lowers the name it is
    // given to match. Fonts keep their exact case in both places.
    const std::string key = ToLower(set->Name);
    const int32_t hash = TextEngine::Hash(key);
    AddOnce(_sprites, key, set);
    _spriteMap[hash] = set;
    Texts().AddSpriteSet(hash, set);
  }
}

const FontAsset* FontDB::GetFontAsset(int32_t hashCode, const std::string& fontName) {
  if (const auto known = _fontMap.find(hashCode); known != _fontMap.end()) return known->second;
  const auto named = _fonts.find(fontName);
  if (named == _fonts.end()) {
    Log::Error(Format("Font [{0}] {1} not found", hashCode, fontName));
    return nullptr;
  }
  Log::Info(Format("Font [{0}] {1} not found by hashCode. Load by name", hashCode, fontName));
  // The hash asked for may differ from the one registered. Storing the font under it lets the next
  // request succeed at the first lookup, so the message above appears once for each such hash.
  return _fontMap[hashCode] = named->second;
}

std::shared_ptr<const SpriteSet> FontDB::GetSpriteAsset(int32_t hashCode, const std::string& spriteName) {
  if (const auto known = _spriteMap.find(hashCode); known != _spriteMap.end()) return known->second;
  const auto named = _sprites.find(ToLower(spriteName));
  // A miss is not remembered, so a set registered later can still be found.
  if (named == _sprites.end()) return nullptr;
  return _spriteMap[hashCode] = named->second;
}

}  // namespace bw::UI
