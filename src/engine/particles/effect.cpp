/*
 * Turns the effect files into finished effects, once, when Effects() is first called. Sources from
 * all the files gather in one map before any is assembled, so an effect may use one from another
 * file. Assembly copies in the layers of the effects used, so the result refers to no other
 * effect.
 */
#include "engine/particles/effect.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/json/serialize.h"

namespace bw {

template <class Range>
void SpanIn<Range>::Read(const JsonIn& in, Span& span) {
  if (!in.Value().If<Json::Array>()) {
    Range::Read(in, span.Min);
    span.Max = span.Min;
    return;
  }
  const std::vector<JsonIn> bounds = in.Elements();
  if (bounds.size() != 2) in.Fail("expected 2 elements");
  Range::Read(bounds[0], span.Min);
  Range::Read(bounds[1], span.Max);
}

// Within the range of any other number.
template <>
struct JsonConverter<Span> : SpanIn<NotBelow<0>> {};

namespace {

// An effect as its file has it. The layers of those that it uses come before its own, and the first of them gives the
// palette when it has none.
struct EffectSource {
  std::vector<std::string> Uses, Palette;
  float Scale = 1;
  std::vector<EffectLayer> Layers;
  BW_RECORD(Uses, Palette, Scale, Layers);
};
using Sources = OrderedMap<std::string, EffectSource>;

// Skips the first character and reads the rest as hexadecimal: "#ff8000" gives 0xff8000.
Color ParseColor(const std::string& text) { return Color::Hex(std::stoul(text.substr(1), nullptr, 16)); }

Effect Assemble(const Sources& sources, const std::string& name, size_t depth = 0) {
  // A chain without a repeat is never deeper than the number of sources, so with 2 sources a depth
  // of 3 proves a circle.
  if (depth > sources.size()) throw JsonError(Format("The effect {0} uses itself", name));
  const EffectSource& source = sources.at(name);
  Effect effect{.Scale = source.Scale};
  for (const std::string& color : source.Palette) effect.Palette.push_back(ParseColor(color));
  for (const std::string& used : source.Uses) {
    const Effect part = Assemble(sources, used, depth + 1);
    // A used effect without colors is passed over. Copied layers keep their `Tints`, which then
    // count in whichever palette wins here.
    if (effect.Palette.empty()) effect.Palette = part.Palette;
    effect.Layers.insert(effect.Layers.end(), part.Layers.begin(), part.Layers.end());
  }
  for (const EffectLayer& layer : source.Layers) {
    // The particle system divides by the life, and by `Every` unless there is exactly one wave.
    if (layer.Life.Min <= 0 || (layer.Waves != 1 && layer.Every <= 0)) {
      throw JsonError(Format("The effect {0} has a layer without a life, or with waves and no time between", name));
    }
    effect.Layers.push_back(layer);
  }
  return effect;
}

OrderedMap<std::string, Ptr<const Effect>> LoadEffects() {
  Sources sources;
  for (const Asset* asset : Assets().Locate("vfx")) {
    if (asset->Name.ends_with("_effects")) ReadJsonInto(ReadTextAsset(asset->Name, "vfx"), sources, asset->Name);
  }
  OrderedMap<std::string, Ptr<const Effect>> effects;
  for (const auto& [name, source] : sources) effects.Add(name, Make<Effect>(Assemble(sources, name)));
  return effects;
}

}  // namespace

bool Effect::Loops() const { return std::ranges::any_of(Layers, &EffectLayer::Endless); }

float Effect::Duration() const {
  float duration = 0;
  for (const EffectLayer& layer : Layers) {
    // Start 0.5, Every 0.2, 3 waves and a longest life of 1 give 0.5 + 0.4 + 1 = 1.9.
    duration = std::max(duration, layer.Start + layer.Every * std::max(layer.Waves - 1, 0) + layer.Life.Max);
  }
  return duration;
}

const OrderedMap<std::string, Ptr<const Effect>>& Effects() {
  static const auto effects = LoadEffects();
  return effects;
}

}  // namespace bw
