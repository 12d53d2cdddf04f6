// The registry of the fonts, font materials and sprite sets that labels ask for by name. They ship in the asset group
// "fonts"; the registry lasts as long as the text engine that it answers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace bw {
struct Asset;
struct FontAsset;
struct FontMaterial;
struct SpriteSet;
}  // namespace bw
namespace bw::Core {
class LocalResource;
}

namespace bw::UI {

class FontDB final : public Component {
 public:
  // Registers a loaded group with the text engine. A name that is there already throws, as does a second call.
  static FontDB& Init(const Core::LocalResource& resource);

  // By hash, or else by its exact name. Null, with an error logged, when there is none.
  const FontAsset* GetFontAsset(int32_t hashCode, const std::string& fontName);
  // By hash, or else by its name in any letter case. Null when there is none.
  std::shared_ptr<const SpriteSet> GetSpriteAsset(int32_t hashCode, const std::string& spriteName);

 private:
  void Register(const Asset& asset);

  std::map<std::string, const FontAsset*> _fonts;
  std::map<int32_t, const FontAsset*> _fontMap;
  std::map<std::string, std::shared_ptr<const FontMaterial>> _materials;
  std::map<std::string, std::shared_ptr<const SpriteSet>> _sprites;
  std::map<int32_t, std::shared_ptr<const SpriteSet>> _spriteMap;
};

}  // namespace bw::UI
